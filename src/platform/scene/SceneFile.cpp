/*
 * Loads scene JSON in stages, so that nothing wakes until the whole file has been built and bound.
 * Keys and objects are checked first, then settings go to their registered handlers, then the
 * trees are built in one batch and their deferred references resolved. A failure in the batch
 * destroys the trees made so far; success wakes them in file order. Handlers must be registered
 * before the load, since an unknown section is an error.
 */
#include "platform/scene/SceneFile.h"

#include <map>

#include "platform/io/FileSystem.h"
#include "platform/scene/Assets.h"
#include "platform/scene/ContentError.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/TextAsset.h"

namespace oil {
namespace {

// A function-local static is made on first use, so Register works from static initialisers in
// whatever order they run.
std::map<std::string, SceneSettings::Handler>& Handlers() {
  static std::map<std::string, SceneSettings::Handler> handlers;
  return handlers;
}

}  // namespace

bool SceneSettings::Register(const std::string& section, Handler handler) {
  Handlers()[section] = std::move(handler);
  return true;
}

Status SceneSettings::Apply(const Json& settings, const std::string& file) {
  if (!settings.is_object()) return Error{ContentError(file, "/settings", "expected an object")};
  for (auto& [key, value] : settings.items()) {
    auto it = Handlers().find(key);
    if (it == Handlers().end())
      return Error{ContentError(file, "/settings/" + key, "unknown settings section")};
    // The first failure stops the loop; sections applied before it stay applied.
    if (Status s = it->second(value, file, "/settings/" + key); !s) return s;
  }
  return {};
}

Status LoadSceneJson(Scene& scene, const Json& content, const std::string& file) {
  if (!content.is_object()) return Error{ContentError(file, "", "expected an object")};
  for (auto& [key, value] : content.items())
    if (key != "settings" && key != "objects")
      return Error{ContentError(file, "/" + key, "unknown key (expected settings or objects)")};
  const Json objects = content.value("objects", Json::array());
  if (!objects.is_array())
    return Error{ContentError(file, "/objects", "expected an array of objects")};
  // Check everything before anything is made, so that a bad file leaves the scene empty.
  for (size_t i = 0; i < objects.size(); ++i)
    if (Status s = Template::CheckObject(objects[i], file, "/objects/" + std::to_string(i)); !s)
      return s;
  if (content.contains("settings"))
    if (Status s = SceneSettings::Apply(content["settings"], file); !s) return s;

  scene.BeginBuild();
  BindContext ctx{&scene, nullptr, {}};
  std::vector<GameObject*> made;
  Status status;
  for (size_t i = 0; i < objects.size() && status; ++i) {
    auto built =
        BuildObjectTree(scene, objects[i], file, "/objects/" + std::to_string(i), nullptr, ctx);
    if (built) made.push_back(built.value());
    else status = Error{built.error()};
  }
  // Run only after every tree exists, so that an early object can refer to a later one.
  for (auto& resolve : ctx.deferred) {
    if (!status) break;
    if (Status s = resolve(); !s) status = Error{file + ": " + s.error()};
  }
  // Closed before waking, so that a component added by an Awake is reconciled as it registers.
  scene.EndBuild();
  if (!status) {
    // These trees never woke, so destroying them calls no OnDisable or OnDestroy.
    for (GameObject* o : made) scene.DestroyImmediate(o);
    return status;
  }
  for (GameObject* o : made) scene.ActivateTree(*o);
  return {};
}

Status LoadSceneFile(Scene& scene, const std::string& assetPath) {
  auto asset = Assets::Load<TextAsset>(assetPath);
  if (!asset) return Error{asset.error()};
  std::string file = Assets::FileFor(assetPath, typeid(TextAsset));
  // The false argument turns exceptions off: bad text gives a discarded value, tested next.
  Json content = Json::parse(asset.value()->text, nullptr, false);
  if (content.is_discarded()) return Error{ContentError(file, "", "not valid JSON")};
  return LoadSceneJson(scene, content, file);
}

}  // namespace oil
