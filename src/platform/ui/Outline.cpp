/*
 * Mirrors one offset into all four diagonals, so the signs of effectDistance do not matter.
 */
#include "platform/ui/Outline.h"

namespace oil {

OIL_REGISTER_COMPONENT(Outline)

void Outline::ModifyMesh(UiMesh& mesh) {
  Vector2 d = effectDistance;
  AddCopiesBehind(mesh, {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}});
}

}  // namespace oil
