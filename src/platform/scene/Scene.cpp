/*
 * Creates a scene's objects, drives their components' callbacks, searches by name, path or tag,
 * and takes objects apart. New components, activity changes and freshly built trees all go through
 * Reconcile, which compares flags on the component with its object's state. Destroy only marks and
 * queues; DestroyMarked later runs the last callbacks and frees the memory. StartPending has to
 * come before the other phase calls, because they skip behaviours that have not started. Creating,
 * registering, switching and destroying call TouchStructure, so that cached type searches are
 * redone.
 */
#include "platform/scene/Scene.h"

#include <algorithm>

namespace oil {

Scene::Scene() = default;

Scene::~Scene() {
  // Clear runs while this scene can still be the active one, so OnDisable and OnDestroy callbacks
  // can use the static searches.
  Clear();
  if (activeScene == this) activeScene = nullptr;
}

GameObject* Scene::CreateObject(std::string name, std::unique_ptr<Transform> transform) {
  if (!transform) transform = std::make_unique<Transform>();
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name), std::move(transform)));
  // The pointer stays valid as objects_ grows, since the vector moves only the owning pointers.
  GameObject* object = objects_.back().get();
  roots_.push_back(&object->transform());
  TouchStructure();
  return object;
}

void Scene::RegisterComponent(Component& c) {
  TouchStructure();
  // Listed before Reconcile can call Awake, so behaviours that Awake adds come later in creation
  // order. While a build is open nothing wakes here; ActivateTree does that afterwards.
  if (auto* b = dynamic_cast<Behaviour*>(&c)) behaviours_.push_back(b);
  if (buildDepth_ == 0) Reconcile(c);
}

// Brings a component's callbacks in line with its object's state: Awake on the first
// activation, then OnEnable/OnDisable as it becomes usable or not.
void Scene::Reconcile(Component& c) {
  // A component marked for destruction gets no more switching; its final OnDisable comes from
  // DestroyComponentNow.
  if (c.IsMarkedForDestroy() && !clearing_) return;
  bool active = c.gameObject().activeInHierarchy() && !clearing_;
  if (active && !c.awoken_) {
    // Each flag is set before its callback, so a callback that leads back here does not run the
    // same one twice.
    c.awoken_ = true;
    c.Awake();
  }
  bool on = active && c.awoken_ && c.IsEnabledSelf();
  if (on && !c.enabledCalled_) {
    c.enabledCalled_ = true;
    c.OnEnable();
  } else if (!on && c.enabledCalled_) {
    c.enabledCalled_ = false;
    c.OnDisable();
  }
}

void Scene::ReconcileTree(GameObject& object) {
  // Index loops: a callback may add components or children.
  for (size_t i = 0; i < object.components_.size(); ++i) Reconcile(*object.components_[i]);
  for (size_t i = 0; i < object.transform().children().size(); ++i)
    ReconcileTree(object.transform().children()[i]->gameObject());
}

void Scene::ActivateTree(GameObject& root) { ReconcileTree(root); }

void Scene::OnHierarchyActiveChanged(GameObject& object, bool wasActive) {
  TouchStructure();
  // The caller passes the state from before the change. Switching on a child of an inactive parent
  // gives false before and after, so no callback runs.
  if (object.activeInHierarchy() != wasActive && buildDepth_ == 0) ReconcileTree(object);
}

void Scene::RemoveRoot(Transform* t) {
  auto it = std::find(roots_.begin(), roots_.end(), t);
  if (it != roots_.end()) roots_.erase(it);
}

static GameObject* FindDepthFirst(Transform& t, std::string_view name) {
  GameObject& o = t.gameObject();
  // The walk starts at a root and stops at the first inactive object, so activeSelf alone proves
  // that the ancestors are active too.
  if (!o.activeSelf()) return nullptr;
  if (o.name == name) return &o;
  for (Transform* c : t.children())
    if (GameObject* hit = FindDepthFirst(*c, name)) return hit;
  return nullptr;
}

GameObject* Scene::Find(std::string_view nameOrPath) const {
  // The search skips index 0 so that a leading slash is judged separately. "/A/B" becomes "A/B",
  // giving root "A" and the rest "B"; "/A" looks at roots only, while "A" searches whole trees.
  size_t slash = nameOrPath.find('/', 1);
  if (nameOrPath.starts_with('/') || slash != std::string_view::npos) {
    // A path: a root's name, then children's names.
    std::string_view path = nameOrPath.starts_with('/') ? nameOrPath.substr(1) : nameOrPath;
    slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (Transform* r : roots_) {
      // Root names may repeat, so a root without the wanted path does not end the search.
      if (r->gameObject().name != rootName) continue;
      Transform* t = slash == std::string_view::npos ? r : r->Find(path.substr(slash + 1));
      if (t && t->gameObject().activeInHierarchy()) return &t->gameObject();
    }
    return nullptr;
  }
  for (Transform* r : roots_)
    if (GameObject* hit = FindDepthFirst(*r, nameOrPath)) return hit;
  return nullptr;
}

static void CollectTagged(Transform& t, std::string_view tag, std::vector<GameObject*>& out,
                          bool firstOnly) {
  GameObject& o = t.gameObject();
  if (!o.activeSelf() || (firstOnly && !out.empty())) return;
  if (o.tag == tag && !o.IsMarkedForDestroy()) out.push_back(&o);
  for (Transform* c : t.children()) CollectTagged(*c, tag, out, firstOnly);
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (Transform* r : roots_) CollectTagged(*r, tag, out, true);
  return out.empty() ? nullptr : out.front();
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (Transform* r : roots_) CollectTagged(*r, tag, out, false);
  return out;
}

// The size is read again on each pass, and the pointer is copied out first because Start() may
// make the list reallocate.
void Scene::StartPending() {
  // Index loop: behaviours made by a Start() start in this same pass.
  for (size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i];
    if (!b || b->started_ || !b->awoken_ || !b->isActiveAndEnabled()) continue;
    b->started_ = true;
    b->Start();
  }
}

void Scene::UpdateBehaviours() {
  size_t count = behaviours_.size();  // made during Update: start next frame
  for (size_t i = 0; i < count; ++i) {
    Behaviour* b = behaviours_[i];
    if (b && b->started_ && b->isActiveAndEnabled()) b->Update();
  }
}

void Scene::CallOnGUI() {
  size_t count = behaviours_.size();
  for (size_t i = 0; i < count; ++i) {
    Behaviour* b = behaviours_[i];
    if (b && b->started_ && b->isActiveAndEnabled()) b->OnGUI();
  }
}

void Scene::CallOnApplicationFocus(bool focused) {
  size_t count = behaviours_.size();
  // Unlike Update and OnGUI, this also reaches started behaviours that are now disabled or
  // inactive.
  for (size_t i = 0; i < count; ++i)
    if (Behaviour* b = behaviours_[i]; b && b->started_) b->OnApplicationFocus(focused);
}

void Scene::CallOnApplicationQuit() {
  size_t count = behaviours_.size();
  for (size_t i = 0; i < count; ++i)
    if (Behaviour* b = behaviours_[i]; b && b->started_) b->OnApplicationQuit();
}

// Only objects are flagged, not their components, so a component of a marked object can still be
// queued by itself.
void Scene::MarkTree(GameObject& object) {
  object.markedForDestroy_ = true;
  for (Transform* c : object.transform().children()) MarkTree(c->gameObject());
}

void Scene::Destroy(Object* target) {
  if (!target || target->markedForDestroy_) return;
  if (auto* object = dynamic_cast<GameObject*>(target)) {
    MarkTree(*object);
  } else if (dynamic_cast<Transform*>(target)) {
    return;  // a transform goes only with its object
  } else {
    target->markedForDestroy_ = true;
  }
  // Only the top object is queued; DestroyNow takes its children along.
  marked_.push_back(target);
}

void Scene::DestroyComponentNow(Component& c) {
  if (c.enabledCalled_) {
    c.enabledCalled_ = false;
    c.OnDisable();
  }
  // A component that never woke gets no OnDestroy.
  if (c.awoken_ && !dynamic_cast<Transform*>(&c)) c.OnDestroy();
  if (auto* b = dynamic_cast<Behaviour*>(&c))
    std::replace(behaviours_.begin(), behaviours_.end(), b, static_cast<Behaviour*>(nullptr));
}

void Scene::DestroyNow(GameObject& object) {
  // Children first, so that a parent's OnDestroy still sees none of them half-gone.
  while (!object.transform().children().empty())
    DestroyNow(object.transform().children().back()->gameObject());
  for (size_t i = object.components_.size(); i-- > 0;) DestroyComponentNow(*object.components_[i]);
  if (Transform* p = object.transform().parent()) {
    auto& siblings = p->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), &object.transform()));
  } else {
    RemoveRoot(&object.transform());
  }
  auto it = std::find_if(objects_.begin(), objects_.end(),
                         [&](const auto& o) { return o.get() == &object; });
  // Frees the object and its components, so it must follow the unlinking above, and the reference
  // is dead from here on.
  objects_.erase(it);
  TouchStructure();  // after the callbacks above, which may have searched the scene
}

void Scene::DestroyMarked() {
  // OnDestroy may mark more; keep going until nothing is left.
  while (!marked_.empty()) {
    std::vector<Object*> batch;
    batch.swap(marked_);
    // A target may have died with an earlier one of the batch (a child with its parent).
    std::vector<std::shared_ptr<ObjectSlot>> slots;
    slots.reserve(batch.size());
    // Holding the slots keeps them readable after their objects die. If an object and then its own
    // component were queued, the component's slot reads null by its turn.
    for (Object* o : batch) slots.push_back(o->slot());
    for (auto& slot : slots) {
      Object* o = slot->object;
      if (!o) continue;
      if (auto* object = dynamic_cast<GameObject*>(o)) {
        DestroyNow(*object);
      } else if (auto* c = dynamic_cast<Component*>(o)) {
        DestroyComponentNow(*c);
        auto& list = c->gameObject().components_;
        list.erase(
            std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; }));
        TouchStructure();
      }
    }
  }
  std::erase(behaviours_, nullptr);
}

void Scene::Clear() {
  // With this set, Reconcile treats every component as inactive, so one added by a callback during
  // the teardown does not wake.
  clearing_ = true;
  while (!roots_.empty()) DestroyNow(roots_.back()->gameObject());
  objects_.clear();
  behaviours_.clear();
  TouchStructure();
  // The queued pointers refer to objects that are now freed.
  marked_.clear();
  clearing_ = false;
}

// The mark is queued in the active scene; with none active, nothing happens.
void Destroy(Object* target) {
  if (Scene* s = Scene::active()) s->Destroy(target);
}

}  // namespace oil
