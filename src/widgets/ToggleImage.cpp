/*
 * Listens to the toggle's value changes and passes each to Apply. Start also applies the current
 * state once, because the listener hears only later changes.
 */
#include "widgets/ToggleImage.h"

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "services/Localize.h"

void ToggleImage::Describe(oil::TypeBuilder<ToggleImage>& t) {
  t.Field("graphicOff", &ToggleImage::graphicOff)
      .Field("graphicOn", &ToggleImage::graphicOn)
      .Field("cmpTxt", &ToggleImage::cmpTxt)
      .Field("textOff", &ToggleImage::textOff)
      .Field("textOn", &ToggleImage::textOn);
}
OIL_REGISTER_COMPONENT(ToggleImage)

void ToggleImage::Start() {
  toggle_ = gameObject().GetComponent<oil::Toggle>();
  if (!toggle_) {
    oil::Log::Error(gameObject().name + ": ToggleImage needs a Toggle on its object");
    return;
  }
  listener_ = toggle_->onValueChanged.AddListener([this](bool v) { Apply(v); });
  Apply(toggle_->isOn());
}

void ToggleImage::OnDestroy() {
  // The listener captures this, so it must go before the component does if the toggle lives on.
  if (oil::Toggle* t = toggle_.Get()) t->onValueChanged.RemoveListener(listener_);
}

void ToggleImage::Apply(bool v) {
  // An empty reference is skipped, so a toggle may have only a caption or only one graphic.
  if (oil::Graphic* g = graphicOff.Get()) g->SetEnabled(!v);
  if (oil::Graphic* g = graphicOn.Get()) g->SetEnabled(v);
  if (oil::Text* txt = cmpTxt.Get()) {
    const std::string& key = v ? textOn : textOff;
    std::string shown = Localize::GetText(key);
    txt->text = shown.empty() ? key : shown;
  }
}
