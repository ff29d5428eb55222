/*
 * Reads template JSON and makes a Template only if the whole tree passes its checks. A file is
 * read and parsed, checked, then stored as JSON; scene loading runs the same check on its own
 * objects. The check walks down the tree, extending a place such as /children/0/components/1, and
 * returns the first problem with that place in the message. Fields are compared with registered
 * type information, so component types must be registered before content is loaded.
 */
#include "platform/scene/Template.h"

#include "platform/io/FileSystem.h"
#include "platform/scene/Assets.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/ContentError.h"

namespace oil {
namespace {

const bool registered = Assets::RegisterLoader<Template>({".json"}, &Template::LoadFile);

// The caller works out ok before the call, so a condition that reads a value must guard its own
// type with &&.
Status Expect(bool ok, const std::string& file, const std::string& place, const std::string& what) {
  if (ok) return {};
  return Error{ContentError(file, place, "expected " + what)};
}

Status CheckFields(const TypeInfo& type, const Json& object, const std::string& file,
                   const std::string& place, const char* skipKey) {
  for (auto& [key, value] : object.items()) {
    // A component's "type" sits among its fields but is not one; a rect has no such key and passes
    // null.
    if (skipKey && key == skipKey) continue;
    const FieldInfo* field = type.FindField(key);
    if (!field)
      return Error{ContentError(file, place + "/" + key, "unknown field of " + type.name)};
    if (!field->check(value))
      return Error{
          ContentError(file, place + "/" + key, std::string("expected ") + field->expected)};
  }
  return {};
}

// Each of the three keys may be left out, so an empty object passes.
Status CheckTransform(const Json& t, const std::string& file, const std::string& place) {
  if (Status s = Expect(t.is_object(), file, place, "an object"); !s) return s;
  for (auto& [key, value] : t.items()) {
    if (key != "position" && key != "rotation" && key != "scale")
      return Error{ContentError(file, place + "/" + key,
                                "unknown key (expected position, rotation or scale)")};
    if (Status s = Expect(FieldCodec<Vector3>::Check(value), file, place + "/" + key,
                          "an array of 3 numbers");
        !s)
      return s;
  }
  return {};
}

// Children nest at most this deep: the checks and the build recurse once per level.
constexpr int kMaxNesting = 100;

Status CheckObjectTree(const Json& o, const std::string& file, const std::string& place, int depth);

}  // namespace

Status Template::CheckObject(const Json& o, const std::string& file, const std::string& place) {
  return CheckObjectTree(o, file, place, 0);
}

namespace {

Status CheckObjectTree(const Json& o, const std::string& file, const std::string& place,
                       int depth) {
  // The top object has depth 0, so depth 100 still passes and 101 is refused.
  if (depth > kMaxNesting)
    return Error{ContentError(
        file, place, "objects nest more than " + std::to_string(kMaxNesting) + " levels deep")};
  if (Status s = Expect(o.is_object(), file, place, "an object"); !s) return s;
  for (auto& [key, value] : o.items()) {
    std::string at = place + "/" + key;
    Status s;
    if (key == "name" || key == "tag") {
      s = Expect(value.is_string(), file, at, "a string");
    } else if (key == "layer") {
      // The integer test comes first because get<int> throws on a string. 31 passes, 32 does not.
      s = Expect(value.is_number_integer() && value.get<int>() >= 0 && value.get<int>() < 32, file,
                 at, "an integer from 0 to 31");
    } else if (key == "active") {
      s = Expect(value.is_boolean(), file, at, "true or false");
    } else if (key == "transform") {
      s = CheckTransform(value, file, at);
    } else if (key == "rect") {
      const TypeInfo* rect = ComponentRegistry::Find("RectTransform");
      // If RectTransform is not registered, rect is null and this reports an error, so the
      // dereference below is not reached.
      s = Expect(value.is_object() && rect, file, at, "an object of RectTransform fields");
      if (s) s = CheckFields(*rect, value, file, at, nullptr);
    } else if (key == "template") {
      // Asks only whether the template exists; its content is not part of this walk and does not
      // count towards the depth.
      s = Expect(value.is_string() && Assets::Exists(value.get<std::string>(), typeid(Template)),
                 file, at, "the path of an existing template");
    } else if (key == "components") {
      s = Expect(value.is_array(), file, at, "an array of components");
      for (size_t i = 0; s && i < value.size(); ++i) {
        const Json& c = value[i];
        std::string cat = at + "/" + std::to_string(i);
        // contains must come before the lookup, since operator[] on a const object requires the
        // key to be present.
        s = Expect(c.is_object() && c.contains("type") && c["type"].is_string(), file, cat,
                   "an object with a \"type\" string");
        if (!s) break;
        const TypeInfo* type = ComponentRegistry::Find(c["type"].get<std::string>());
        if (!type) {
          s = Error{
              ContentError(file, cat + "/type",
                           "unknown component type \"" + c["type"].get<std::string>() + "\"")};
          // Leaves only the component loop; the error is returned at the end of this pass over the
          // keys.
          break;
        }
        s = CheckFields(*type, c, file, cat, "type");
      }
    } else if (key == "children") {
      s = Expect(value.is_array(), file, at, "an array of objects");
      for (size_t i = 0; s && i < value.size(); ++i)
        s = CheckObjectTree(value[i], file, at + "/" + std::to_string(i), depth + 1);
    } else {
      s = Error{ContentError(file, at,
                             "unknown key (expected name, tag, layer, active, transform, rect, "
                             "template, components or children)")};
    }
    if (!s) return s;
  }
  // Each key is valid alone, so the clash is tested on the whole object after the loop.
  if (o.contains("transform") && o.contains("rect"))
    return Error{
        ContentError(file, place, "an object has either \"transform\" or \"rect\", not both")};
  return {};
}

}  // namespace

Result<std::shared_ptr<Template>> Template::FromJson(Json root, const std::string& file,
                                                     const std::string& place) {
  if (Status s = CheckObject(root, file, place); !s) return Error{s.error()};
  auto t = std::make_shared<Template>();
  // Moved only after the check has passed, so a refused root never reaches a Template.
  t->root_ = std::move(root);
  t->file_ = file;
  return t;
}

Result<std::shared_ptr<Template>> Template::LoadFile(const std::string& file) {
  auto text = FileSystem::ReadText(file, MAX_FILE_BYTES);
  if (!text) return Error{text.error()};
  // This parse call throws on bad text, unlike the file read, which returns its error; the catch
  // turns the exception into the same kind of result.
  try {
    return FromJson(Json::parse(text.value()), file);
  } catch (const Json::parse_error& e) {
    return Error{ContentError(file, "", std::string("not valid JSON (") + e.what() + ")")};
  }
}

}  // namespace oil
