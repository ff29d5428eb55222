/*
 * Turns the screen size into a scale factor and lays the root canvas over the screen with it.
 * FitToScreen sizes the rectangle in canvas units and scales it back up, so that its world size
 * equals the screen's pixels; nested canvases are left alone.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/device/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace oil {

void Canvas::Describe(TypeBuilder<Canvas>& t) {
  t.Field("scaleMode", &Canvas::scaleMode)
      .Field("scaleFactor", &Canvas::constantScaleFactor)
      .Field("referenceResolution", &Canvas::referenceResolution)
      .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
      .Field("sortingOrder", &Canvas::sortingOrder);
}
OIL_REGISTER_COMPONENT(Canvas)

float Canvas::ScaleFactorFor(int screenWidth, int screenHeight) const {
  // A reference size of zero or less cannot be used in the division and logarithm below, so it
  // falls back to the constant factor.
  if (scaleMode == CanvasScaleMode::ConstantPixelSize || referenceResolution.x <= 0 ||
      referenceResolution.y <= 0)
    return constantScaleFactor > 0 ? constantScaleFactor : 1.0f;
  float logWidth = std::log2(static_cast<float>(screenWidth) / referenceResolution.x);
  float logHeight = std::log2(static_cast<float>(screenHeight) / referenceResolution.y);
  // Blending logarithms averages ratios: 960 x 800 against 480 x 800 gives 1 and 0, and a match of
  // 0.5 yields 2^0.5, about 1.41.
  return std::exp2(Mathf::LerpUnclamped(logWidth, logHeight, Mathf::Clamp01(matchWidthOrHeight)));
}

float Canvas::scaleFactor() const { return ScaleFactorFor(Screen::width, Screen::height); }

void Canvas::FitToScreen() {
  auto* rt = dynamic_cast<RectTransform*>(&transform());
  if (!rt || RootOf(gameObject()) != this) return;  // a nested canvas is laid out by its parent
  float s = scaleFactor();
  float w = static_cast<float>(Screen::width), h = static_cast<float>(Screen::height);
  rt->SetPivot({0.5f, 0.5f});
  rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt->SetSizeDelta({w / s, h / s});
  rt->SetRotation(Quaternion());
  Vector3 parentScale = rt->parent() ? rt->parent()->lossyScale() : Vector3::one();
  auto safeDiv = [](float a, float b) { return b != 0 ? a / b : a; };
  // Dividing by the parent's scale cancels it, leaving a world scale of s; a zero parent scale is
  // skipped.
  rt->SetLocalScale(
      {safeDiv(s, parentScale.x), safeDiv(s, parentScale.y), safeDiv(1, parentScale.z)});
  rt->SetPosition({w * 0.5f, h * 0.5f, 0});
}

Canvas* Canvas::RootOf(const GameObject& element) {
  Canvas* found = nullptr;
  // The walk goes on past the first canvas, so the last one found is the outermost.
  for (Transform* t = &element.transform(); t; t = t->parent())
    if (auto* c = t->gameObject().GetComponent<Canvas>()) found = c;
  return found;
}

}  // namespace oil
