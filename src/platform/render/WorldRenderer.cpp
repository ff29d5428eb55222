/*
 * Draws the scene once per camera: clears the camera's area if asked, gathers the enabled
 * renderers its mask admits, sorts them and lets each draw itself.
 */
#include "platform/render/WorldRenderer.h"

#include <algorithm>

#include "platform/render/Renderer.h"

namespace oil {

void WorldRenderer::Draw(const Scene& scene, RenderDevice& device,
                         const std::vector<Camera*>& cameras) {
  // One walk of the scene serves every camera.
  renderers_ = scene.FindObjectsOfType<Renderer>();
  for (const Camera* camera : cameras) DrawFor(device, *camera);
}

void WorldRenderer::DrawFor(RenderDevice& device, const Camera& camera) {
  if (camera.clearBackground) {
    Rect r = camera.pixelRect();
    // The clip confines the clear to this camera's rectangle, sparing what other cameras drew
    // outside it.
    device.SetClip(&r);
    device.Clear(camera.backgroundColor);
    device.SetClip(nullptr);
  }
  Matrix4x4 toCamera = camera.worldToCameraMatrix();
  items_.clear();
  for (Renderer* r : renderers_) {
    // The layer picks a bit: layer 3 needs bit 8 set in the mask.
    if (!r->enabled() || !(camera.cullingMask & (1u << r->gameObject().layer))) continue;
    float distance = toCamera.MultiplyPoint3x4(r->transform().position()).z;
    items_.push_back({distance, r->sortingOrder, r->GetInstanceID(), r});
  }
  // Larger depth goes first, so nearer things cover it; the id settles remaining ties, which
  // std::sort could otherwise order differently between frames.
  std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    if (a.distance != b.distance) return a.distance > b.distance;
    if (a.order != b.order) return a.order < b.order;
    return a.id < b.id;
  });
  RenderContext ctx(device, camera);
  for (const Item& item : items_) item.renderer->Render(ctx);
}

}  // namespace oil
