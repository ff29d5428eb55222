#pragma once
// The behaviour on the root of the toast template "Menu/Toast": root -> panel (first child,
// with a CanvasGroup that fades the whole toast) -> box (first child of the panel) -> text
// (first child of the box). The toast fades in for TERM_FADE seconds, stays until its clock
// reads TERM_STAY, fades out and destroys itself.
#include <cstdint>
#include <string>

#include "platform/core/Vector.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace oil {
class CanvasGroup;
class GameObject;
}  // namespace oil

class MyToast : public oil::Behaviour {
 public:
  enum class MODE : int32_t { STANDBY = 0, FADE_IN = 1, STAY = 2, FADE_OUT = 3 };
  static constexpr float TERM_FADE = 0.5f;
  static constexpr float TERM_STAY = 3.0f;
  static constexpr float TEXT_PADDING = 32;  // above and below a message of several lines

  MODE mode = MODE::STANDBY;
  float count = 0;
  std::string message;  // shown from the first frame on
  oil::Ref<oil::GameObject> objPanel;
  oil::Ref<oil::CanvasGroup> canGrp;

  static void Describe(oil::TypeBuilder<MyToast>& t);

  // Centres the box on the main camera's screen point of the world point pos and gives it
  // size (in the toast canvas's units).
  void SetTransform(oil::Vector3 pos, oil::Vector2 size);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void SetAlpha(float alpha);
};
