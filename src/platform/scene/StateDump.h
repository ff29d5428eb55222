#pragma once
// The --dump-state snapshot: the frame, the clock, every registered section (the game adds
// its record) and the scene graph with names, tags, active state and positions. A run may
// also keep light snapshots along the way (the same without the scene graph) under "every".
#include <functional>
#include <string>

#include "platform/core/Json.h"
#include "platform/core/Result.h"
#include "platform/scene/Scene.h"

namespace oil {

class StateDump {
 public:
  static bool AddSection(const std::string& name, std::function<Json()> make);
  static Json Make(const Scene& scene);
  // The frame, the clock and the sections, without the scene graph.
  static Json MakeSections();
  static Json SceneGraph(const Scene& scene);
  static Status Write(const std::string& file, const Scene& scene, Json every = nullptr);
};

}  // namespace oil
