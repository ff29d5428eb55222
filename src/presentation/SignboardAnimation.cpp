// Playback of the picture itself: moves, zooms, turns, colour changes and fades, and the
// direct operations on its texture, size and scale.
#include <cmath>
#include <optional>

#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RawImage.h"
#include "presentation/MUI.h"
#include "presentation/Signboard.h"
#include "util/MyAsset.h"

namespace {

using SMOOTH_MODE = Signboard::SMOOTH_MODE;

// Progress along the curve of `mode` for t limited to [0, 1]; 0 at 0 and 1 at 1.
float Ease(SMOOTH_MODE mode, float t) {
  t = oil::Mathf::Clamp01(t);
  switch (mode) {
    case SMOOTH_MODE::LERP: return t;
    case SMOOTH_MODE::SMOOTH_STEP: return oil::Mathf::SmoothStep01(t);
    case SMOOTH_MODE::SMOOTH_STEP_REVERSE:
      // The inverse of the smooth step.
      return 0.5f - std::sin(std::asin(1 - 2 * t) / 3);
  }
  // Reached with a value outside the enum, which a cast from the script's integer column could
  // yield; progress is then linear.
  return t;
}

oil::Vector3 Ease(SMOOTH_MODE mode, oil::Vector3 fr, oil::Vector3 to, float t) {
  return fr + (to - fr) * Ease(mode, t);
}

// Euler angles as the engine reports them, each in [0, 360).
oil::Vector3 Degrees360(oil::Vector3 e) {
  // An angle of -90 becomes 270, and 360 becomes 0.
  return {oil::Mathf::Repeat(e.x, 360), oil::Mathf::Repeat(e.y, 360), oil::Mathf::Repeat(e.z, 360)};
}

}  // namespace

oil::Vector3 Signboard::Tween::Advance(float dt) {
  count += dt;
  // Tested before the division, so a term of 0 never divides, and an overshoot still lands exactly
  // on `to`. With a term of 0.5 and frames of 0.2 s, the count runs 0.2, 0.4, 0.6, and the third
  // call returns `to`.
  if (term <= count) {
    running = false;
    return to;
  }
  return Ease(mode, fr, to, count / term);
}

// The position is in canvas pixels, already converted from the viewport by AddMove. A move with a
// term replaces the one under way and starts from where the picture is now, so nothing jumps.
void Signboard::MoveTarget(oil::Vector3 pos, float trm, SMOOTH_MODE smooth) {
  if (trm == 0) transform().SetLocalPosition(pos);
  else move = {true, 0, transform().localPosition(), pos, trm, smooth};
}

// The scale is the final local scale: AddZoom has already multiplied it by defaultScale, so it
// must not be applied again here.
void Signboard::ZoomTarget(oil::Vector3 scl, float trm, SMOOTH_MODE smooth) {
  if (trm == 0) transform().SetLocalScale(scl);
  else zoom = {true, 0, transform().localScale(), scl, trm, smooth};
}

void Signboard::RotateTarget(oil::Vector3 ang, float trm, SMOOTH_MODE smooth) {
  // Plain numbers, no wrapping: from 359 to 0 turns back almost a whole turn.
  if (trm == 0) transform().SetLocalEulerAngles(ang);
  else rotate = {true, 0, Degrees360(transform().localEulerAngles()), ang, trm, smooth};
}

void Signboard::ColorChange(oil::Color col, float trm) {
  if (trm == 0) {
    SetImageColor(col);
    return;
  }
  colorFr = cmpRaw ? cmpRaw->color : oil::Color::clear();
  colorTo = col;
  colorCount = 0;
  colorTerm = trm;
  IsColor = true;
}

void Signboard::StepMove(float dt) {
  if (!move.running) return;
  transform().SetLocalPosition(move.Advance(dt));
  // The tail's base hangs under the picture but lives in world space, so it does not move along by
  // itself.
  PlaceTailBase();
}

void Signboard::StepZoom(float dt) {
  if (zoom.running) transform().SetLocalScale(zoom.Advance(dt));
}

void Signboard::StepRotate(float dt) {
  if (rotate.running) transform().SetLocalEulerAngles(rotate.Advance(dt));
}

void Signboard::Update_GUI(float dt) {
  // The colour goes first because a running fade must have the last word on the image's colour in
  // a frame.
  StepColor(dt);
  StepFade(dt);
}

void Signboard::StepColor(float dt) {
  if (!IsColor) return;
  colorCount += dt;
  if (colorTerm <= colorCount) {
    SetImageColor(colorTo);
    IsColor = false;
    return;
  }
  SetImageColor(oil::Color::Lerp(colorFr, colorTo, colorCount / colorTerm));
}

// The display time is stored at once but counted down only while no fade runs, so it starts after
// the fade-in. FadeIn(0.5, 2) therefore begins its automatic fade-out about 2.5 seconds after the
// call.
void Signboard::FadeIn(float trm, float trmDisp) {
  if (trm != 0) {
    fade.count = 0;
    fade.term = trm;
    fade.mode = FADE_MODE::MODE_FADE_IN;
    SetImageColor(oil::Color::clear());
    fade.remainTime = trmDisp;
  } else {
    SetImageColor(oil::Color::white());
    fade.remainTime = -1;
    fade.mode = FADE_MODE::MODE_NOP;
  }
  // A fade-out ends by switching the image off, and this is the line that switches it on again.
  SetImageOn(true);
}

void Signboard::FadeOut(float trm) {
  if (trm == 0) {
    SetImageColor({1, 1, 1, 0});
    SetImageOn(false);
    return;
  }
  // StepFade works the alpha out from the count alone, so the fade starts from opaque white
  // whatever colour the image has now.
  fade.count = 0;
  fade.term = trm;
  fade.mode = FADE_MODE::MODE_FADE_OUT;
}

// A running fade overwrites any colour change with white; the alpha uses the clock from
// before this frame, so a fade-in shows alpha 0 on its first frame.
void Signboard::StepFade(float dt) {
  switch (fade.mode) {
    case FADE_MODE::MODE_FADE_IN:
      // The term is not 0 here, since FadeIn handles 0 without entering this mode. With a term of
      // 1 and frames of 0.25 s the image shows alpha 0, 0.25, 0.5 and then 1: the fourth frame's
      // 0.75 is overwritten below before it can be seen.
      SetImageColor({1, 1, 1, fade.count / fade.term});
      fade.count += dt;
      if (fade.term <= fade.count) {
        SetImageColor(oil::Color::white());
        fade.mode = FADE_MODE::MODE_NOP;
      }
      break;
    case FADE_MODE::MODE_FADE_OUT:
      SetImageColor({1, 1, 1, 1 - fade.count / fade.term});
      fade.count += dt;
      if (fade.term <= fade.count) {
        SetImageColor({1, 1, 1, 0});
        fade.mode = FADE_MODE::MODE_NOP;
        SetImageOn(false);
      }
      break;
    case FADE_MODE::MODE_NOP:
      // The mark for no limit has to be checked before the subtraction. A countdown that reaches 0
      // or less is ended in the same frame, so it is not left standing at -1 by chance.
      if (fade.remainTime == -1) break;
      fade.remainTime -= dt;
      if (fade.remainTime <= 0) {
        fade.remainTime = -1;  // one automatic fade-out, not one every frame after it
        fade.count = 0;
        fade.term = 1;
        fade.mode = FADE_MODE::MODE_FADE_OUT;
      }
      break;
  }
}

void Signboard::SetImageColor(oil::Color col) {
  // Without a raw image, which Awake has logged, colour changes are dropped and the rest of the
  // script goes on.
  if (cmpRaw) cmpRaw->color = col;
}

void Signboard::SetImageOn(bool on) {
  if (cmpRaw) cmpRaw->SetEnabled(on);
}

void Signboard::SetStack() {
  basePosition = transform().position();
  baseSize = transform().localScale();
}

void Signboard::SetTexture(const std::string& textureName) {
  std::string path = "Texture/Signboard/" + textureName;
  SetTexture(MyAsset::LoadOrLog<oil::Texture>(path));
  // The object is renamed whatever the load returned.
  gameObject().name = "Signboard_" + textureName;
}

void Signboard::SetTexture(std::shared_ptr<oil::Texture> tex) {
  texture = std::move(tex);
  // The rectangle keeps its size, so a texture of another shape is stretched until SetScaleFitX or
  // SetScaleFitY is called again.
  if (cmpRaw) cmpRaw->texture = texture;
}

// The shape to keep when fitting: the image's texture, else its present rectangle.
oil::Vector2 Signboard::TextureSize() const {
  if (cmpRaw && cmpRaw->texture)
    return {static_cast<float>(cmpRaw->texture->width()),
            static_cast<float>(cmpRaw->texture->height())};
  if (cmpRaw && cmpRaw->rectTransform()) {
    oil::Vector2 size = cmpRaw->rectTransform()->sizeDelta();
    // Both sides must be positive because the fittings divide by one of them; the square below is
    // the last resort.
    if (size.x > 0 && size.y > 0) return size;
  }
  return {1, 1};
}

// The size goes into the rectangle, which leaves 1 as the base scale. Zoom entries take
// defaultScale when they are added, so fit the picture before adding them.
void Signboard::SetImageSize(oil::Vector2 size) {
  if (cmpRaw && cmpRaw->rectTransform()) cmpRaw->rectTransform()->SetSizeDelta(size);
  defaultScale = oil::Vector3::one();
  transform().SetLocalScale(defaultScale);
}

void Signboard::SetScaleFitX(float rate) {
  // Brings the old size up to date before the new one is worked out; otherwise the next frame step
  // would scale the fresh size a second time. It also has to precede the change of fitByHeight_,
  // which decides the factor used for the old size.
  CarryToPresentScreen();
  fitByHeight_ = false;
  float w = static_cast<float>(oil::Screen::width) * rate;
  oil::Vector2 tex = TextureSize();
  // On a screen 1920 wide, a rate of 0.5 and a 400 by 100 texture give 960 by 240.
  SetImageSize({w, w * tex.y / tex.x});
}

void Signboard::SetScaleFitY(float rate) {
  CarryToPresentScreen();
  fitByHeight_ = true;
  float h = static_cast<float>(oil::Screen::height) * rate;
  oil::Vector2 tex = TextureSize();
  SetImageSize({h * tex.x / tex.y, h});
}

void Signboard::SetScale(oil::Vector3 scl) {
  // The factors add up over calls: 2 and then 3 give 6 times the base. A base still at its initial
  // zero stays zero, so a fitting has to come first.
  defaultScale = oil::Vector3::Scale(defaultScale, scl);
  transform().SetLocalScale(defaultScale);
}

void Signboard::SetScaleAdjustInScreen(oil::Vector2 play) {
  if (MUI::planeMode == MUI::PLANE::FREE) return;  // the visible area is not known
  // The screen's height runs along z looking down at the pool, along y looking at x-y.
  float oil::Vector3::*up = MUI::planeMode == MUI::PLANE::XZ ? &oil::Vector3::z : &oil::Vector3::y;
  oil::Vector3 before = defaultScale, after = defaultScale;
  // Looking at x-y with a visible width of 10, a base of 20 by 10 and a play of 0.1, x becomes 9
  // and y becomes 10 * 9 / 20 = 4.5, which keeps the shape.
  if (worldRect.width <= before.x) {
    after.x = (1 - play.x) * worldRect.width;
    after.*up = before.*up * after.x / before.x;
  }
  if (worldRect.height <= before.*up) {
    after.*up = (1 - play.y) * worldRect.height;
    after.x = before.x * after.*up / before.*up;
  }
  defaultScale = after;
  transform().SetLocalScale(defaultScale);
}

void Signboard::InitScreen() {
  oil::Camera* cam = oil::Camera::main();
  // worldRect keeps its previous value in this case.
  if (!cam || MUI::planeMode == MUI::PLANE::FREE) return;
  bool lookingDown = MUI::planeMode == MUI::PLANE::XZ;
  oil::Vector3 at = cam->transform().position();
  float depth = lookingDown ? at.y : at.z;
  oil::Vector3 a = cam->ViewportToWorldPoint({0, 0, depth});
  oil::Vector3 b = cam->ViewportToWorldPoint({1, 1, depth});
  // Measured between opposite corners of the view; the absolute value allows for a world axis that
  // runs against the screen's.
  float height = lookingDown ? std::fabs(b.z - a.z) : std::fabs(b.y - a.y);
  worldRect = {a.x, a.y, std::fabs(b.x - a.x), height};
}

void Signboard::FollowScreen() { CarryOver(screenFollow_.Take()); }

void Signboard::CarryOver(std::optional<oil::Vector2> k) {
  if (!k) return;
  // Pixels count from the screen centre, so scaling each axis keeps the relative place: factors of
  // 2 and 1.5 take (100, -40) to (200, -60).
  auto carry = [&k](oil::Vector3 p) { return oil::Vector3(p.x * k->x, p.y * k->y, p.z); };
  transform().SetLocalPosition(carry(transform().localPosition()));
  move.fr = carry(move.fr);
  move.to = carry(move.to);
  // Other actions keep scales, angles or world points in batPos, and those do not depend on the
  // screen size.
  for (int i = 0; i < MAX_BATTI; ++i)
    if (batAct[i] == ACTION::MOVE) batPos[i] = carry(batPos[i]);
  basePosition = carry(basePosition);
  // The picture keeps its shape: it grows with the side of the screen it was fitted to.
  if (oil::RectTransform* rect = cmpRaw ? cmpRaw->rectTransform() : nullptr)
    rect->SetSizeDelta(rect->sizeDelta() * (fitByHeight_ ? k->y : k->x));
  PlaceTailBase();
}
