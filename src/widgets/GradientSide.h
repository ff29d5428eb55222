#pragma once
// Colours an interface element's mesh across its width: rightColor at its left edge blending
// to leftColor at its right edge, the order the content using it is drawn for.
#include <vector>

#include "platform/core/Color.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/MeshModifier.h"

class GradientSide : public oil::MeshModifier {
 public:
  oil::Color leftColor = oil::Color::white();
  oil::Color rightColor{0, 0, 0, 1};

  static void Describe(oil::TypeBuilder<GradientSide>& t);

  void ModifyMesh(oil::UiMesh& vh) override;
  void ModifyVertices(std::vector<oil::Vertex>& vList);
};
