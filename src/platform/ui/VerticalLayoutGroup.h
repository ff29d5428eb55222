#pragma once
// A layout group that stacks its children top to bottom.
#include "platform/ui/LayoutGroup.h"

namespace oil {

class VerticalLayoutGroup : public LayoutGroup {
 public:
  static void Describe(TypeBuilder<VerticalLayoutGroup>& t) { DescribeLayout(t); }
  int mainAxis() const override { return 1; }
};

}  // namespace oil
