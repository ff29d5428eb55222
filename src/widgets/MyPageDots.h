#pragma once
// The page marks of a paging scroll view (MyScrollRect): one dot per page, the children of this
// object in order, the selected page's dot large and tinted, the others small and faint; the
// arrows glide one page back or on (Previous, Next, wired to their buttons) and hide at the
// ends. Every showing starts on the first page.
#include <cstdint>

#include "platform/core/Color.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "widgets/MyScrollRect.h"

class MyPageDots : public oil::Behaviour {
 public:
  oil::Ref<MyScrollRect> scroll;
  oil::Ref<oil::GameObject> previousArrow, nextArrow;  // optional
  // The dots are drops: the page shown wears the pool's burstable tint, the others are pale.
  oil::Color colorOn{1, 0.85f, 1, 1};
  oil::Color colorOff{1, 1, 1, 0.35f};
  float scaleOn = 1.3f, scaleOff = 0.8f;

  static void Describe(oil::TypeBuilder<MyPageDots>& t);

  void Previous() { Turn(-1); }
  void Next() { Turn(1); }
  int32_t page() const;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void Turn(int32_t by);
};
