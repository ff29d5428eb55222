/*
 * Passes the mesh through RewriteTriangles to ModifyVertices, which colours it by x with
 * ColourAlong; rightColor is given as the low end, the smallest x, and a disabled effect changes
 * nothing.
 */
#include "widgets/GradientSide.h"

#include "widgets/MeshGradient.h"

void GradientSide::Describe(oil::TypeBuilder<GradientSide>& t) {
  t.Field("leftColor", &GradientSide::leftColor).Field("rightColor", &GradientSide::rightColor);
}
OIL_REGISTER_COMPONENT(GradientSide)

void GradientSide::ModifyMesh(oil::UiMesh& vh) {
  if (!isActiveAndEnabled()) return;
  RewriteTriangles(vh, [this](std::vector<oil::Vertex>& v) { ModifyVertices(v); });
}

void GradientSide::ModifyVertices(std::vector<oil::Vertex>& vList) {
  if (!isActiveAndEnabled()) return;
  ColourAlong(vList, GradientAxis::X, rightColor, leftColor);
}
