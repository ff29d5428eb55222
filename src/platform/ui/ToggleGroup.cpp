/*
 * The queries and bulk changes start from toggles(), which resolves the stored references into a
 * fresh list. Toggles register themselves, and the group switches them off by writing isOn_
 * directly, which bypasses the refusal in Toggle::Set. EnsureValidState uses SetIsOn instead, so
 * its change is reported.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/Toggle.h"

namespace oil {

OIL_REGISTER_COMPONENT(ToggleGroup)

std::vector<Toggle*> ToggleGroup::toggles() const {
  std::vector<Toggle*> out;
  for (const Ref<Toggle>& t : toggles_)
    if (Toggle* p = t.Get()) out.push_back(p);
  return out;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out = toggles();
  std::erase_if(out, [](Toggle* t) { return !t->isOn(); });
  return out;
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

void ToggleGroup::Register(Toggle& t) {
  if (std::find(toggles_.begin(), toggles_.end(), &t) != toggles_.end()) return;
  // The toggle that was on first stays on.
  if (t.isOn() && AnyTogglesOn()) {
    // No event is raised here: the newcomer goes off silently.
    t.isOn_ = false;
    t.ShowGraphic();
  }
  toggles_.push_back(&t);
}

void ToggleGroup::Unregister(Toggle& t) {
  // References that no longer resolve are cleared out along the way.
  std::erase_if(toggles_, [&](const Ref<Toggle>& r) { return !r || r.Get() == &t; });
}

void ToggleGroup::NotifyToggleOn(Toggle& on, bool notify) {
  // The loop runs over a copy, so a listener may register or unregister toggles without
  // invalidating it.
  for (Toggle* t : toggles())
    if (t != &on && t->isOn()) {
      t->isOn_ = false;
      t->ShowGraphic();
      if (notify) t->onValueChanged.Invoke(false);
    }
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  for (Toggle* t : ActiveToggles()) {
    t->isOn_ = false;
    t->ShowGraphic();
    if (notify) t->onValueChanged.Invoke(false);
  }
}

void ToggleGroup::EnsureValidState() {
  if (allowSwitchOff || AnyTogglesOn()) return;
  std::vector<Toggle*> all = toggles();
  if (!all.empty()) all.front()->SetIsOn(true);
}

}  // namespace oil
