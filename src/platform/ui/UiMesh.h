#pragma once
// The triangles of one interface element before drawing, in the element's local units
// (relative to its pivot). Effects and mesh modifiers rewrite it; the interface then moves it
// to the screen. Vertex uv is picture coordinates with the origin at the picture's top left.
#include <vector>

#include "platform/core/Rect.h"
#include "platform/render/RenderDevice.h"

namespace oil {

struct UiMesh {
  std::vector<Vertex> vertices;
  std::vector<int> indices;  // three per triangle

  void Clear() {
    vertices.clear();
    indices.clear();
  }
  bool empty() const { return indices.empty(); }
  // A rectangle; uv is given with the origin at the picture's bottom left, like positions.
  void AddQuad(Rect position, Rect uv, Color color);
  // Every triangle as three vertices of its own, in drawing order.
  void GetTriangleList(std::vector<Vertex>& out) const;
  // Appends triangles given as three vertices each (a trailing incomplete one is dropped).
  void AddTriangleList(const std::vector<Vertex>& triangles);
};

// Whether the two triangles (a, b, c) and (a, c, d) make an upright rectangle of one colour
// with the picture laid straight on it; then its place and picture part as
// RenderDevice::DrawRect takes them (uv from the top left, running backwards when flipped).
bool UprightQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d, Rect& position,
                 Rect& uv);

}  // namespace oil
