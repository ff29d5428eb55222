#pragma once
// Four copies of the element's mesh behind it, moved diagonally by effectDistance, that
// draw a rim of effectColor around it.
#include "platform/ui/Shadow.h"

namespace oil {

class Outline : public Shadow {
 public:
  static void Describe(TypeBuilder<Outline>& t) { DescribeEffect(t); }
  void ModifyMesh(UiMesh& mesh) override;
};

}  // namespace oil
