#pragma once
// A layout group that puts its children side by side, left to right.
#include "platform/ui/LayoutGroup.h"

namespace oil {

class HorizontalLayoutGroup : public LayoutGroup {
 public:
  static void Describe(TypeBuilder<HorizontalLayoutGroup>& t) { DescribeLayout(t); }
  int mainAxis() const override { return 0; }
};

}  // namespace oil
