#pragma once
// The interface of a scene as it stands this frame: canvases fitted to the screen and laid
// out, and their graphics in drawing order (canvases by sortingOrder, then scene order;
// inside a canvas parents before children, siblings in order) with what their canvas groups
// and scroll views say about them. The same list serves drawing and pointer hits, so that
// the pointer hits what is drawn on top.
#include <vector>

#include "platform/core/Rect.h"
#include "platform/scene/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace oil {

struct UiDrawItem {
  Graphic* graphic = nullptr;
  float alpha = 1;             // of the canvas groups above
  bool blocksRaycasts = true;  // of the canvas groups above
  bool clipped = false;
  Rect clip;  // screen pixels, when clipped (inside a scroll view)
};

class UiDrawList {
 public:
  // Fits, lays out and lists every enabled canvas of the scene.
  void Build(Scene& scene);
  const std::vector<UiDrawItem>& items() const { return items_; }
  // The topmost enabled raycast target under a screen point that is not in a group letting
  // the pointer through, or none.
  GameObject* Raycast(Vector2 screenPoint) const;

 private:
  void Walk(GameObject& object, CanvasGroup::Effect effect, bool clipped, Rect clip);

  std::vector<UiDrawItem> items_;
  std::vector<const Transform*> clipViews_;  // viewports of the scroll views being walked
};

}  // namespace oil
