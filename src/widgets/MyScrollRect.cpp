/*
 * Turns a freely dragged scroll view into pages by comparing its normalized position, 0 to 1 on
 * each axis, with a list of snap positions. Set finds the scroll view, the items and the receiver
 * of messages, and hooks up the drag events. OnDrag tracks the nearest page, while DragEnd and the
 * Jump methods choose a target and raise lerpH or lerpV. Update then moves the view to that target
 * and eases the item scales, so selectedH and selectedV drive both.
 */
#include "widgets/MyScrollRect.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiEventCall.h"
#include "services/Sound.h"

void MyScrollRect::Describe(oil::TypeBuilder<MyScrollRect>& t) {
  t.Field("divideH", &MyScrollRect::divideH)
      .Field("divideV", &MyScrollRect::divideV)
      .Field("snapInH", &MyScrollRect::snapInH)
      .Field("snapInV", &MyScrollRect::snapInV)
      .Field("messageSnap", &MyScrollRect::messageSnap)
      .Field("messageStop", &MyScrollRect::messageStop)
      .Field("zoomUpScale", &MyScrollRect::zoomUpScale)
      .Field("zoomOutScale", &MyScrollRect::zoomOutScale)
      .Field("selectedH", &MyScrollRect::selectedH)
      .Field("selectedV", &MyScrollRect::selectedV);
}
OIL_REGISTER_COMPONENT(MyScrollRect)

namespace {

// Looked up by exact spelling among the registered methods, so it must match the receiver's
// registration letter for letter.
constexpr const char* PRESS_METHOD = "OnCLick";

// The first component on the object whose type takes presses.
oil::Component* PressReceiver(const oil::GameObject& o) {
  for (const auto& c : o.components())
    if (const oil::TypeInfo* type = oil::ComponentRegistry::FindFor(*c))
      if (type->methods.count(PRESS_METHOD)) return c.get();
  return nullptr;
}

}  // namespace

// Three pages give 0, 0.5 and 1. The n > 1 test keeps a single page from dividing by zero.
std::vector<float> MyScrollRect::SnapPositions(int32_t n) {
  std::vector<float> out(static_cast<size_t>(std::max(1, n)), 0.0f);
  for (size_t i = 0; n > 1 && i < out.size(); ++i)
    out[i] = static_cast<float>(i) / static_cast<float>(n - 1);
  return out;
}

int32_t MyScrollRect::FindNearest(float f, const std::vector<float>& array) {
  int32_t best = 0;
  for (size_t i = 1; i < array.size(); ++i)
    if (std::fabs(array[i] - f) < std::fabs(array[static_cast<size_t>(best)] - f))
      best = static_cast<int32_t>(i);
  return best;
}

// Leaves an earlier call to Set in force, so pages chosen from code are not replaced by the field
// values.
void MyScrollRect::Start() {
  if (!Initialized) Set(divideH, divideV);
}

void MyScrollRect::Set(int32_t divH, int32_t divV) {
  divideH = std::max(1, divH);
  divideV = std::max(1, divV);
  cmpScr = gameObject().GetComponent<oil::ScrollRect>();
  if (!cmpScr) {
    oil::Log::Error("MyScrollRect \"" + gameObject().name + "\" has no scroll view");
    return;
  }
  // Reached only with a scroll view present; after a failed Set, Start will try again.
  Initialized = true;
  cmpScr->inertia = false;
  scrCan = PressReceiver(transform().root()->gameObject());
  // Set may be called again to change the page count; a second pair of listeners would report each
  // page change twice.
  if (dragListener == 0) {
    dragListener = cmpScr->onDrag.AddListener([this] { OnDrag(); });
    endListener = cmpScr->onEndDrag.AddListener([this] { DragEnd(); });
  }
  snapH = SnapPositions(divideH);
  snapV = SnapPositions(divideV);
  befSelectedH = befSelectedV = 0;

  const size_t count = static_cast<size_t>(divideH) * static_cast<size_t>(divideV);
  cmpRct.assign(count, {});
  vel.assign(count, {});
  oil::RectTransform* content = cmpScr->content ? cmpScr->content.Get() : cmpScr->viewRect();
  for (int32_t i = 0; content && i < divideH; ++i)
    for (int32_t j = 0; j < divideV; ++j) {
      char name[40];
      std::snprintf(name, sizeof name, "Item_%02d_%02d", static_cast<int>(i), static_cast<int>(j));
      // An item that is not found leaves an empty reference, which Update skips. With divideV = 3,
      // "Item_01_02" lands at 1 * 3 + 2 = 5.
      cmpRct[At(i, j)] = dynamic_cast<oil::RectTransform*>(content->Find(name));
    }
}

// The listeners capture this, so they must not outlive the component.
void MyScrollRect::OnDestroy() {
  if (!cmpScr) return;
  cmpScr->onDrag.RemoveListener(dragListener);
  cmpScr->onEndDrag.RemoveListener(endListener);
}

void MyScrollRect::OnDrag() {
  // A new drag cancels a running glide, which would otherwise pull the view away from the finger.
  lerpH = lerpV = false;
  if (!cmpScr) return;
  auto follow = [this](bool snapIn, float position, const std::vector<float>& snaps,
                       int32_t& selected, int32_t& before) {
    if (!snapIn) return;
    selected = FindNearest(position, snaps);
    // Reports once per page crossed, not on every drag event: with three pages, moving from 0.2 to
    // 0.3 changes the nearest snap from 0 to 0.5 and sends one message.
    if (selected != before) {
      Report(messageSnap);
      Sound::Play(Sound::SE::CURSOR);
    }
    before = selected;
  };
  follow(snapInH, cmpScr->horizontalNormalizedPosition(), snapH, selectedH, befSelectedH);
  follow(snapInV, cmpScr->verticalNormalizedPosition(), snapV, selectedV, befSelectedV);
}

// Reports the stop even if the page is unchanged, and twice when both axes scroll and snap. The
// messages go out before the glide has run.
void MyScrollRect::DragEnd() {
  if (!cmpScr) return;
  if (cmpScr->horizontal && snapInH) {
    selectedH = FindNearest(cmpScr->horizontalNormalizedPosition(), snapH);
    targetH = snapH[static_cast<size_t>(selectedH)];
    lerpH = true;
    Report(messageStop);
  }
  if (cmpScr->vertical && snapInV) {
    selectedV = FindNearest(cmpScr->verticalNormalizedPosition(), snapV);
    targetV = snapV[static_cast<size_t>(selectedV)];
    lerpV = true;
    Report(messageStop);
  }
}

void MyScrollRect::JumpH(int32_t index, bool flgSmooth) {
  if (snapH.empty()) return;
  // Setting both values keeps the next drag from reporting this jump as a page change. Indexes out
  // of range go to the first or last page.
  befSelectedH = selectedH = std::clamp(index, 0, static_cast<int32_t>(snapH.size()) - 1);
  targetH = snapH[static_cast<size_t>(selectedH)];
  // Raised for an immediate jump as well, so NowScrolling stays true until Update finds the view
  // at its target.
  lerpH = true;
  if (!flgSmooth && cmpScr) cmpScr->SetHorizontalNormalizedPosition(targetH);
}

void MyScrollRect::JumpV(int32_t index, bool flgSmooth) {
  if (snapV.empty()) return;
  befSelectedV = selectedV = std::clamp(index, 0, static_cast<int32_t>(snapV.size()) - 1);
  targetV = snapV[static_cast<size_t>(selectedV)];
  lerpV = true;
  if (!flgSmooth && cmpScr) cmpScr->SetVerticalNormalizedPosition(targetV);
}

void MyScrollRect::Update() {
  if (!cmpScr) return;
  float dt = oil::Time::deltaTime;
  // The share of the remaining distance covered this frame: elasticity 0.1 and dt 0.02 give 0.02,
  // or 2 percent.
  float rate = cmpScr->elasticity * 10 * dt;
  auto glide = [rate](bool& lerp, float now, float target, auto set) {
    if (!lerp) return;
    float next = oil::Mathf::Lerp(now, target, rate);
    // Each step covers only part of the distance left, so a close enough position is set to the
    // exact target to end the glide.
    if (std::fabs(next - target) <= 0.0001f) {
      next = target;
      lerp = false;
    }
    set(next);
  };
  glide(lerpH, cmpScr->horizontalNormalizedPosition(), targetH,
        [this](float v) { cmpScr->SetHorizontalNormalizedPosition(v); });
  glide(lerpV, cmpScr->verticalNormalizedPosition(), targetV,
        [this](float v) { cmpScr->SetVerticalNormalizedPosition(v); });

  for (int32_t i = 0; i < divideH; ++i)
    for (int32_t j = 0; j < divideV; ++j) {
      oil::RectTransform* item = Item(i, j);
      if (!item) continue;
      oil::Vector3 to = i == selectedH && j == selectedV ? zoomUpScale : zoomOutScale;
      // vel keeps each item's speed between frames. It is as long as cmpRct, so an item found by
      // Item also has a valid entry here.
      item->SetLocalScale(
          oil::Mathf::SmoothDamp(item->localScale(), to, vel[At(i, j)], 0.01f, 10, dt));
    }
}

oil::RectTransform* MyScrollRect::Item(int32_t i, int32_t j) const {
  size_t at = At(i, j);
  return at < cmpRct.size() ? cmpRct[at].Get() : nullptr;
}

// An empty message reports nothing: a dialog takes any press as its answer.
void MyScrollRect::Report(const std::string& message) {
  if (!scrCan || message.empty()) return;
  oil::UiEventCall{scrCan, PRESS_METHOD, message}.Invoke(message);
}
