#pragma once
// Assets and templates that content must provide: a missing one is logged as
// "Not found " + its path and the caller gets none, so one missing picture or template
// leaves its feature out instead of stopping the game. One that is there but cannot be read
// (damaged JSON, an undecodable sound) is logged with the reader's reason instead.
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/core/Log.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector.h"
#include "platform/scene/Assets.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"

namespace oil {
class GameObject;
}

class MyAsset {
 public:
  // The asset of kind A at `path`, or none (logged).
  template <class A>
  static std::shared_ptr<A> LoadOrLog(const std::string& path) {
    auto loaded = oil::Assets::Load<A>(path);
    if (loaded) return loaded.value();
    LogLoadFailure(path, typeid(A), loaded.error(), path);
    return nullptr;
  }

  // Logs why the asset of `type` at `path` could not be loaded: "Not found " + `shown` when
  // no file holds it, else the loader's `reason`.
  static void LogLoadFailure(const std::string& path, const std::type_info& type,
                             const std::string& reason, const std::string& shown);

  // A new instance of `source` in the active scene, or none: no source (its load was logged
  // already) or a failed instantiation (logged with its reason).
  static oil::GameObject* InstantiateOrLog(const std::shared_ptr<oil::Template>& source);
  static oil::GameObject* InstantiateOrLog(const std::shared_ptr<oil::Template>& source,
                                           oil::Vector3 position, oil::Quaternion rotation);
  // The same below `parent`, keeping the template's local values.
  static oil::GameObject* InstantiateOrLog(const std::shared_ptr<oil::Template>& source,
                                           oil::Transform& parent);
  // A new instance of the template at `path`, or none (logged).
  static oil::GameObject* InstantiateOrLog(const std::string& path);

  // The component T on the root of a new instance of `source`, or none: when the root has
  // none, that is logged with `what` and the instance destroyed.
  template <class T>
  static T* InstantiateWithOrLog(const std::shared_ptr<oil::Template>& source,
                                 const std::string& what) {
    oil::GameObject* made = InstantiateOrLog(source);
    if (!made) return nullptr;
    T* found = made->GetComponent<T>();
    if (!found) DiscardWithout(*made, what);
    return found;
  }

 private:
  static void DiscardWithout(oil::GameObject& made, const std::string& what);
};
