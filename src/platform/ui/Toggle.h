#pragma once
// An on/off switch: a click flips it and shows or hides its graphic (the check mark).
// In a toggle group it is one of several of which the group keeps one on.
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace oil {

class ToggleGroup;

class Toggle : public Selectable {
 public:
  Ref<Graphic> graphic;  // shown while on
  Ref<ToggleGroup> group;
  UiEvent<bool> onValueChanged;

  static void Describe(TypeBuilder<Toggle>& t);

  bool isOn() const { return isOn_; }
  // Switches and reports the new value. Switching off the one toggle that is on in a group
  // that does not allow that is refused.
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }

  unsigned HandledPointerEvents() const override {
    return Selectable::HandledPointerEvents() | kPointerClick;
  }
  void OnPointerClick(PointerEventData& e) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ToggleGroup;
  void Set(bool value, bool notify);
  void ShowGraphic();

  bool isOn_ = false;
};

}  // namespace oil
