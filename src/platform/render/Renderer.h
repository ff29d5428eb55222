#pragma once
// Base of everything drawn in the world. Renderers share their material asset until they
// change it: material() hands out the renderer's own copy, made on first use.
#include <memory>
#include <span>

#include "platform/core/Quaternion.h"
#include "platform/render/Material.h"
#include "platform/render/RenderDevice.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"

namespace oil {

class Camera;

struct WorldVertex {
  Vector3 position;
  Color color = Color::white();
  Vector2 uv;
};

// What a renderer draws with during one camera's pass.
class RenderContext {
 public:
  // The camera stays where it is while a frame is drawn.
  RenderContext(RenderDevice& device, const Camera& camera);
  RenderDevice& device() const { return device_; }
  const Camera& camera() const { return camera_; }
  Vector2 ToScreen(Vector3 world) const;
  void DrawWorldTriangles(const Texture* texture, BlendMode blend,
                          std::span<const WorldVertex> vertices, std::span<const int> indices);

 private:
  RenderDevice& device_;
  const Camera& camera_;
  Matrix4x4 toCamera_;  // worldToCameraMatrix, worked out once
  std::vector<Vertex> scratch_;
};

class Renderer : public Behaviour {
 public:
  std::shared_ptr<Material> sharedMaterial;
  int sortingOrder = 0;  // among renderers at the same distance, lower draws first

  // This renderer's own material, copied from the shared one on first use.
  Material& material();
  // The material drawing uses: the own copy if there is one, else the shared one (may be none).
  const Material* activeMaterial() const {
    return ownMaterial_ ? ownMaterial_.get() : sharedMaterial.get();
  }
  void SetSharedMaterial(std::shared_ptr<Material> m) {
    sharedMaterial = std::move(m);
    ownMaterial_.reset();
  }

  virtual void Render(RenderContext& ctx) = 0;

  template <class T>
  static void DescribeRenderer(TypeBuilder<T>& t) {
    t.Field("material", &T::sharedMaterial).Field("sortingOrder", &T::sortingOrder);
  }

 private:
  std::shared_ptr<Material> ownMaterial_;
};

}  // namespace oil
