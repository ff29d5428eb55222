#pragma once
// The colouring shared by the two gradient effects: each vertex of an element's mesh takes
// the colour between `low` and `high` (8 bits a channel, mixed linearly) by where it lies
// along one axis between the mesh's lowest and highest vertex.
#include <vector>

#include "platform/core/Color.h"
#include "platform/render/RenderDevice.h"
#include "platform/ui/UiMesh.h"

enum class GradientAxis { X = 0, Y = 1 };

void ColourAlong(std::vector<oil::Vertex>& vertices, GradientAxis axis, oil::Color low,
                 oil::Color high);
// Takes the mesh out as a triangle list, hands it to modify and puts it back.
template <class Modify>
void RewriteTriangles(oil::UiMesh& mesh, Modify modify) {
  std::vector<oil::Vertex> triangles;
  mesh.GetTriangleList(triangles);
  modify(triangles);
  mesh.Clear();
  mesh.AddTriangleList(triangles);
}
