#pragma once
// Retained interface: routes pointer events to interface elements before Update, and draws
// the canvases after the world.
#include "platform/RenderDevice.h"
#include "platform/Scene.h"

namespace oil {

class UiSystem {
 public:
  void ProcessInput(Scene& scene);
  void Draw(Scene& scene, RenderDevice& device);
};

}  // namespace oil
