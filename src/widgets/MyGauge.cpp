/*
 * Turns an integer value into two bar fills and a caption. Setup puts both bars at the value at
 * once, while Change moves the value bar immediately and starts a clock for the other, which
 * Update runs through the wait and then the move. Awake must have found the children first, as
 * each missing one is simply skipped.
 */
#include "widgets/MyGauge.h"

#include <algorithm>

#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "util/MyObject.h"
#include "util/NumberFormat.h"

void MyGauge::Describe(oil::TypeBuilder<MyGauge>& t) {
  t.Field("max", &MyGauge::max)
      .Field("value", &MyGauge::value)
      .Field("format", &MyGauge::format)
      .Field("unit", &MyGauge::unit)
      .Field("prewait", &MyGauge::prewait)
      .Field("animationTime", &MyGauge::animationTime);
}
OIL_REGISTER_COMPONENT(MyGauge)

void MyGauge::Awake() {
  if (oil::GameObject* o = MyObject::GetChildFromAll(gameObject(), "Text"))
    cmpTxt = o->GetComponent<oil::Text>();
  if (oil::GameObject* o = MyObject::GetChildFromAll(gameObject(), "ImageValue"))
    cmpImgVal = o->GetComponent<oil::Image>();
  if (oil::GameObject* o = MyObject::GetChildFromAll(gameObject(), "ImageAnime"))
    cmpImgAnm = o->GetComponent<oil::Image>();
}

// A gauge without a full value shows empty rather than dividing by zero.
float MyGauge::Fill() const {
  return max > 0 ? static_cast<float>(value) / static_cast<float>(max) : 0.0f;
}

void MyGauge::ShowCaption() {
  if (!cmpTxt) return;
  std::string number = format.empty() ? std::to_string(value) : FormatNumber(value, format);
  cmpTxt->text = unit.empty() ? number : number + " " + unit;
}

void MyGauge::Setup(int vl, int mx) {
  value = vl;
  max = mx;
  if (cmpImgVal) cmpImgVal->fillAmount = Fill();
  if (cmpImgAnm) cmpImgAnm->fillAmount = Fill();
  ShowCaption();
}

void MyGauge::Change(int val) {
  countStart = 0;
  count = 0;
  // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
  // With max 100 and value 30, Damage(-50) asks for -20 and gets 0.
  value = std::clamp(val, 0, std::max(max, 0));
  ShowCaption();
  // Starting from the fill now on screen lets a change during a move carry on without a jump.
  moveFr = cmpImgAnm ? cmpImgAnm->fillAmount : Fill();
  moveTo = Fill();
  if (cmpImgVal) cmpImgVal->fillAmount = moveTo;
}

void MyGauge::Damage(int dmg) { Change(value + dmg); }

void MyGauge::Update() {
  if (countStart < 0) return;
  if (countStart < prewait) {
    countStart += oil::Time::deltaTime;
    return;
  }
  // The move's clock stops at its own length, so a move longer than a second still arrives.
  count = std::min(std::max(animationTime, 0.0f), count + oil::Time::deltaTime);
  // An animationTime of 0 gives t = 1, so the bar arrives in the first step after the wait.
  const float t = animationTime > 0 ? count / animationTime : 1.0f;
  if (cmpImgAnm) cmpImgAnm->fillAmount = oil::Mathf::Lerp(moveFr, moveTo, t);
  if (count >= animationTime) countStart = count = -1;
}
