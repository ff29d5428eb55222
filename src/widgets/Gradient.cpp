/*
 * Passes the mesh through RewriteTriangles to ModifyVertices, which colours it by height with
 * ColourAlong; while the effect is disabled the mesh stays as it came.
 */
#include "widgets/Gradient.h"

#include "widgets/MeshGradient.h"

void Gradient::Describe(oil::TypeBuilder<Gradient>& t) {
  t.Field("topColor", &Gradient::topColor).Field("bottomColor", &Gradient::bottomColor);
}
OIL_REGISTER_COMPONENT(Gradient)

void Gradient::ModifyMesh(oil::UiMesh& vh) {
  if (!isActiveAndEnabled()) return;
  RewriteTriangles(vh, [this](std::vector<oil::Vertex>& v) { ModifyVertices(v); });
}

void Gradient::ModifyVertices(std::vector<oil::Vertex>& vList) {
  if (!isActiveAndEnabled()) return;
  ColourAlong(vList, GradientAxis::Y, bottomColor, topColor);
}
