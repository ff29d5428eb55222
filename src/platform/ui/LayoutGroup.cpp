/*
 * Measures and arranges the children of a layout group, one axis at a time. Total answers size
 * queries from outside, and since it asks each controlled child through LayoutUtility, nested
 * groups are measured recursively. SetLayout gathers what the children want, works out sizes and
 * positions, and has Place write them. It reads the group's own rectangle, so that must already
 * have its size on the axis.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <vector>

#include "platform/core/Mathf.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutUtility.h"

namespace oil {

// The order of the transform's children is the order of the row or column.
std::vector<RectTransform*> LayoutGroup::Children() const {
  std::vector<RectTransform*> out;
  for (Transform* t : transform().children())
    if (auto* rt = dynamic_cast<RectTransform*>(t); rt && LayoutUtility::TakesPartInLayout(*rt))
      out.push_back(rt);
  return out;
}

float LayoutGroup::AlignmentFraction(int axis) const {
  // The vertical fraction is turned round because positions here are counted downwards from the
  // top.
  return axis == 0 ? HorizontalFraction(childAlignment) : 1.0f - VerticalFraction(childAlignment);
}

float LayoutGroup::Total(int axis, bool preferred) const {
  float total = 0;
  auto children = Children();
  for (RectTransform* c : children) {
    float size = !Controls(axis) ? (axis == 0 ? c->rect().width : c->rect().height)
                 : preferred     ? LayoutUtility::GetPreferredSize(*c, axis)
                                 : LayoutUtility::GetMinSize(*c, axis);
    // Children of 50 and 30 with spacing 10 and padding 5 on each side need 50 + 30 + 10 + 10 =
    // 100 along the main axis, but max(50, 30) + 10 = 60 across it.
    total = axis == mainAxis() ? total + size : std::max(total, size);
  }
  if (axis == mainAxis() && children.size() > 1)
    total += spacing * static_cast<float>(children.size() - 1);
  return total + Padding(axis);
}

void LayoutGroup::Place(RectTransform& child, int axis, float start, float size) const {
  // Top-left anchors: x grows to the right from the left edge, y downwards from the top edge.
  child.SetAnchors({0, 1}, {0, 1});
  // Comes after the anchors, from which the size delta is worked out, and before own is read,
  // since the pivot offset needs the final size.
  if (Controls(axis)) child.SetSizeWithCurrentAnchors(axis, size);
  float own = axis == 0 ? child.rect().width : child.rect().height;
  // Only one coordinate is changed, so the placement on the other axis survives.
  Vector2 p = child.anchoredPosition();
  if (axis == 0) p.x = start + child.pivot().x * own;
  else p.y = -(start + (1 - child.pivot().y) * own);
  child.SetAnchoredPosition(p);
}

void LayoutGroup::SetLayout(int axis) {
  auto* self = dynamic_cast<RectTransform*>(&transform());
  if (!self) return;
  auto children = Children();
  if (children.empty()) return;
  const float inner = (axis == 0 ? self->rect().width : self->rect().height) - Padding(axis);
  const float start = PaddingStart(axis), align = AlignmentFraction(axis);
  const bool control = Controls(axis), expand = ForceExpands(axis);

  struct Want {
    float min, preferred, flexible;
  };
  std::vector<Want> wants;
  for (RectTransform* c : children) {
    float own = axis == 0 ? c->rect().width : c->rect().height;
    float min = control ? LayoutUtility::GetMinSize(*c, axis) : own;
    float preferred = control ? LayoutUtility::GetPreferredSize(*c, axis) : own;
    // Force expand raises the share to at least 1; a larger share of the child's own stays.
    float flexible = std::max(LayoutUtility::GetFlexibleSize(*c, axis), expand ? 1.0f : 0.0f);
    wants.push_back({min, preferred, flexible});
  }

  if (axis != mainAxis()) {
    for (size_t i = 0; i < children.size(); ++i) {
      const Want& w = wants[i];
      // Across the main axis each child is fitted alone: a flexible one fills the inner size,
      // others stop at their preferred size, and neither goes below its minimum.
      float size = !control         ? w.preferred
                   : w.flexible > 0 ? std::max(w.min, inner)
                                    : std::max(w.min, std::min(w.preferred, inner));
      Place(*children[i], axis, start + (inner - size) * align, size);
    }
    return;
  }

  float totalMin = 0, totalPreferred = 0, totalFlexible = 0;
  for (const Want& w : wants) {
    totalMin += w.min;
    totalPreferred += w.preferred;
    totalFlexible += w.flexible;
  }
  // Two children with minimum 20 and preferred 60: a room of 80 gives squeeze 0.5 and slots of 40.
  // A room of 160 leaves 40 extra, which shares of 1 and 3 split into 10 and 30, so slots of 70
  // and 90. Below the total minimum, squeeze is 0 and the children overflow.
  const float room = inner - spacing * static_cast<float>(children.size() - 1);
  // Short of room: between minimum and preferred. With room: flexible shares of the rest.
  float squeeze = totalPreferred > totalMin
                      ? Mathf::Clamp01((room - totalMin) / (totalPreferred - totalMin))
                      : 1.0f;
  float extra = std::max(0.0f, room - totalPreferred);
  float used = 0;
  std::vector<float> slots;
  for (const Want& w : wants) {
    float slot = room < totalPreferred ? Mathf::LerpUnclamped(w.min, w.preferred, squeeze)
                 : totalFlexible > 0   ? w.preferred + extra * w.flexible / totalFlexible
                                       : w.preferred;
    slots.push_back(slot);
    used += slot;
  }
  // Space is left to align only if no child is flexible; on overflow the row begins at the start
  // padding.
  float pos = start + std::max(0.0f, room - used) * align;
  for (size_t i = 0; i < children.size(); ++i) {
    // An uncontrolled child keeps its own size and is aligned inside its slot, which may have
    // grown.
    float size = control ? slots[i] : wants[i].preferred;
    Place(*children[i], axis, pos + (slots[i] - size) * align, size);
    pos += slots[i] + spacing;
  }
}

}  // namespace oil
