/*
 * Builds indexed quads, unrolls indexed meshes into plain triangles and back, and recognises quads
 * that can be drawn as straight pictures. AddTriangleList shares no vertices, so a mesh that went
 * through GetTriangleList and back no longer has the index pattern of AddQuad.
 */
#include "platform/ui/UiMesh.h"

#include <algorithm>

namespace oil {

void UiMesh::AddQuad(Rect p, Rect uv, Color color) {
  int base = static_cast<int>(vertices.size());
  // Bottom left, top left, top right, bottom right.
  vertices.push_back({{p.xMin(), p.yMin()}, color, {uv.xMin(), 1 - uv.yMin()}});
  // Vertical picture coordinates are turned over, as vertices count from the top: a uv rectangle
  // from 0.25 to 0.75 with yMax 0.75 gives 0.25 at the top edge.
  vertices.push_back({{p.xMin(), p.yMax()}, color, {uv.xMin(), 1 - uv.yMax()}});
  vertices.push_back({{p.xMax(), p.yMax()}, color, {uv.xMax(), 1 - uv.yMax()}});
  vertices.push_back({{p.xMax(), p.yMin()}, color, {uv.xMax(), 1 - uv.yMin()}});
  // Both triangles start at the bottom left and share the diagonal to the top right; quad
  // detection elsewhere relies on this order.
  indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void UiMesh::GetTriangleList(std::vector<Vertex>& out) const {
  out.clear();
  out.reserve(indices.size());
  // An index outside the vertices throws.
  for (int i : indices) out.push_back(vertices.at(static_cast<size_t>(i)));
}

bool UprightQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d, Rect& position,
                 Rect& uv) {
  const Vertex* q[4] = {&a, &b, &c, &d};
  if (!(a.color == b.color && a.color == c.color && a.color == d.color)) return false;
  float x0 = a.position.x, x1 = a.position.x, y0 = a.position.y, y1 = a.position.y;
  for (const Vertex* v : q) {
    x0 = std::min(x0, v->position.x), x1 = std::max(x1, v->position.x);
    y0 = std::min(y0, v->position.y), y1 = std::max(y1, v->position.y);
  }
  // A quad without width or height has no distinct corners to match.
  if (x0 == x1 || y0 == y1) return false;
  // Each corner on a corner of the extent, a and c opposite; the picture coordinates of the
  // bottom-left and top-right corners give the others.
  const Vertex *bottomLeft = nullptr, *topRight = nullptr;
  // Exact comparison works here because the extent was copied from these same positions.
  for (const Vertex* v : q) {
    bool left = v->position.x == x0, bottom = v->position.y == y0;
    if ((!left && v->position.x != x1) || (!bottom && v->position.y != y1)) return false;
    if (left && bottom) bottomLeft = v;
    if (!left && !bottom) topRight = v;
  }
  // If a and c were not opposite, the two triangles would not cover the rectangle.
  if (!bottomLeft || !topRight || a.position.x == c.position.x || a.position.y == c.position.y)
    return false;
  for (const Vertex* v : q) {
    bool left = v->position.x == x0, bottom = v->position.y == y0;
    if (v->uv.x != (left ? bottomLeft->uv.x : topRight->uv.x) ||
        v->uv.y != (bottom ? bottomLeft->uv.y : topRight->uv.y))
      return false;
  }
  position = {x0, y0, x1 - x0, y1 - y0};
  // With v 0.75 at the bottom and 0.25 at the top, y is 0.25 and height 0.5; a flipped picture
  // gives a negative size.
  uv = {bottomLeft->uv.x, topRight->uv.y, topRight->uv.x - bottomLeft->uv.x,
        bottomLeft->uv.y - topRight->uv.y};
  return true;
}

void UiMesh::AddTriangleList(const std::vector<Vertex>& triangles) {
  // Seven vertices give 7 / 3 * 3 = 6, so the last is dropped.
  size_t whole = triangles.size() / 3 * 3;
  for (size_t i = 0; i < whole; ++i) {
    indices.push_back(static_cast<int>(vertices.size()));
    vertices.push_back(triangles[i]);
  }
}

}  // namespace oil
