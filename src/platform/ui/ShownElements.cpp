#include "platform/ui/ShownElements.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace oil {
namespace {

Json RectJson(const Rect& r) { return Json::array({r.x, r.y, r.width, r.height}); }

RectTransform* RectOf(const GameObject& o) { return o.GetComponent<RectTransform>(); }

// A text as it is set: its lines' box on the screen, how many lines show and whether any of
// it was left out or runs past its rectangle.
Json TextJson(const Text& t) {
  Json j = {{"name", t.gameObject().name}, {"text", t.text}};
  RectTransform* rt = RectOf(t.gameObject());
  if (!rt) return j;
  Text::Setting s = t.Arranged();
  j["box"] = RectJson(rt->WorldBoundsOf(s.box));
  j["rect"] = RectJson(rt->WorldBounds());
  j["lines"] = s.lines;
  j["cut"] = s.cut;
  j["fits"] = s.fits;
  j["fontSize"] = s.fontSize;
  j["alpha"] = t.color.a * CanvasGroup::On(t.gameObject()).alpha;
  return j;
}

}  // namespace

bool IsShown(const GameObject& element) {
  if (!element.activeInHierarchy()) return false;
  // The root canvas decides; an element under no canvas is not shown, whatever its own state.
  Canvas* canvas = Canvas::RootOf(element);
  if (!canvas || !canvas->isActiveAndEnabled()) return false;
  return CanvasGroup::On(element).alpha > 0;
}

namespace {

// Of the shown elements named `name` among `found`, the one on the canvas drawn last: the
// highest sort order, and of equal ones the later canvas, as the draw list orders them.
template <class T>
const GameObject* TopmostNamed(const std::vector<T*>& found, std::string_view name) {
  const GameObject* top = nullptr;
  const Canvas* topCanvas = nullptr;
  for (T* component : found) {
    const GameObject& o = component->gameObject();
    if (o.name != name || !IsShown(o) || !RectOf(o)) continue;
    const Canvas* canvas = Canvas::RootOf(o);
    if (top && canvas == topCanvas) continue;  // the first of a canvas stands for it
    if (!top || canvas->sortingOrder >= topCanvas->sortingOrder) {
      top = &o;
      topCanvas = canvas;
    }
  }
  return top;
}

}  // namespace

std::optional<Rect> FindShownElement(const Scene& scene, std::string_view name) {
  const GameObject* found = TopmostNamed(scene.FindObjectsOfType<Selectable>(), name);
  if (!found) found = TopmostNamed(scene.FindObjectsOfType<RectTransform>(), name);
  if (!found) return std::nullopt;
  return RectOf(*found)->WorldBounds();
}

Json ShownCanvases(const Scene& scene) {
  Json canvases = Json::array();
  for (Canvas* canvas : scene.FindObjectsOfType<Canvas>()) {
    const GameObject& root = canvas->gameObject();
    if (Canvas::RootOf(root) != canvas || !IsShown(root)) continue;
    Json buttons = Json::array(), texts = Json::array();
    for (Selectable* s : root.GetComponentsInChildren<Selectable>(false)) {
      const GameObject& o = s->gameObject();
      if (!IsShown(o) || !RectOf(o)) continue;
      buttons.push_back({{"name", o.name},
                         {"rect", RectJson(RectOf(o)->WorldBounds())},
                         {"interactable", s->IsInteractable()}});
    }
    for (Text* t : root.GetComponentsInChildren<Text>(false))
      if (IsShown(t->gameObject()) && !t->text.empty()) texts.push_back(TextJson(*t));
    canvases.push_back({{"name", root.name},
                        {"sortingOrder", canvas->sortingOrder},
                        {"buttons", buttons},
                        {"texts", texts}});
  }
  return canvases;
}

}  // namespace oil
