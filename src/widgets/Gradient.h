#pragma once
// Colours an interface element's mesh from bottomColor at its bottom edge to topColor at its
// top edge.
#include <vector>

#include "platform/core/Color.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/MeshModifier.h"

class Gradient : public oil::MeshModifier {
 public:
  oil::Color topColor = oil::Color::white();
  oil::Color bottomColor{0, 0, 0, 1};

  static void Describe(oil::TypeBuilder<Gradient>& t);

  void ModifyMesh(oil::UiMesh& vh) override;
  void ModifyVertices(std::vector<oil::Vertex>& vList);
};
