// A popup's place: the least shift of its path that keeps it, over the rest of its life,
// inside the screen and clear of the HUD, of signs and telops and of the popups shown before
// it. A popup whose place stops being free (a sign comes up over it) steps to the nearest
// free one. Popups drift as they live, so each rectangle to avoid is widened by how it moves
// against this popup until one of the two is gone.
#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/device/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/Popup.h"
#include "presentation/PopupSpace.h"

namespace {

constexpr float DRIFT_STEP = 0.05f;  // seconds between the looks along a path
// The sizes a popup's text may take, largest first, where the screen is too full for it.
constexpr float TEXT_FITS[] = {1, 0.85f, 0.7f, 0.6f};

// How far a moving rectangle reaches: its least and most offsets on each axis, in the
// canvas's units; widening a rectangle in screen pixels takes the pixels per unit.
struct Reach {
  oil::Vector2 low, high;
  void Add(oil::Vector2 d) {
    low = {std::min(low.x, d.x), std::min(low.y, d.y)};
    high = {std::max(high.x, d.x), std::max(high.y, d.y)};
  }
  oil::Rect Widen(const oil::Rect& r, float pixels) const {
    oil::Vector2 l = low * pixels, h = high * pixels;
    return {r.x + l.x, r.y + l.y, r.width + h.x - l.x, r.height + h.y - l.y};
  }
};

}  // namespace

oil::Vector2 Popup::PathPoint(float c) const {
  float moveTime = limitTime - holdTime;
  // No time to move in: the popup stands at its end point at once.
  float b = moveTime > 0 ? c / moveTime : 1;
  return {MovedCoordinate(moveModeX, startPos.x, finalPos.x, b),
          MovedCoordinate(moveModeY, startPos.y, finalPos.y, b)};
}

float Popup::TimeLeft() const { return std::max(0.0f, limitTime - count); }

oil::Rect Popup::ContentBox() const {
  auto* rect = dynamic_cast<const oil::RectTransform*>(&transform());
  oil::Rect box = rect ? rect->rect() : oil::Rect{};
  // A text on the popup's own object may run past the box: its lines are what shows.
  if (cmpTxt && &cmpTxt->gameObject() == &gameObject() && !cmpTxt->text.empty())
    box = cmpTxt->Arranged().box;
  return box;
}

float Popup::PixelsPerUnit() const {
  auto* parent = dynamic_cast<oil::RectTransform*>(transform().parent());
  if (!parent) return 0;
  return parent->WorldBoundsOf({0, 0, 1, 1}).width;
}

std::optional<oil::Rect> Popup::BoxAt(oil::Vector2 shift) const {
  auto* parent = dynamic_cast<oil::RectTransform*>(transform().parent());
  if (!isSet_ || !parent) return std::nullopt;
  // The middle effect's wobble makes it up to a tenth (times its parameter) larger.
  float grow = 1;
  if (Has(effectMove, EFFECT::BUBBLE) || Has(effectMove, EFFECT::SWELL))
    grow += 0.1f * std::max(std::abs(effectParam[1].x), std::abs(effectParam[1].y));
  const oil::Vector2 k{std::abs(defaultScale.x) * grow, std::abs(defaultScale.y) * grow};
  const oil::Rect& b = contentBox_;
  oil::Vector2 p = PathPoint(count) + shift;
  return parent->WorldBoundsOf({p.x + k.x * b.x, p.y + k.y * b.y, k.x * b.width, k.y * b.height});
}

oil::Vector2 Popup::Drift(float ahead) const { return PathPoint(count + ahead) - PathPoint(count); }

std::optional<oil::Rect> Popup::Footprint() const {
  std::optional<oil::Rect> box = BoxAt(shift_);
  if (!box) return std::nullopt;
  Reach reach;
  for (float t = 0; t <= TimeLeft() + DRIFT_STEP; t += DRIFT_STEP) reach.Add(Drift(t));
  return reach.Widen(*box, PixelsPerUnit());
}

std::vector<oil::Rect> Popup::Avoid() const {
  // Still things seen from this popup as it drifts: widened by its own path, backwards.
  const float pixels = PixelsPerUnit();
  Reach still;
  for (float t = 0; t <= TimeLeft() + DRIFT_STEP; t += DRIFT_STEP) still.Add(Drift(t) * -1);
  std::vector<oil::Rect> out;
  for (const oil::Rect& r : PopupSpace::KeepClear()) out.push_back(still.Widen(r, pixels));
  const oil::Scene* scene = oil::Scene::active();
  if (!scene) return out;
  for (const Popup* other : scene->FindObjectsOfType<Popup>()) {
    if (other == this || !other->isSet_ || other->order_ > order_ || other->IsSpent() ||
        !other->gameObject().activeInHierarchy())
      continue;
    std::optional<oil::Rect> box = other->BoxAt(other->shift_);
    if (!box) continue;
    Reach relative;
    float together = std::min(TimeLeft(), other->TimeLeft());
    for (float t = 0; t <= together + DRIFT_STEP; t += DRIFT_STEP)
      relative.Add(other->Drift(t) - Drift(t));
    out.push_back(relative.Widen(*box, pixels));
  }
  return out;
}

void Popup::FindPlace(bool now) {
  if (now) contentBox_ = ContentBox();
  const float unit = PixelsPerUnit();
  if (!BoxAt({0, 0}) || unit <= 0) return;
  // The whole path stays on the screen: the bounds less this popup's own drift.
  Reach own;
  for (float t = 0; t <= TimeLeft() + DRIFT_STEP; t += DRIFT_STEP) own.Add(Drift(t));
  const oil::Vector2 low = own.low * unit, high = own.high * unit;
  oil::Rect bounds = PopupSpace::Bounds(static_cast<float>(oil::Screen::width),
                                        static_cast<float>(oil::Screen::height));
  bounds = {bounds.x - low.x, bounds.y - low.y, bounds.width - (high.x - low.x),
            bounds.height - (high.y - low.y)};
  const std::vector<oil::Rect> avoid = Avoid();
  // A place that is free is kept, so that a popup does not wander.
  if (!now && PopupSpace::IsFree(*BoxAt(shift_), bounds, avoid)) return;
  // The nearest free place at the largest size that has one; it steps there at once (gliding,
  // it would pass over the popups in its way).
  for (float fit : TEXT_FITS) {
    SetTextFit(fit);
    oil::Rect base = *BoxAt({0, 0});
    oil::Vector2 move;
    if (!PopupSpace::IsFree(base, bounds, avoid))
      move = PopupSpace::NearestFreeMove(base, bounds, avoid);
    shift_ = move * (1 / unit);
    if (PopupSpace::IsFree(*BoxAt(shift_), bounds, avoid)) return;
  }
}

void Popup::SetTextFit(float fit) {
  if (fit == textFit_ || !cmpTxt) return;
  textFit_ = fit;
  SizeText();
  contentBox_ = ContentBox();
}
