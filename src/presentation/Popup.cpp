// A popup's making and its settings: where it shows, what, for how long and with which effects.
#include "presentation/Popup.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"
#include "util/Mathm.h"
#include "util/MyAsset.h"
#include "util/MyObject.h"

OIL_REGISTER_COMPONENT(Popup)

namespace {

float ScreenW() { return static_cast<float>(oil::Screen::width); }
float ScreenH() { return static_cast<float>(oil::Screen::height); }

// Stands in for an effectParam of the wrong length: start, middle and final effect at factor 1.
const std::vector<oil::Vector2> kUnitParams{{1, 1}, {1, 1}, {1, 1}};

// Gone at once: deactivated, an object is neither drawn nor found by name in the frames it
// still exists before its destruction at the end of the frame.
void Vanish(oil::GameObject& object) {
  object.SetActive(false);
  oil::Destroy(&object);
}

}  // namespace

void Popup::Describe(oil::TypeBuilder<Popup>& t) {
  t.Field("useEdit", &Popup::useEdit)
      .Field("limitTime", &Popup::limitTime)
      .Field("holdTime", &Popup::holdTime)
      .Field("moveModeX", &Popup::moveModeX)
      .Field("moveModeY", &Popup::moveModeY)
      .Field("sizeRate", &Popup::sizeRate)
      .Field("moveDistance", &Popup::moveDistance)
      .Field("effectStart", &Popup::effectStart)
      .Field("effectMove", &Popup::effectMove)
      .Field("effectFinal", &Popup::effectFinal)
      .Field("effectParam", &Popup::effectParam)
      .Field("colA", &Popup::colA)
      .Field("colB", &Popup::colB)
      .Field("blinkSpeed", &Popup::blinkSpeed);
}

// The null from a failed GetComponent is also the result, so a caller never gets the object that
// was just removed.
Popup* Popup::Make(const std::shared_ptr<oil::Template>& source) {
  oil::GameObject* made = MyAsset::InstantiateOrLog(source);
  if (!made) return nullptr;
  auto* popup = made->GetComponent<Popup>();
  if (!popup) {
    oil::Log::Error("Popup template " + made->name + ": has no Popup");
    Vanish(*made);
  }
  return popup;
}

// Notes the template's scale, box height, font size and rims before Set changes them. Later fits
// work from these originals, so fitting again and again does not add up.
void Popup::Awake() {
  const std::string& name = gameObject().name;
  cmpTxt = gameObject().GetComponentInChildren<oil::Text>(true);
  cmpRaw = gameObject().GetComponentInChildren<oil::RawImage>(true);
  if (cmpTxt) graphic = cmpTxt.Get();
  else if (cmpRaw) graphic = cmpRaw.Get();
  else oil::Log::Error("Popup " + name + ": needs a Text or a RawImage to show");
  // Set reads entries 0 to 2 and BoxAt reads entry 1 without checking the length, so exactly three
  // must be there.
  if (effectParam.size() != 3) {
    oil::Log::Error("Popup " + name + ": effectParam needs 3 entries (start, middle, final)");
    effectParam = kUnitParams;
  }
  oil::Vector3 scale = transform().localScale();
  defaultScale = {scale.x, scale.y};
  if (auto* rect = dynamic_cast<oil::RectTransform*>(&transform()))
    designBoxHeight = rect->sizeDelta().y;
  if (cmpTxt) {
    designFontSize = cmpTxt->fontSize;
    for (oil::Shadow* rim : cmpTxt->gameObject().GetComponents<oil::Shadow>())
      designRims.push_back(rim->effectDistance);
  }
  oil::GameObject* gui = MyObject::FindOrLog("CanvasGUI");
  if (!gui) return;
  canGUI = gui->GetComponent<oil::Canvas>();
  transform().SetParent(&gui->transform(), false);
}

// The id is settled first, so a popup that yields has changed nothing else. Scale, box and
// startPos come before SetDistance and SetEffect, which build on them. On a first Set isSet_ is
// still false during those calls, so they skip their own search and the place is looked for once,
// at the end.
Popup* Popup::Set(oil::Vector2 pos, const std::string& txt, std::shared_ptr<oil::Texture> tex,
                  int32_t id, bool flgFrc) {
  if (!ClaimId(id, flgFrc)) {
    Vanish(gameObject());
    return nullptr;
  }
  // Has to precede SetEffect, which may set the scale to zero for the start effect.
  transform().SetLocalScale({defaultScale.x, defaultScale.y, 0});
  screenFollow_.Reset();
  FitBoxToScreen();
  startPos = Mathm::GetNewGuiPos(pos);
  count = 0;
  if (useEdit) {
    SetDistance(moveDistance, moveModeX, moveModeY);
    SetEffect(effectStart, effectMove, effectFinal, effectParam[0], effectParam[1], effectParam[2]);
  } else {
    // Moves for 5 - 1 = 4 seconds and then stands still for the last one.
    SetTime(5, 1);
    SetDistance({0, 0.05f}, MOVE::SMOOTH, MOVE::SMOOTH);
    SetEffect(EFFECT::INSTANT, EFFECT::NOP, EFFECT::FADE);
  }
  zOrder = 1;
  gameObject().name = id == -1 ? "Popup" : "Popup_" + std::to_string(id);
  // A null texture or an empty text leaves what the popup already shows.
  if (tex && cmpRaw) cmpRaw->texture = std::move(tex);
  if (!txt.empty() && cmpTxt) cmpTxt->text = txt;
  // FindPlace needs both: Avoid skips popups with a higher order_, and BoxAt gives nothing until
  // isSet_ is true.
  order_ = ++lastOrder_;
  isSet_ = true;
  FindPlace(true);
  // FindPlace only works out shift_; the object itself is moved here.
  transform().SetLocalPosition({startPos.x + shift_.x, startPos.y + shift_.y, 0});
  return this;
}

// The object's name is the only record of an id: 7 is held by whichever object is found as
// "Popup_7". A popup that is Set again with its own id finds itself and keeps it.
bool Popup::ClaimId(int32_t id, bool flgFrc) {
  if (id == -1) return true;
  oil::GameObject* held = oil::GameObject::Find("Popup_" + std::to_string(id));
  if (!held || held == &gameObject()) return true;
  // A popup whose life is over only waits for its last frame: it shows nothing and holds no id.
  auto* older = held->GetComponent<Popup>();
  bool spent = older && older->IsSpent();
  if (!flgFrc && !spent) return false;
  Vanish(*held);
  return true;
}

// On failure this popup is already on its way out, so Set3D returns null and the caller must drop
// its pointer.
std::optional<oil::Vector2> Popup::ViewportOf(oil::Vector3 world) {
  const oil::Camera* camera = oil::Camera::main();
  if (!camera) {
    oil::Log::Error("Popup: no main camera to place a world point");
    Vanish(gameObject());
    return std::nullopt;
  }
  oil::Vector3 v = camera->WorldToViewportPoint(world);
  return oil::Vector2(v.x, v.y);
}

Popup* Popup::Set3D(oil::Vector3 vec, const std::string& txt, int32_t id, bool flgFrc) {
  std::optional<oil::Vector2> v = ViewportOf(vec);
  return v ? Set(*v, txt, nullptr, id, flgFrc) : nullptr;
}

Popup* Popup::Set3D(oil::Vector3 vec, std::shared_ptr<oil::Texture> tex, int32_t id, bool flgFrc) {
  std::optional<oil::Vector2> v = ViewportOf(vec);
  return v ? Set(*v, "", std::move(tex), id, flgFrc) : nullptr;
}

void Popup::FitBoxToScreen() {
  auto* rect = dynamic_cast<oil::RectTransform*>(&transform());
  if (!rect || defaultScale.x == 0 || defaultScale.y == 0) return;
  // Dividing by the scale makes the box as shown the wanted share of the screen: at width 1000,
  // rate 0.2 and scale 0.5 the size is 400, which shows as 200. A zero scale has returned above.
  oil::Vector2 box{sizeRate.x * ScreenW() / defaultScale.x,
                   sizeRate.y * ScreenW() / defaultScale.y};
  rect->SetSizeDelta(box);
  if (!cmpTxt || designBoxHeight <= 0) return;
  // The text keeps its proportion to the box, so that it reads the same on every screen.
  textGrow_ = box.y / designBoxHeight;
  SizeText();
}

// Two factors meet here: textGrow_ from the screen and textFit_ from SetTextFit. A design size of
// 20 with factors 1.5 and 0.6 gives 18, and the font never drops below 1. Rims are paired with
// their design offsets by index, so both lists must keep the same order.
void Popup::SizeText() {
  if (!cmpTxt || designBoxHeight <= 0) return;
  float grow = textGrow_ * textFit_;
  cmpTxt->fontSize = std::max(1, static_cast<int>(std::lround(designFontSize * grow)));
  std::vector<oil::Shadow*> rims = cmpTxt->gameObject().GetComponents<oil::Shadow>();
  for (size_t i = 0; i < rims.size() && i < designRims.size(); ++i)
    rims[i]->effectDistance = designRims[i] * grow;
}

// The box is worked out afresh from the screen, while the path is multiplied: a start x of 100
// with k.x 1.5 becomes 150. shift_ is left as it was.
void Popup::CarryOver(std::optional<oil::Vector2> k) {
  if (!k) return;
  FitBoxToScreen();
  startPos = {startPos.x * k->x, startPos.y * k->y};
  finalPos = {finalPos.x * k->x, finalPos.y * k->y};
}

// Like SetDistance and SetEffect, it looks for a new place only while count is 0; once the popup
// is running, it just stores the values.
void Popup::SetTime(float lim, float hld) {
  limitTime = lim;
  holdTime = hld;
  if (isSet_ && count == 0) FindPlace(true);  // a shorter life needs room for less time
}

void Popup::SetDistance(oil::Vector2 vec, MOVE mx, MOVE my) {
  CarryOver(screenFollow_.TakeNow());  // the start as the end is worked out, settled or not
  moveModeX = mx;
  moveModeY = my;
  // On a screen 1080 high a vec.y of 0.05 is a travel of 54. The end is reckoned from startPos
  // without the shift, which is added to the whole path later.
  finalPos = startPos + oil::Vector2(vec.x * ScreenW(), vec.y * ScreenH());
  if (isSet_ && count == 0) FindPlace(true);  // a new path before it shows: placed anew
}

void Popup::SetEffect(EFFECT start, EFFECT move, EFFECT final, oil::Vector2 par0, oil::Vector2 par1,
                      oil::Vector2 par2) {
  effectStart = start;
  effectMove = move;
  effectFinal = final;
  effectParam = {par0, par1, par2};
  HideForStart();
  if (isSet_ && count == 0) FindPlace(true);  // the wobble sets how much room it needs
}

// Has is true when any of the bits match, so SCALE_ZERO (6) catches both ZOOM (2) and SWELL (4).
// FADE_ZOOM (18) meets both tests and starts at zero size and transparent.
void Popup::HideForStart() {
  // Until its first frame the popup shows as its start effect begins, not at full size.
  if (Has(effectStart, EFFECT::SCALE_ZERO)) transform().SetLocalScale({0, 0, 0});
  if (Has(effectStart, EFFECT::FADE)) SetAlpha(0);
}

// Adds BLINK to the middle effect and keeps its other flags: SWELL (4) becomes SWELL_BLINK (36).
// SetEffect overwrites effectMove, so a call to it after this one drops the blink unless its move
// includes BLINK.
void Popup::SetBlink(oil::Color ca, oil::Color cb, float spd) {
  blinkCount = 0;
  colA = ca;
  colB = cb;
  blinkSpeed = spd;
  effectMove =
      static_cast<EFFECT>(static_cast<int32_t>(effectMove) | static_cast<int32_t>(EFFECT::BLINK));
}

void Popup::SetScale(oil::Vector2 scale) { transform().SetLocalScale({scale.x, scale.y, 0}); }

// Changes only the alpha and keeps the colour; with neither a text nor an image there is nothing
// to set.
void Popup::SetAlpha(float alpha) {
  if (oil::Graphic* g = graphic.Get()) g->color.a = alpha;
}
