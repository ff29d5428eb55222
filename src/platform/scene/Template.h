#pragma once
// An object template: a tree of objects with components and field values, loaded from a
// JSON file and checked completely at load, so that instantiating it can only fail on
// references to objects outside it.
//
// Object: {"name": "Ball", "tag": "Oil", "layer": 0, "active": true,
//          "transform": {"position": [x, y, z], "rotation": [x, y, z], "scale": [x, y, z]},
//          "rect": {RectTransform fields},         (instead of "transform", for interface)
//          "template": "PreFab/Other",             (start from another template's tree)
//          "components": [{"type": "MeshRenderer", "<field>": value, ...}],
//          "children": [Object, ...]}
#include <memory>
#include <string>

#include "platform/core/Json.h"
#include "platform/core/Result.h"
#include "platform/scene/Asset.h"

namespace oil {

// The Json's destructor allocates a stack for nested values: only running out of memory there
// could throw, and that ends the program anyway.
// NOLINTNEXTLINE(bugprone-exception-escape)
class Template : public Asset {
 public:
  // Scenes and templates are a few hundred kilobytes at most; a file beyond this is damaged.
  static constexpr size_t MAX_FILE_BYTES = 16 << 20;
  static Result<std::shared_ptr<Template>> LoadFile(const std::string& file);
  // Checks a parsed object tree; `file` and `place` name it in errors.
  static Result<std::shared_ptr<Template>> FromJson(Json root, const std::string& file,
                                                    const std::string& place = "");
  static Status CheckObject(const Json& object, const std::string& file, const std::string& place);

  const Json& root() const { return root_; }
  const std::string& file() const { return file_; }

 private:
  Json root_;
  std::string file_;
};

}  // namespace oil
