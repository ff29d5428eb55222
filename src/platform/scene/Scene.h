#pragma once
// The scene owns every game object and runs the lifecycle of their components.
//
// One frame, in this order (Engine::RunFrame drives it):
//   1. poll input, then the service completions posted to NextFrame, then route pointer
//      events to interface elements and the back key to the topmost modal layer
//   2. Start() of every behaviour not started yet, in creation order
//   3. fixed physics steps of 0.02 s from the accumulated time
//   4. Update() of every enabled behaviour on an active object, in creation order;
//      objects made during Update start on the next frame; then the sound sources advance
//   5. draw the world (each camera by depth), the UI canvases, then OnGUI()
//   6. end-of-frame callbacks (screen capture)
//   7. destroy what was marked during the frame (children with their parent), then write
//      the settings changed in the frame
//   8. present and pace to the target frame rate
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace oil {

class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // The scene that the static searches and Instantiate/Destroy act on.
  static Scene* active() { return activeScene; }
  static void SetActive(Scene* scene) { activeScene = scene; }

  // Makes an empty active root object. Pass a RectTransform for interface objects.
  GameObject* CreateObject(std::string name, std::unique_ptr<Transform> transform = nullptr);
  // Marks an object (with its children) or a component for destruction at the end of frame.
  void Destroy(Object* target);
  // Destroys an object and its children now; for engine use on trees never handed out.
  void DestroyImmediate(GameObject* object) { DestroyNow(*object); }

  GameObject* Find(std::string_view nameOrPath) const;  // active only, depth-first
  GameObject* FindWithTag(std::string_view tag) const;  // active only
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType() const {
    for (Transform* r : roots_)
      if (T* t = r->gameObject().GetComponentInChildren<T>(false)) return t;
    return nullptr;
  }
  // Every component of type T on an active object, in tree order. The engine asks this
  // several times a frame, so the answer is kept until the scene's structure changes.
  template <class T>
  std::vector<T*> FindObjectsOfType() const {
    CachedSearch& cached = searches_[std::type_index(typeid(T))];
    if (cached.version != structureVersion_) {
      std::vector<T*> found;
      for (Transform* r : roots_) r->gameObject().CollectInChildren(found, false);
      cached.found.assign(found.begin(), found.end());
      cached.version = structureVersion_;
    }
    std::vector<T*> out;
    out.reserve(cached.found.size());
    for (Component* c : cached.found) out.push_back(static_cast<T*>(c));
    return out;
  }

  const std::vector<Transform*>& roots() const { return roots_; }
  size_t objectCount() const { return objects_.size(); }

  // Frame phases, called by the engine in the order above.
  void StartPending();
  void UpdateBehaviours();
  void CallOnGUI();
  void CallOnApplicationFocus(bool focused);
  void CallOnApplicationQuit();
  void DestroyMarked();
  // Destroys everything at once (scene unload, program end).
  void Clear();

  // While a batch is open, components added do not wake; ActivateTree wakes a built tree.
  void BeginBuild() { ++buildDepth_; }
  void EndBuild() { --buildDepth_; }
  void ActivateTree(GameObject& root);

  // Engine-internal bookkeeping.
  void Reconcile(Component& c);
  void OnHierarchyActiveChanged(GameObject& object, bool wasActive);
  void AddRoot(Transform* t) { roots_.push_back(t); }
  void RemoveRoot(Transform* t);
  std::vector<Transform*>& rootsMutable() { return roots_; }
  void RegisterComponent(Component& c);
  // Objects or components came or went, moved in the tree or changed their active state.
  void TouchStructure() { ++structureVersion_; }

 private:
  void ReconcileTree(GameObject& object);
  void MarkTree(GameObject& object);
  void DestroyNow(GameObject& object);
  void DestroyComponentNow(Component& c);

  inline static Scene* activeScene = nullptr;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Transform*> roots_;
  std::vector<Behaviour*> behaviours_;  // creation order; null where destroyed
  std::vector<Object*> marked_;
  int buildDepth_ = 0;
  bool clearing_ = false;
  struct CachedSearch {
    uint64_t version = 0;
    std::vector<Component*> found;
  };
  uint64_t structureVersion_ = 1;
  mutable std::unordered_map<std::type_index, CachedSearch> searches_;
};

// Destroy through the active scene, as game code writes it.
void Destroy(Object* target);
template <class T>
void Destroy(const Ref<T>& target) {
  if (T* t = target.Get()) Destroy(t);
}

}  // namespace oil
