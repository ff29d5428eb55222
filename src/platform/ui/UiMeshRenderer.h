#pragma once
// Sends interface meshes to the render device: local units to screen pixels through a
// matrix, colours times a tint, and textured triangles longer than kMaxTexturedEdge pixels cut
// smaller (the software renderer maps textures visibly wrong across long triangles).
#include <vector>

#include "platform/core/Quaternion.h"
#include "platform/render/RenderDevice.h"
#include "platform/ui/UiMesh.h"

namespace oil {

class UiMeshRenderer {
 public:
  static constexpr float kMaxTexturedEdge = 256;

  void Draw(RenderDevice& device, const UiMesh& mesh, const Matrix4x4& localToScreen,
            const Texture* texture, Color tint);

 private:
  void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c, int depth);

  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace oil
