#pragma once
// A piece of behaviour or data attached to a game object. The object owns its components.
// Lifecycle (see Scene.h for the one frame order): Awake() once when the component first sits
// on an active object, OnEnable()/OnDisable() as it becomes usable or not, OnDestroy() once
// before it is deleted (only if Awake ran).
#include <string>

#include "platform/scene/Object.h"

namespace oil {

class GameObject;
class Transform;

class Component : public Object {
 public:
  ~Component() override = default;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  // Registered type name (the name used in content files), "" for unregistered types.
  const std::string& typeName() const { return typeName_; }

  // Enabled state; only behaviours can be switched off, plain components are always on.
  virtual bool IsEnabledSelf() const { return true; }
  // On an active object and enabled.
  bool isActiveAndEnabled() const;

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class Scene;
  friend class ComponentRegistry;
  GameObject* gameObject_ = nullptr;
  std::string typeName_;
  bool awoken_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
};

}  // namespace oil
