#pragma once
// A line through a few world points (two by default), its width and colour blending from the
// first point to the last; it always faces the camera. Set a material (sharedMaterial, or
// material() for its own copy) for a texture or additive blending.
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/render/RibbonMesh.h"

namespace oil {

class LineRenderer : public Renderer {
 public:
  std::vector<Vector3> positions{Vector3::zero(), Vector3::zero()};
  float startWidth = 0.1f, endWidth = 0.1f;
  Color startColor = Color::white(), endColor = Color::white();
  bool useWorldSpace = true;  // else the points are in the object's local space

  static void Describe(TypeBuilder<LineRenderer>& t);

  int positionCount() const { return static_cast<int>(positions.size()); }
  void SetPositionCount(int n) { positions.resize(static_cast<size_t>(n < 0 ? 0 : n)); }
  // Indexes outside the line are ignored.
  void SetPosition(int index, Vector3 p);
  Vector3 GetPosition(int index) const;

  void Render(RenderContext& ctx) override;

 private:
  std::vector<RibbonPoint> points_;
  RibbonMesh mesh_;
};

}  // namespace oil
