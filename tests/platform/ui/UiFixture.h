/*
 * Builds canvases and the elements under them for the tests, each created through a scene, and
 * hands back plain pointers that the caller does not own.
 */
#pragma once
// Interface trees built in code for the interface tests.
#include <memory>
#include <string>

#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace oil::test {

inline Canvas* MakeCanvas(Scene& scene, CanvasScaleMode mode = CanvasScaleMode::ConstantPixelSize,
                          float match = 0) {
  GameObject* o = scene.CreateObject("Canvas", std::make_unique<RectTransform>());
  auto* c = o->AddComponent<Canvas>();
  c->scaleMode = mode;
  c->matchWidthOrHeight = match;
  // Comes last, so that the fit uses the scale mode and match set above.
  c->FitToScreen();
  return c;
}

// Left alone, these values centre a 100 by 100 element on its parent.
struct Placement {
  Vector2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f}, position, size{100, 100};
};

inline RectTransform* MakeElement(Transform& parent, const std::string& name,
                                  const Placement& p = {}) {
  GameObject* o = parent.gameObject().scene().CreateObject(name, std::make_unique<RectTransform>());
  auto* rt = static_cast<RectTransform*>(&o->transform());
  rt->SetParent(&parent, false);
  rt->SetAnchors(p.anchorMin, p.anchorMax);
  rt->SetPivot(p.pivot);
  rt->SetSizeDelta(p.size);
  rt->SetAnchoredPosition(p.position);
  return rt;
}

}  // namespace oil::test
