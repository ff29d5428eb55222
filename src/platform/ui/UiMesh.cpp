#include "platform/ui/UiMesh.h"

namespace oil {

void UiMesh::AddQuad(Rect p, Rect uv, Color color) {
  int base = static_cast<int>(vertices.size());
  // Bottom left, top left, top right, bottom right.
  vertices.push_back({{p.xMin(), p.yMin()}, color, {uv.xMin(), 1 - uv.yMin()}});
  vertices.push_back({{p.xMin(), p.yMax()}, color, {uv.xMin(), 1 - uv.yMax()}});
  vertices.push_back({{p.xMax(), p.yMax()}, color, {uv.xMax(), 1 - uv.yMax()}});
  vertices.push_back({{p.xMax(), p.yMin()}, color, {uv.xMax(), 1 - uv.yMin()}});
  indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void UiMesh::GetTriangleList(std::vector<Vertex>& out) const {
  out.clear();
  out.reserve(indices.size());
  for (int i : indices) out.push_back(vertices.at(static_cast<size_t>(i)));
}

void UiMesh::AddTriangleList(const std::vector<Vertex>& triangles) {
  size_t whole = triangles.size() / 3 * 3;
  for (size_t i = 0; i < whole; ++i) {
    indices.push_back(static_cast<int>(vertices.size()));
    vertices.push_back(triangles[i]);
  }
}

}  // namespace oil
