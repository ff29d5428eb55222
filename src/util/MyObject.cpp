/*
 * Searches the tree below an object by running one recursive walk with a visitor that either stops
 * at the first match or gathers every match. The name and tag searches differ only in the test
 * they pass in, so a change to the walk order affects them all. The starting object is never
 * tested, only what lies below it. Destroying by tag and finding by name over the whole scene go
 * through the scene's own lookups instead, and switching a toggle looks at one direct child.
 */
#include "util/MyObject.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Toggle.h"

namespace {

// Visits descendants depth first; stops early when visit returns false.
template <class Visit>
bool EachDescendant(const oil::GameObject& obj, Visit& visit) {
  for (oil::Transform* child : obj.transform().children()) {
    // A false has to travel up through each level of the recursion. If an outer loop went on after
    // it, First would overwrite its match with a later one.
    if (!visit(child->gameObject())) return false;
    if (!EachDescendant(child->gameObject(), visit)) return false;
  }
  return true;
}

template <class Match>
oil::GameObject* First(const oil::GameObject& obj, Match match) {
  oil::GameObject* found = nullptr;
  auto visit = [&](oil::GameObject& o) {
    if (match(o)) found = &o;
    return found == nullptr;
  };
  EachDescendant(obj, visit);
  return found;
}

// Matches come in walk order, and the vector is empty when nothing matches.
template <class Match>
std::vector<oil::GameObject*> All(const oil::GameObject& obj, Match match) {
  std::vector<oil::GameObject*> found;
  auto visit = [&](oil::GameObject& o) {
    if (match(o)) found.push_back(&o);
    return true;
  };
  EachDescendant(obj, visit);
  return found;
}

// The test holds a view of nam, not a copy, so the caller's text must live until the search
// returns.
auto NameIs(std::string_view nam) {
  return [nam](const oil::GameObject& o) { return o.name == nam; };
}
// An empty nam is found in every name, so it matches each descendant.
auto NameContains(std::string_view nam) {
  return [nam](const oil::GameObject& o) { return o.name.find(nam) != std::string::npos; };
}

}  // namespace

oil::GameObject* MyObject::GetChildFromAll(const oil::GameObject& obj, std::string_view nam) {
  return First(obj, NameIs(nam));
}

oil::GameObject* MyObject::GetChildFromAllContain(const oil::GameObject& obj,
                                                  std::string_view nam) {
  return First(obj, NameContains(nam));
}

std::vector<oil::GameObject*> MyObject::GetChildsFromAll(const oil::GameObject& obj,
                                                         std::string_view nam) {
  return All(obj, NameIs(nam));
}

std::vector<oil::GameObject*> MyObject::GetChildsFromAllContain(const oil::GameObject& obj,
                                                                std::string_view nam) {
  return All(obj, NameContains(nam));
}

std::vector<oil::GameObject*> MyObject::GetChildsFromTag(const oil::GameObject& obj,
                                                         std::string_view tag) {
  return All(obj, [tag](const oil::GameObject& o) { return o.CompareTag(tag); });
}

void MyObject::DestroyAllByTag(std::string_view tag) {
  oil::Scene* scene = oil::Scene::active();
  if (!scene) return;
  for (oil::GameObject* o : scene->FindGameObjectsWithTag(tag)) scene->Destroy(o);
}

void MyObject::ToggleSet(const oil::GameObject& obj, int index) {
  const oil::Transform& t = obj.transform();
  // The range is tested before GetChild is called; a bad index and a child without a toggle both
  // end as null and share the log line below.
  oil::Toggle* toggle = index >= 0 && index < t.childCount()
                            ? t.GetChild(index)->gameObject().GetComponent<oil::Toggle>()
                            : nullptr;
  if (!toggle) {
    oil::Log::Error("\"" + obj.name + "\" has no toggle at child " + std::to_string(index));
    return;
  }
  toggle->SetIsOn(true);
}

oil::GameObject* MyObject::FindOrLog(const std::string& name) {
  oil::GameObject* found = oil::GameObject::Find(name);
  if (!found) oil::Log::Error("Not found " + name);
  return found;
}
