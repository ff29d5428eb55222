#pragma once
// Draws a flat shape on the object: a unit quad, a disc of diameter 1 or a ring, lying in the
// object's local x-z plane (seen from above) or x-y plane (facing the -z direction), scaled
// by the transform, coloured and textured by its material.
#include "platform/core/EnumNames.h"
#include "platform/render/Renderer.h"

namespace oil {

enum class MeshShape { Quad, Disc, Ring };
enum class MeshPlane { XZ, XY };

class MeshRenderer : public Renderer {
 public:
  MeshShape shape = MeshShape::Quad;
  MeshPlane plane = MeshPlane::XZ;
  float innerRadius = 0.8f;  // ring: inner edge as a fraction of the outer radius
  Rect uvRect{0, 0, 1, 1};   // quad: the part of the texture shown
  // Drawn without the object's turn about the world's up axis (the spin a body gets in the
  // pool): for pictures lit from a fixed light, which must not turn with their object.
  bool ignoreRotation = false;
  // An upright textured quad keeps its picture scaled to its size on screen
  // (RenderDevice::DrawPicture): for objects that stay one size for many frames.
  bool cachePicture = false;

  static void Describe(TypeBuilder<MeshRenderer>& t);
  void Render(RenderContext& ctx) override;

 private:
  bool DrawUpright(RenderContext& ctx, const Matrix4x4& toWorld, Color color,
                   const Texture& texture, BlendMode blend);
  Matrix4x4 DrawMatrix() const;
  Vector3 Local(float a, float b) const {
    return plane == MeshPlane::XZ ? Vector3(a, 0, b) : Vector3(a, b, 0);
  }
  std::vector<WorldVertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace oil

OIL_ENUM_NAMES(oil::MeshShape, {"Quad", oil::MeshShape::Quad}, {"Disc", oil::MeshShape::Disc},
               {"Ring", oil::MeshShape::Ring});
OIL_ENUM_NAMES(oil::MeshPlane, {"XZ", oil::MeshPlane::XZ}, {"XY", oil::MeshPlane::XY});
