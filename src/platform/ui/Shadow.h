#pragma once
// A copy of the element's mesh drawn behind it, moved by effectDistance and coloured
// effectColor (its alpha times the element's own where useGraphicAlpha).
#include <vector>

#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/MeshModifier.h"

namespace oil {

class Shadow : public MeshModifier {
 public:
  Color effectColor{0, 0, 0, 0.5f};
  Vector2 effectDistance{1, -1};
  bool useGraphicAlpha = true;

  static void Describe(TypeBuilder<Shadow>& t) { DescribeEffect(t); }
  template <class T>
  static void DescribeEffect(TypeBuilder<T>& t) {
    t.Field("effectColor", &Shadow::effectColor)
        .Field("effectDistance", &Shadow::effectDistance)
        .Field("useGraphicAlpha", &Shadow::useGraphicAlpha);
  }

  void ModifyMesh(UiMesh& mesh) override;

 protected:
  // Draws copies at these offsets behind the original mesh.
  void AddCopiesBehind(UiMesh& mesh, const std::vector<Vector2>& offsets) const;
};

}  // namespace oil
