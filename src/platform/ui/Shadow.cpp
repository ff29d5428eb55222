/*
 * Rebuilds a mesh with recoloured, shifted copies placed before the original, so the original is
 * drawn over them.
 */
#include "platform/ui/Shadow.h"

namespace oil {

OIL_REGISTER_COMPONENT(Shadow)

void Shadow::AddCopiesBehind(UiMesh& mesh, const std::vector<Vector2>& offsets) const {
  // The mesh is both source and result, so it is copied before clearing.
  UiMesh original = mesh;
  mesh.Clear();
  for (Vector2 offset : offsets) {
    int base = static_cast<int>(mesh.vertices.size());
    for (Vertex v : original.vertices) {
      float alpha = effectColor.a * (useGraphicAlpha ? v.color.a : 1.0f);
      v.position += offset;
      v.color = {effectColor.r, effectColor.g, effectColor.b, alpha};
      mesh.vertices.push_back(v);
    }
    // Indices are relative to their own copy: with 4 vertices and one offset, the shadow uses 0 to
    // 3 and the original 4 to 7.
    for (int i : original.indices) mesh.indices.push_back(base + i);
  }
  int base = static_cast<int>(mesh.vertices.size());
  mesh.vertices.insert(mesh.vertices.end(), original.vertices.begin(), original.vertices.end());
  for (int i : original.indices) mesh.indices.push_back(base + i);
}

void Shadow::ModifyMesh(UiMesh& mesh) { AddCopiesBehind(mesh, {effectDistance}); }

}  // namespace oil
