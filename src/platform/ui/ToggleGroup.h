#pragma once
// Keeps at most one of its toggles on, and exactly one unless allowSwitchOff. Toggles join
// while enabled; when the group starts with none on, the first one is switched on.
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace oil {

class Toggle;

class ToggleGroup : public Behaviour {
 public:
  bool allowSwitchOff = false;

  static void Describe(TypeBuilder<ToggleGroup>& t) {
    t.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
  }

  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;  // the ones that are on
  std::vector<Toggle*> toggles() const;
  // Switches every toggle off, even where switching off is not allowed.
  void SetAllTogglesOff(bool notify = true);
  // Switches the first toggle on when none is and the group needs one.
  void EnsureValidState();

 protected:
  void Start() override { EnsureValidState(); }

 private:
  friend class Toggle;
  void Register(Toggle& t);
  void Unregister(Toggle& t);
  // t has been switched on: the others go off.
  void NotifyToggleOn(Toggle& t, bool notify);

  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace oil
