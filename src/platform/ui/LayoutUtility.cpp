/*
 * Combines the answers of the layout sources on one object into a single size, and decides whether
 * the object is laid out at all.
 */
#include "platform/ui/LayoutUtility.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutSource.h"

namespace oil {
namespace {

enum class Kind { Min, Preferred, Flexible };

float Ask(const RectTransform& rect, int axis, Kind kind) {
  // Starting at 0 turns "no opinion" from every source into 0, so callers get no negative size.
  float fromOthers = 0, fromElement = -1;
  for (const auto& c : rect.gameObject().components()) {
    auto* source = dynamic_cast<const LayoutSource*>(c.get());
    if (!source || !c->isActiveAndEnabled()) continue;
    float v = kind == Kind::Min         ? source->LayoutMinSize(axis)
              : kind == Kind::Preferred ? source->LayoutPreferredSize(axis)
                                        : source->LayoutFlexibleSize(axis);
    if (source->LayoutOverrides()) {
      // Zero is a real answer and hides the other sources. Among several layout elements the last
      // one with an opinion wins.
      if (v >= 0) fromElement = v;
    } else {
      fromOthers = std::max(fromOthers, v);
    }
  }
  return fromElement >= 0 ? fromElement : fromOthers;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
  return Ask(rect, axis, Kind::Min);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
  // A minimum of 80 with a preferred size of 50 yields 80; SetLayout relies on this order when it
  // interpolates between the two.
  return std::max(Ask(rect, axis, Kind::Min), Ask(rect, axis, Kind::Preferred));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
  return Ask(rect, axis, Kind::Flexible);
}

bool LayoutUtility::TakesPartInLayout(const RectTransform& rect) {
  if (!rect.gameObject().activeInHierarchy()) return false;
  // One enabled element with the flag is enough, whatever the others say.
  for (LayoutElement* e : rect.gameObject().GetComponents<LayoutElement>())
    if (e->isActiveAndEnabled() && e->ignoreLayout) return false;
  return true;
}

}  // namespace oil
