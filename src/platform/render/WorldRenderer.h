#pragma once
// Draws the renderers of a scene as each camera sees them, cameras in the order given,
// renderers farthest first (for the camera above the pool: lowest first), so that higher
// objects cover lower ones.
#include "platform/render/Camera.h"
#include "platform/render/RenderDevice.h"
#include "platform/scene/Scene.h"

namespace oil {

class WorldRenderer {
 public:
  void Draw(const Scene& scene, RenderDevice& device, const std::vector<Camera*>& cameras);

 private:
  void DrawFor(RenderDevice& device, const Camera& camera);

  struct Item {
    float distance;
    int order;
    uint64_t id;
    class Renderer* renderer;
  };
  std::vector<class Renderer*> renderers_;
  std::vector<Item> items_;
};

}  // namespace oil
