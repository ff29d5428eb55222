/*
 * Update watches the button and reapplies the alphas only when its state flips, after Awake has
 * applied the starting state. Each alpha is worked out from the value BaseAlpha first noted, not
 * from the current one.
 */
#include "widgets/ButtonFade.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"

OIL_REGISTER_COMPONENT(ButtonFade)

void ButtonFade::Awake() {
  cmpBtn = gameObject().GetComponent<oil::Button>();
  befInteractable = cmpBtn && cmpBtn->IsInteractable();
  SetAlphaByInteractable();
}

float& ButtonFade::BaseAlpha(const oil::Object& element, float alpha) {
  // try_emplace keeps the first entry for an ID, so repeated dimming does not pile up: 0.8 goes to
  // 0.4 and back to 0.8.
  return baseAlpha_.try_emplace(element.GetInstanceID(), alpha).first->second;
}

void ButtonFade::SetAlphaByInteractable() {
  const float a = cmpBtn && cmpBtn->IsInteractable() ? 1.0f : DIMMED;
  for (oil::RawImage* raw : gameObject().GetComponentsInChildren<oil::RawImage>())
    raw->color.a = BaseAlpha(*raw, raw->color.a) * a;
  for (oil::Text* txt : gameObject().GetComponentsInChildren<oil::Text>()) {
    txt->color.a = BaseAlpha(*txt, txt->color.a) * a;
    if (oil::Shadow* shadow = txt->gameObject().GetComponent<oil::Shadow>())
      shadow->effectColor.a = BaseAlpha(*shadow, shadow->effectColor.a) * a;
  }
}

void ButtonFade::Update() {
  const bool now = cmpBtn && cmpBtn->IsInteractable();
  if (now == befInteractable) return;
  befInteractable = now;
  SetAlphaByInteractable();
}
