#pragma once
// Loading a scene file into a scene:
//   {"settings": {"<section>": {...}}, "objects": [Object, ...]}
// Objects are written as in templates; references in a scene file are paths from a scene
// root ("System/Child"). Settings sections are handled by the engine part that registers the
// section name (the physics world registers "physics").
#include <functional>
#include <string>

#include "platform/core/Json.h"
#include "platform/core/Result.h"
#include "platform/scene/Scene.h"

namespace oil {

class SceneSettings {
 public:
  using Handler =
      std::function<Status(const Json& section, const std::string& file, const std::string& place)>;
  // Registers the handler of a settings section; returns true so it can run at static init.
  static bool Register(const std::string& section, Handler handler);
  static Status Apply(const Json& settings, const std::string& file);
};

// Loads the scene asset ("Scene/Game") into an empty scene and wakes it.
Status LoadSceneFile(Scene& scene, const std::string& assetPath);
Status LoadSceneJson(Scene& scene, const Json& content, const std::string& file);

}  // namespace oil
