#pragma once
// The sizes an element asks for along an axis (0 horizontal, 1 vertical), from the layout
// sources on its object: a layout element's values where it gives them, otherwise the
// largest of the others (text, image, nested group). Preferred is never below minimum.
#include "platform/ui/RectTransform.h"

namespace oil {

class LayoutUtility {
 public:
  static float GetMinSize(const RectTransform& rect, int axis);
  static float GetPreferredSize(const RectTransform& rect, int axis);
  static float GetFlexibleSize(const RectTransform& rect, int axis);
  // Active and not marked ignoreLayout by an enabled layout element.
  static bool TakesPartInLayout(const RectTransform& rect);
};

}  // namespace oil
