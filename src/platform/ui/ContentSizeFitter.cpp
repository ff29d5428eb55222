/*
 * Sets an element's height to the preferred height LayoutUtility reports for it, within an
 * optional limit.
 */
#include "platform/ui/ContentSizeFitter.h"

#include <algorithm>

#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace oil {

void ContentSizeFitter::Describe(TypeBuilder<ContentSizeFitter>& t) {
  t.Field("fitHeight", &ContentSizeFitter::fitHeight)
      .Field("maxHeight", &ContentSizeFitter::maxHeight);
}
OIL_REGISTER_COMPONENT(ContentSizeFitter)

void ContentSizeFitter::Fit() {
  auto* rect = dynamic_cast<RectTransform*>(&transform());
  if (!rect || !fitHeight) return;
  float height = LayoutUtility::GetPreferredSize(*rect, 1);
  // With maxHeight 300, a preferred 420 becomes 300 and 180 stays; zero or less sets no limit.
  if (maxHeight > 0) height = std::min(height, maxHeight);
  rect->SetSizeWithCurrentAnchors(1, height);
}

}  // namespace oil
