#pragma once
// A component with a per-frame step. Start() runs once before the first Update(); Update()
// runs every frame while enabled on an active object; OnGUI() after drawing, for overlays.
#include "platform/scene/Component.h"

namespace oil {

class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  // Switching calls OnEnable/OnDisable at once when the object is active.
  void SetEnabled(bool value);
  bool IsEnabledSelf() const override { return enabled_; }
  bool HasStarted() const { return started_; }

 protected:
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnGUI() {}

 private:
  friend class Scene;
  friend class ComponentRegistry;  // the "enabled" content field
  bool enabled_ = true;
  bool started_ = false;
};

}  // namespace oil
