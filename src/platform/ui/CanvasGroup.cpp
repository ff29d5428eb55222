/*
 * Combines the groups on an element with the effect from above: alphas multiply and the two flags
 * are ANDed.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/scene/GameObject.h"

namespace oil {

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& t) {
  t.Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}
OIL_REGISTER_COMPONENT(CanvasGroup)

CanvasGroup::Effect CanvasGroup::Below(const GameObject& element, Effect parent) {
  auto groups = element.GetComponents<CanvasGroup>();
  // Resetting in a separate pass keeps the result independent of group order; in one pass a late
  // reset would discard groups already combined.
  for (CanvasGroup* g : groups)
    if (g->isActiveAndEnabled() && g->ignoreParentGroups) parent = Effect{};
  for (CanvasGroup* g : groups) {
    if (!g->isActiveAndEnabled()) continue;
    parent.alpha *= g->alpha;
    parent.interactable = parent.interactable && g->interactable;
    parent.blocksRaycasts = parent.blocksRaycasts && g->blocksRaycasts;
  }
  return parent;
}

CanvasGroup::Effect CanvasGroup::On(const GameObject& element) {
  Transform* parent = element.transform().parent();
  // Recurses to the root first, so 0.5 under 0.5 gives 0.25.
  return Below(element, parent ? On(parent->gameObject()) : Effect{});
}

}  // namespace oil
