/*
 * Clicks and the public setters meet in Set, which asks the group first, stores the value, lets
 * the group switch the others off, then updates the graphic and last raises this toggle's own
 * event.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/ToggleGroup.h"

namespace oil {

void Toggle::Describe(TypeBuilder<Toggle>& t) {
  DescribeSelectable(t);
  t.Field("isOn", &Toggle::isOn_)
      .Field("graphic", &Toggle::graphic)
      .Field("group", &Toggle::group)
      .Field("onValueChanged", &Toggle::onValueChanged);
}
OIL_REGISTER_COMPONENT(Toggle)

void Toggle::OnEnable() {
  // Joining can silently switch this toggle off when another is already on, so the graphic is
  // refreshed after it.
  if (ToggleGroup* g = group.Get()) g->Register(*this);
  ShowGraphic();
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (ToggleGroup* g = group.Get()) g->Unregister(*this);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::Set(bool value, bool notify) {
  if (value == isOn_) return;
  ToggleGroup* g = group.Get();
  bool grouped = g && g->isActiveAndEnabled() && isActiveAndEnabled();
  if (grouped) g->Register(*this);  // a group given after the toggle woke
  if (!value && grouped && !g->allowSwitchOff) {
    // Refused when this is the one toggle on.
    bool otherOn = false;
    for (Toggle* t : g->ActiveToggles()) otherOn = otherOn || t != this;
    if (!otherOn) return;
  }
  // Stored before the group is told, so listeners of the toggles going off already see this one
  // on.
  isOn_ = value;
  if (value && grouped) g->NotifyToggleOn(*this, notify);
  ShowGraphic();
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic.Get()) g->SetEnabled(isOn_);
}

}  // namespace oil
