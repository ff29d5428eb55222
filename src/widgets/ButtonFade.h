#pragma once
// Dims a button's pictures and texts (and the texts' shadows) to half their alpha while the
// button is not interactive, and brings them back when it is again.
#include <unordered_map>

#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"

class ButtonFade : public oil::Behaviour {
 public:
  static constexpr float DIMMED = 0.5f;

  // Alpha 1, or DIMMED while not interactive, times each element's own alpha.
  void SetAlphaByInteractable();

  bool befInteractable = true;

 protected:
  void Awake() override;
  void Update() override;

 private:
  float& BaseAlpha(const oil::Object& element, float alpha);

  oil::Ref<oil::Button> cmpBtn;
  // The alpha each element was designed with, noted when first seen.
  std::unordered_map<uint64_t, float> baseAlpha_;
};
