#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/device/Screen.h"
#include "platform/ui/Gui.h"
#include "presentation/MUI.h"

namespace {

// Draws a picture stretched over a GUI rectangle (origin top left) in a tint.
void DrawGuiTexture(const oil::Rect& rect, const oil::Texture* texture, oil::Color tint) {
  oil::Gui::color = tint;
  oil::Gui::DrawTexture(rect, texture);
}

oil::Rect WholeScreen() {
  return {0, 0, static_cast<float>(oil::Screen::width), static_cast<float>(oil::Screen::height)};
}

}  // namespace

void MUI::FadeIn(float sec, oil::Color col) { StartFade(sec, col, true); }

void MUI::FadeOut(float sec, oil::Color col) { StartFade(sec, col, false); }

void MUI::StartFade(float sec, oil::Color col, bool fadeIn) {
  fadeCount = 0;
  fadeSpeed = 1 / sec;
  fadeColor = col;
  IsFadeIn = fadeIn;
  IsFade = true;
}

void MUI::FlashStart(float spd, oil::Color col, int32_t turn) {
  flashCount = 0;
  flashSpeed = spd;
  flashColor = col;
  IsFlash = true;
  flashStop = false;
  flashTurn = turn;
}

std::optional<oil::Color> MUI::AdvanceFade(float dt) {
  if (!IsFade) return std::nullopt;
  // A zero duration gives an infinite speed (NaN with dt 0): min picks 1 either way, so
  // the fade completes on this pass.
  fadeCount = std::min(1.0f, fadeCount + dt * fadeSpeed);
  oil::Color tint = fadeColor;
  if (IsFadeIn) {
    tint.a = (1 - fadeCount) * fadeColor.a;
    if (fadeCount >= 1) IsFade = false;
  } else {
    tint.a = fadeCount * fadeColor.a;
  }
  return tint;
}

std::optional<oil::Color> MUI::AdvanceFlash(float dt) {
  if (!IsFlash) return std::nullopt;
  flashCount += dt * flashSpeed;
  if (flashCount >= 2) {
    if (flashStop) IsFlash = false;
    if (flashTurn >= 0) {
      --flashTurn;
      if (flashTurn <= 0) IsFlash = false;
    }
  }
  flashCount = std::fmod(flashCount, 2.0f);
  if (flashCount < 0) flashCount += 2;
  float alpha = flashCount <= 1 ? flashCount : 2 - flashCount;
  return oil::Color(flashColor.r, flashColor.g, flashColor.b, alpha);
}

void MUI::OnGUI() {
  // The fade is drawn first, the flash over it.
  if (auto tint = AdvanceFade(oil::Time::deltaTime))
    DrawGuiTexture(WholeScreen(), fadeTexture.get(), *tint);
  if (auto tint = AdvanceFlash(oil::Time::deltaTime))
    DrawGuiTexture(WholeScreen(), flashTexture.get(), *tint);
}
