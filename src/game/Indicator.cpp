/*
 * Steps a raw image through its frames and pulses its scale, both driven by the frame time. Awake
 * finds the image, fixes the cycle length and hangs the marker under the interface canvas. SetUp
 * stores a viewport point and a relative width, which Place turns into a position and pixels,
 * again whenever Update learns of a screen change.
 */
#include "game/Indicator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/device/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "util/Mathm.h"
#include "util/MyObject.h"

void Indicator::Describe(oil::TypeBuilder<Indicator>& t) {
  t.Field("texture", &Indicator::texture).Field("termChange", &Indicator::termChange);
}
OIL_REGISTER_COMPONENT(Indicator)

void Indicator::Awake() {
  cmpRaw = gameObject().GetComponent<oil::RawImage>();
  // Four frames of 0.25 s give a cycle of 1 s. With no frames it is 0, and Update then skips the
  // frames but still pulses.
  maxRepeat = termChange * static_cast<float>(texture.size());
  if (!cmpRaw || maxRepeat <= 0)
    oil::Log::Error("Indicator on " + gameObject().name +
                    ": needs a raw image, frames and a positive termChange");
  oil::GameObject* gui = MyObject::FindOrLog("CanvasGUI");
  if (!gui) return;
  canGUI = gui->GetComponent<oil::Canvas>();
  transform().SetParent(&gui->transform(), false);
}

void Indicator::SetUp(oil::Vector2 pos, float wid) {
  at_ = pos;
  width_ = wid;
  Place();
  count = 0;
  SetActive(false);
}

void Indicator::Place() {
  screenFollow_.Reset();
  oil::Vector2 gui = Mathm::GetNewGuiPos(at_);
  transform().SetLocalPosition({gui.x, gui.y, 0});
  // Height follows the screen width too, so the marker stays square.
  float side = static_cast<float>(oil::Screen::width) * width_;
  if (auto* rect = dynamic_cast<oil::RectTransform*>(&transform()))
    rect->SetSizeDelta({side, side});
}

void Indicator::SetActive(bool flg) {
  gameObject().SetActive(flg);
  SetEnabled(flg);
}

void Indicator::Update() {
  if (screenFollow_.Take()) Place();
  float dt = oil::Time::deltaTime;
  if (cmpRaw && maxRepeat > 0) {
    count += dt;
    // With four frames of 0.25 s, a count of 1.6 wraps to 0.6 and picks frame 2.
    float t = oil::Mathf::Repeat(count, maxRepeat);
    int last = static_cast<int>(texture.size()) - 1;
    int i = std::min(static_cast<int>(t / termChange), last);  // t may reach maxRepeat itself
    cmpRaw->texture = texture[static_cast<size_t>(i)];
    nowPattrern = i;
    cmpRaw->SetEnabled(true);
  }
  float pulse = 1 + 0.05f * std::cos(3 * sclCount);
  transform().SetLocalScale({pulse, pulse, 1});
  sclCount += dt;
}
