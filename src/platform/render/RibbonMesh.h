#pragma once
// Turns a line of points, each with its own width and colour, into a strip of triangles that
// faces the camera: trails and lines share it.
#include <span>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vector.h"
#include "platform/render/Renderer.h"

namespace oil {

struct RibbonPoint {
  Vector3 position;
  float width = 0;
  Color color;
  float u = 0;  // texture coordinate along the strip
};

class RibbonMesh {
 public:
  // Two vertices per point, spread sideways across the view direction; `tint` multiplies
  // every colour. Points that coincide with their predecessor are skipped.
  void Build(std::span<const RibbonPoint> points, Vector3 viewDirection, Color tint);

  const std::vector<WorldVertex>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }

 private:
  std::vector<WorldVertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace oil
