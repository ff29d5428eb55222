/*
 * Keeps an object's active switch, its component list and the switches of its behaviours, and
 * tells the scene when a switch flips or a component is added, so that callbacks can follow.
 */
#include "platform/scene/GameObject.h"

#include "platform/scene/Scene.h"

namespace oil {

// The transform must not be null. It goes in as component 0, which cloning relies on, and is
// marked awoken here without a call to Awake.
GameObject::GameObject(Scene& scene, std::string objectName, std::unique_ptr<Transform> transform)
    : name(std::move(objectName)), scene_(&scene), transform_(transform.get()) {
  transform->gameObject_ = this;
  transform->awoken_ = true;
  components_.push_back(std::move(transform));
}

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = transform_; t; t = t->parent())
    if (!t->gameObject().activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool value) {
  if (value == activeSelf_) return;
  // Read before the flip: afterwards, an object being switched off would already count as
  // inactive.
  bool wasActive = activeInHierarchy();
  activeSelf_ = value;
  scene_->OnHierarchyActiveChanged(*this, wasActive);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
  Component* c = component.get();
  // The owner is set before registration, since Awake may run at once and use gameObject().
  c->gameObject_ = this;
  components_.push_back(std::move(component));
  scene_->RegisterComponent(*c);
  return c;
}

GameObject* GameObject::Find(std::string_view n) {
  return Scene::active() ? Scene::active()->Find(n) : nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view t) {
  return Scene::active() ? Scene::active()->FindWithTag(t) : nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view t) {
  return Scene::active() ? Scene::active()->FindGameObjectsWithTag(t) : std::vector<GameObject*>{};
}

void Behaviour::SetEnabled(bool value) {
  if (value == enabled_) return;
  enabled_ = value;
  gameObject().scene().Reconcile(*this);
}

}  // namespace oil
