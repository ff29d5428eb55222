/*
 * Keeps the log in a fixed ring of slots and works out each line's height from its row number and
 * one shared offset, lift_. AddLine splits the text for AddOneLine, which refills the slot at
 * index and has ScrollLine lower the row numbers and raise lift_. Update lets lift_ shrink to 0
 * while PlaceLines turns rows into positions. Awake sizes the ring, so it must run before a line
 * is added.
 */
#include "widgets/MyScroll.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Instantiate.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

void MyScroll::Describe(oil::TypeBuilder<MyScroll>& t) {
  t.Field("PfLin", &MyScroll::PfLin)
      .Field("maxLine", &MyScroll::maxLine)
      .Field("smoothTime", &MyScroll::smoothTime)
      .Field("maxSpeed", &MyScroll::maxSpeed)
      .Field("autoScroll", &MyScroll::autoScroll)
      .Field("scrollTerm", &MyScroll::scrollTerm)
      .Field("stopTime", &MyScroll::stopTime);
}
OIL_REGISTER_COMPONENT(MyScroll)

void MyScroll::Awake() {
  cmpRct = dynamic_cast<oil::RectTransform*>(&transform());
  // At least one slot, so that the ring of slots always has a next one.
  line.assign(static_cast<size_t>(std::max(1, maxLine)), Line{});
}

void MyScroll::AddLine(const std::string& mes) {
  if (mes.empty()) {
    ScrollLine();
    return;
  }
  size_t from = 0;
  // Empty pieces count as lines too: "a\n" adds "a" and then a blank line.
  while (true) {
    size_t end = mes.find('\n', from);
    AddOneLine(mes.substr(from, end == std::string::npos ? std::string::npos : end - from));
    if (end == std::string::npos) break;
    from = end + 1;
  }
  // Must follow the loop, since ScrollLine sets countScroll to 0 for each line added. From
  // -stopTime the next automatic scroll is stopTime + scrollTerm away, 3 + 2 = 5 seconds with the
  // defaults.
  countScroll = -stopTime;
  PlaceLines();
}

void MyScroll::AddOneLine(const std::string& text) {
  // In a full ring this slot holds the oldest line, which is dropped even if it is still in view.
  Line& slot = line[static_cast<size_t>(index)];
  if (slot.obj) oil::Destroy(slot.obj);
  Empty(slot);
  if (oil::GameObject* o = MakeLine()) {
    char name[16];
    std::snprintf(name, sizeof name, "Line_%02d", static_cast<int>(index));
    o->name = name;
    slot.obj = o;
    slot.rct = dynamic_cast<oil::RectTransform*>(&o->transform());
    if (slot.rct && rowHeight_ <= 0) rowHeight_ = slot.rct->rect().height;
    if (slot.rct) slot.rct->SetAnchoredPosition({0, -rowHeight_});
    o->transform().SetLocalScale(oil::Vector3::one());
    if (auto* txt = o->GetComponentInChildren<oil::Text>(true)) txt->text = text;
    // ScrollLine takes one off at once: with 10 slots the row goes from 9 to 8, where MoveLine's
    // formula gives y = -lift_, just below the box.
    slot.row = static_cast<int32_t>(line.size()) - 1;
  }
  index = (index + 1) % static_cast<int32_t>(line.size());
  ScrollLine();
}

// A new line under the log, or none (logged) when the template cannot be made.
oil::GameObject* MyScroll::MakeLine() {
  if (!PfLin) {
    oil::Log::Error("MyScroll \"" + gameObject().name + "\" has no line template");
    return nullptr;
  }
  auto made = oil::Instantiate(*PfLin, &transform(), false);
  if (made) return made.value();
  oil::Log::Error("MyScroll \"" + gameObject().name + "\": " + made.error());
  return nullptr;
}

void MyScroll::ScrollLine() {
  bool any = false;
  for (Line& l : line)
    if (l.obj) {
      // For a settled log the lower row and the larger lift_ cancel out, so nothing jumps before
      // the glide begins.
      l.row -= 1;
      any = true;
    }
  // The rows rise together: they start where they were and glide up one row height, and a
  // newer line never starts more than a row below the box.
  if (any) lift_ = std::min(lift_ + rowHeight_, rowHeight_);
  countScroll = 0;
}

// index stays where it is: rows do not depend on slots, so filling can go on from there.
void MyScroll::Reset() {
  for (Line& l : line) {
    if (l.obj) oil::Destroy(l.obj);
    Empty(l);
  }
  lift_ = 0;
  liftVelocity_ = 0;
}

void MyScroll::Empty(Line& l) {
  l.obj.Reset();
  l.rct.Reset();
  l.row = 0;
}

std::vector<std::string> MyScroll::Texts() const {
  std::vector<const Line*> present;
  for (const Line& l : line)
    if (l.obj) present.push_back(&l);
  std::stable_sort(present.begin(), present.end(),
                   [](const Line* a, const Line* b) { return a->row < b->row; });
  std::vector<std::string> out;
  for (const Line* l : present) {
    const auto* txt = l->obj->GetComponentInChildren<oil::Text>(true);
    out.push_back(txt ? txt->text : "");
  }
  return out;
}

void MyScroll::Update() {
  float dt = oil::Time::deltaTime;
  if (autoScroll) {
    countScroll += dt;
    if (countScroll >= scrollTerm) ScrollLine();
  }
  lift_ = oil::Mathf::SmoothDamp(lift_, 0.0f, liftVelocity_, smoothTime, maxSpeed, dt);
  PlaceLines();
}

void MyScroll::PlaceLines() {
  float boxHeight = cmpRct ? cmpRct->rect().height : 0;
  for (Line& l : line)
    if (l.obj && l.rct) MoveLine(l, boxHeight);
}

void MyScroll::MoveLine(Line& l, float boxHeight) {
  float slots = static_cast<float>(line.size());
  // Each line stands in its own row, all rows on one moving offset: lines never overlap.
  oil::Vector2 p{0, rowHeight_ * (slots - static_cast<float>(l.row) - 2) - lift_};
  l.rct->SetAnchoredPosition(p);
  if (p.y > boxHeight) {
    oil::Destroy(l.obj);
    Empty(l);
    return;
  }
  // In a box 100 high with rows of 20, a line at y = 90 is squashed to 10 / 20 = 0.5.
  if (p.y > boxHeight - rowHeight_ && rowHeight_ > 0)
    l.rct->SetLocalScale({1, std::max(0.0f, boxHeight - p.y) / rowHeight_, 1});
}
