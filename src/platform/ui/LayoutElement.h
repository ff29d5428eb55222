#pragma once
// Sizes an element asks of the layout group it sits in; a negative value leaves the
// question to the element's other parts (its text, its image). ignoreLayout takes the
// element out of the group's arrangement altogether.
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/LayoutSource.h"

namespace oil {

class LayoutElement : public Behaviour, public LayoutSource {
 public:
  bool ignoreLayout = false;
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;

  static void Describe(TypeBuilder<LayoutElement>& t);

  float LayoutMinSize(int axis) const override { return axis == 0 ? minWidth : minHeight; }
  float LayoutPreferredSize(int axis) const override {
    return axis == 0 ? preferredWidth : preferredHeight;
  }
  float LayoutFlexibleSize(int axis) const override {
    return axis == 0 ? flexibleWidth : flexibleHeight;
  }
  bool LayoutOverrides() const override { return true; }
};

}  // namespace oil
