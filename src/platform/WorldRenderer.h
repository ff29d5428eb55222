#pragma once
// Draws the renderers of a scene as one camera sees them, farthest first (for the camera
// above the pool: lowest first), so that higher objects cover lower ones.
#include "platform/Camera.h"
#include "platform/RenderDevice.h"
#include "platform/Scene.h"

namespace oil {

class WorldRenderer {
 public:
  void Draw(const Scene& scene, RenderDevice& device, const Camera& camera);

 private:
  struct Item {
    float distance;
    int order;
    uint64_t id;
    class Renderer* renderer;
  };
  std::vector<Item> items_;
};

}  // namespace oil
