#pragma once
// Arranges the active children of an element in a row (horizontal) or a column (vertical):
// padding inside the element's edges, spacing between children, childAlignment for the
// space left over. Along an axis it controls, a child gets its preferred size (between its
// minimum and preferred when space is short, more by its flexible share when there is room);
// childForceExpand gives every child a flexible share. Children are anchored at the top left.
// The interface lays out every group each frame, widths first, top-down.
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/LayoutSource.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextAnchor.h"

namespace oil {

class LayoutGroup : public Behaviour, public LayoutSource {
 public:
  float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
  float spacing = 0;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  bool childControlWidth = true, childControlHeight = true;
  bool childForceExpandWidth = true, childForceExpandHeight = true;

  template <class T>
  static void DescribeLayout(TypeBuilder<T>& t) {
    t.Field("paddingLeft", &LayoutGroup::paddingLeft)
        .Field("paddingRight", &LayoutGroup::paddingRight)
        .Field("paddingTop", &LayoutGroup::paddingTop)
        .Field("paddingBottom", &LayoutGroup::paddingBottom)
        .Field("spacing", &LayoutGroup::spacing)
        .Field("childAlignment", &LayoutGroup::childAlignment)
        .Field("childControlWidth", &LayoutGroup::childControlWidth)
        .Field("childControlHeight", &LayoutGroup::childControlHeight)
        .Field("childForceExpandWidth", &LayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &LayoutGroup::childForceExpandHeight);
  }

  // The axis children follow each other along: 0 for a row, 1 for a column.
  virtual int mainAxis() const = 0;
  // Sizes and places the children along one axis.
  void SetLayout(int axis);

  float LayoutMinSize(int axis) const override { return Total(axis, false); }
  float LayoutPreferredSize(int axis) const override { return Total(axis, true); }

 private:
  std::vector<RectTransform*> Children() const;
  float Total(int axis, bool preferred) const;
  bool Controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
  bool ForceExpands(int axis) const {
    return axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  }
  float PaddingStart(int axis) const { return axis == 0 ? paddingLeft : paddingTop; }
  float Padding(int axis) const {
    return axis == 0 ? paddingLeft + paddingRight : paddingTop + paddingBottom;
  }
  // 0 at the start (left or top), 1 at the end.
  float AlignmentFraction(int axis) const;
  void Place(RectTransform& child, int axis, float start, float size) const;
};

}  // namespace oil
