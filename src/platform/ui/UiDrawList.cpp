/*
 * Rebuilds a flat list of graphics from the scene and answers pointer queries from it. Build sizes
 * and lays out each root canvas, then Walk descends through its objects, handing group effects and
 * the clip rectangle down by value so that siblings don't affect one another. Raycast reads the
 * list as the last Build left it.
 */
#include "platform/ui/UiDrawList.h"

#include <algorithm>

#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"

namespace oil {
namespace {

Rect Intersect(Rect a, Rect b) {
  float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // Rectangles that don't overlap give a zero size, not a negative one.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

void UiDrawList::Build(Scene& scene) {
  items_.clear();
  std::vector<Canvas*> canvases = scene.FindObjectsOfType<Canvas>();
  // A nested canvas is dropped here because the walk from its root reaches its graphics; keeping
  // it would list them twice.
  std::erase_if(canvases, [](Canvas* c) {
    return !c->isActiveAndEnabled() || Canvas::RootOf(c->gameObject()) != c;
  });
  // Stable, so canvases of equal sortingOrder keep the order in which the scene returned them.
  std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder < b->sortingOrder;
  });
  for (Canvas* canvas : canvases) {
    GameObject& root = canvas->gameObject();
    canvas->FitToScreen();
    // Widths first, so that texts know their width when heights are asked for; fitted
    // heights follow from those widths.
    auto groups = root.GetComponentsInChildren<LayoutGroup>();
    for (int axis = 0; axis < 2; ++axis) {
      if (axis == 1)
        for (ContentSizeFitter* f : root.GetComponentsInChildren<ContentSizeFitter>())
          if (f->isActiveAndEnabled()) f->Fit();
      for (LayoutGroup* g : groups)
        if (g->isActiveAndEnabled()) g->SetLayout(axis);
    }
    for (Selectable* s : root.GetComponentsInChildren<Selectable>()) s->ApplyState();
    clipViews_.clear();
    for (ScrollRect* s : root.GetComponentsInChildren<ScrollRect>())
      if (s->isActiveAndEnabled() && s->viewRect()) clipViews_.push_back(s->viewRect());
    Transform* parent = root.transform().parent();
    // A root canvas may itself sit below other objects, so the walk starts with the effect of the
    // groups above it.
    Walk(root, parent ? CanvasGroup::On(parent->gameObject()) : CanvasGroup::Effect{}, false, {});
  }
}

void UiDrawList::Walk(GameObject& object, CanvasGroup::Effect effect, bool clipped, Rect clip) {
  if (!object.activeSelf()) return;
  effect = CanvasGroup::Below(object, effect);
  auto* rect = dynamic_cast<RectTransform*>(&object.transform());
  if (rect) rect->ApplyAnchoring();  // top-down: parents are placed first
  // The bounds are read after anchoring, which may move the viewport. Nested viewports narrow the
  // clip, and a viewport's own graphics are clipped too.
  if (rect && std::find(clipViews_.begin(), clipViews_.end(), rect) != clipViews_.end()) {
    Rect bounds = rect->WorldBounds();
    clip = clipped ? Intersect(clip, bounds) : bounds;
    clipped = true;
  }
  for (Graphic* g : object.GetComponents<Graphic>())
    if (g->isActiveAndEnabled())
      items_.push_back({g, effect.alpha, effect.blocksRaycasts, clipped, clip});
  for (Transform* child : object.transform().children())
    Walk(child->gameObject(), effect, clipped, clip);
}

GameObject* UiDrawList::Raycast(Vector2 p) const {
  // Backwards, since what is listed last is drawn on top.
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    if (!it->blocksRaycasts || !it->graphic->raycastTarget) continue;
    if (it->clipped && !it->clip.Contains(p)) continue;
    RectTransform* rt = it->graphic->rectTransform();
    if (rt && rt->ContainsWorldPoint(p)) return &it->graphic->gameObject();
  }
  return nullptr;
}

}  // namespace oil
