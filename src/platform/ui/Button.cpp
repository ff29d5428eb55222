/*
 * Describes the button's fields for registration and passes a click to onClick only while the
 * button is interactable.
 */
#include "platform/ui/Button.h"

namespace oil {

void Button::Describe(TypeBuilder<Button>& t) {
  DescribeSelectable(t);
  t.Field("onClick", &Button::onClick);
}
OIL_REGISTER_COMPONENT(Button)

void Button::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) onClick.Invoke();
}

}  // namespace oil
