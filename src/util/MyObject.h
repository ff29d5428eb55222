#pragma once
// Searches below a scene object by name, part of a name or tag. Descendants are met depth
// first: each child in order, then that child's own descendants before the next child, so a
// match always comes before its own matching descendants. Inactive objects are searched too,
// because menus look up parts that they switch on later.
#include <string_view>
#include <vector>

#include "platform/GameObject.h"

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
  // Destroys (at the end of the frame) every active object of the active scene with the tag.
  static void DestroyAllByTag(std::string_view tag);
};
