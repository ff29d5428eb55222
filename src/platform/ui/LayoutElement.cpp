/*
 * Lists the layout element's settings by name for the component registry; sizes left at their
 * default of -1 give no opinion when a layout group asks.
 */
#include "platform/ui/LayoutElement.h"

namespace oil {

void LayoutElement::Describe(TypeBuilder<LayoutElement>& t) {
  t.Field("ignoreLayout", &LayoutElement::ignoreLayout)
      .Field("minWidth", &LayoutElement::minWidth)
      .Field("minHeight", &LayoutElement::minHeight)
      .Field("preferredWidth", &LayoutElement::preferredWidth)
      .Field("preferredHeight", &LayoutElement::preferredHeight)
      .Field("flexibleWidth", &LayoutElement::flexibleWidth)
      .Field("flexibleHeight", &LayoutElement::flexibleHeight);
}
OIL_REGISTER_COMPONENT(LayoutElement)

}  // namespace oil
