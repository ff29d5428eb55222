/*
 * Keeps a row of dots and two arrows in step with a scroll view and turns its pages. The scroll
 * view holds the only page state: Turn asks it to jump, and Update reads the selection back each
 * frame and restyles everything from it, so a page changed by other means shows too.
 */
#include "widgets/MyPageDots.h"

#include <algorithm>

#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "services/Sound.h"

void MyPageDots::Describe(oil::TypeBuilder<MyPageDots>& t) {
  t.Field("scroll", &MyPageDots::scroll)
      .Field("previousArrow", &MyPageDots::previousArrow)
      .Field("nextArrow", &MyPageDots::nextArrow)
      .Field("colorOn", &MyPageDots::colorOn)
      .Field("colorOff", &MyPageDots::colorOff)
      .Field("scaleOn", &MyPageDots::scaleOn)
      .Field("scaleOff", &MyPageDots::scaleOff)
      .Method("Previous", &MyPageDots::Previous)
      .Method("Next", &MyPageDots::Next);
}
OIL_REGISTER_COMPONENT(MyPageDots)

int32_t MyPageDots::page() const { return scroll ? scroll->selectedH : 0; }

// A help opened again starts where a reader expects it: at its first page.
void MyPageDots::OnEnable() {
  if (scroll) scroll->JumpH(0);
}

void MyPageDots::Turn(int32_t by) {
  if (!scroll) return;
  // With three pages, Next on index 2 is clamped back to 2 and returns below without a jump or a
  // sound.
  int32_t to = std::clamp(page() + by, 0, scroll->divideH - 1);
  if (to == page()) return;
  scroll->JumpH(to, true);
  Sound::Play(Sound::SE::CURSOR);
}

void MyPageDots::Update() {
  int32_t selected = page();
  oil::Transform& dots = transform();
  for (int i = 0; i < dots.childCount(); ++i) {
    oil::Transform* dot = dots.GetChild(i);
    bool on = i == selected;
    float s = on ? scaleOn : scaleOff;
    dot->SetLocalScale({s, s, 1});
    if (auto* image = dot->gameObject().GetComponent<oil::Image>())
      image->color = on ? colorOn : colorOff;
  }
  // Without a scroll view both selected and last are 0, so both arrows hide.
  int32_t last = scroll ? scroll->divideH - 1 : 0;
  if (previousArrow) previousArrow->SetActive(selected > 0);
  if (nextArrow) nextArrow->SetActive(selected < last);
}
