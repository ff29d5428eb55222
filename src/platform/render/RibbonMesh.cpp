/*
 * Each kept point becomes a pair of vertices, half a width to either side, and each pair after the
 * first is joined to the one before by two triangles.
 */
#include "platform/render/RibbonMesh.h"

namespace oil {

void RibbonMesh::Build(std::span<const RibbonPoint> points, Vector3 viewDirection, Color tint) {
  vertices_.clear();
  indices_.clear();
  const RibbonPoint* previous = nullptr;
  Vector3 side;
  for (size_t i = 0; i < points.size(); ++i) {
    const RibbonPoint& p = points[i];
    if (previous && (p.position - previous->position).SqrMagnitude() < 1e-12f) continue;
    // Along the line at this point: towards the next point, else from the last one.
    Vector3 along = i + 1 < points.size()
                        ? points[i + 1].position - p.position
                        : p.position - (previous ? previous->position : p.position);
    Vector3 across = Vector3::Cross(along, viewDirection).Normalized();
    // Where the line runs along the view direction the cross product vanishes, so the last usable
    // side stays.
    if (across.SqrMagnitude() > 0) side = across;
    Vector3 half = side * (p.width * 0.5f);
    Color c = p.color * tint;
    int base = static_cast<int>(vertices_.size());
    vertices_.push_back({p.position - half, c, {p.u, 1}});
    vertices_.push_back({p.position + half, c, {p.u, 0}});
    // The second pair has base 2 and adds triangles 0, 1, 3 and 0, 3, 2.
    if (base >= 2)
      indices_.insert(indices_.end(), {base - 2, base - 1, base + 1, base - 2, base + 1, base});
    previous = &p;
  }
  // One pair alone spans no area.
  if (vertices_.size() < 4) {
    vertices_.clear();
    indices_.clear();
  }
}

}  // namespace oil
