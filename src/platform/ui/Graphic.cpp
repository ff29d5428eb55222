/*
 * Rebuilds a graphic's mesh from empty: its own triangles first, then each enabled modifier in
 * turn reworks what the ones before it left.
 */
#include "platform/ui/Graphic.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/MeshModifier.h"

namespace oil {

void Graphic::PopulateMesh(UiMesh& mesh) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  mesh.AddQuad(rt->rect(), {0, 0, 1, 1}, color);
}

void Graphic::BuildMesh(UiMesh& mesh) {
  mesh.Clear();
  PopulateMesh(mesh);
  for (MeshModifier* m : gameObject().GetComponents<MeshModifier>())
    if (m->isActiveAndEnabled()) m->ModifyMesh(mesh);
}

}  // namespace oil
