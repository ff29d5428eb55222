#pragma once
// Searches below a scene object by name, part of a name or tag. Descendants are met depth
// first: each child in order, then that child's own descendants before the next child, so a
// match always comes before its own matching descendants. Inactive objects are searched too,
// because menus look up parts that they switch on later.
#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/GameObject.h"

class MyObject {
 public:
  // The first descendant named nam, or none.
  static oil::GameObject* GetChildFromAll(const oil::GameObject& obj, std::string_view nam);
  // The first descendant whose name contains nam, or none.
  static oil::GameObject* GetChildFromAllContain(const oil::GameObject& obj, std::string_view nam);
  static std::vector<oil::GameObject*> GetChildsFromAll(const oil::GameObject& obj,
                                                        std::string_view nam);
  static std::vector<oil::GameObject*> GetChildsFromAllContain(const oil::GameObject& obj,
                                                               std::string_view nam);
  static std::vector<oil::GameObject*> GetChildsFromTag(const oil::GameObject& obj,
                                                        std::string_view tag);
  // The same searches below the object of a component (a canvas, say).
  template <std::derived_from<oil::Component> C>
  static oil::GameObject* GetChildFromAll(const C& cmp, std::string_view nam) {
    return GetChildFromAll(cmp.gameObject(), nam);
  }
  template <std::derived_from<oil::Component> C>
  static std::vector<oil::GameObject*> GetChildsFromTag(const C& cmp, std::string_view tag) {
    return GetChildsFromTag(cmp.gameObject(), tag);
  }
  // Destroys (at the end of the frame) every active object of the active scene with the tag.
  static void DestroyAllByTag(std::string_view tag);
  // The active scene object the content must provide, or none, logged as "Not found " + name.
  static oil::GameObject* FindOrLog(const std::string& name);
  // Switches on the toggle of obj's child at index; a missing child or toggle is logged.
  static void ToggleSet(const oil::GameObject& obj, int index);
  // Child 1 when flag is true, child 0 when false.
  static void ToggleSet(const oil::GameObject& obj, bool flag) { ToggleSet(obj, flag ? 1 : 0); }
};
