/*
 * Awake gathers the child objects and their canvas groups into two lists that share one index, and
 * Update moves that index on and sets the alpha of the picture it points at. One clock, animCount,
 * decides between fading, holding and changing.
 */
#include "widgets/AutoImageChanger.h"

#include "platform/core/Time.h"

void AutoImageChanger::Describe(oil::TypeBuilder<AutoImageChanger>& t) {
  t.Field("ChangeTerm", &AutoImageChanger::ChangeTerm)
      .Field("FadeTerm", &AutoImageChanger::FadeTerm);
}
OIL_REGISTER_COMPONENT(AutoImageChanger)

void AutoImageChanger::Awake() {
  if (oil::Transform* parent = transform().parent())
    cmpBtn = parent->gameObject().GetComponent<oil::Button>();
  for (oil::Transform* child : transform().children()) {
    oil::GameObject& o = child->gameObject();
    oil::CanvasGroup* group = o.GetComponent<oil::CanvasGroup>();
    if (!group) group = o.AddComponent<oil::CanvasGroup>();
    const bool first = objAnm.empty();
    group->alpha = first ? 1.0f : 0.0f;
    o.SetActive(first);
    objAnm.emplace_back(&o);
    canAnm.emplace_back(group);
  }
  // Starting past the fade-in lets the first picture begin at full alpha.
  animCount = FadeTerm;
}

void AutoImageChanger::Update() {
  if (objAnm.empty()) return;
  const float m = !cmpBtn || cmpBtn->IsInteractable() ? 1.0f : 0.5f;
  animCount += oil::Time::deltaTime;
  if (animCount >= ChangeTerm) {
    animCount = 0;
    // Hiding comes before showing, so a lone picture, which is both old and new, ends up active.
    if (oil::GameObject* shown = objAnm[animPat].Get()) shown->SetActive(false);
    animPat = (animPat + 1) % static_cast<int>(objAnm.size());
    if (oil::GameObject* next = objAnm[animPat].Get()) next->SetActive(true);
    if (oil::CanvasGroup* group = canAnm[animPat].Get()) group->alpha = 0;
    return;
  }
  oil::CanvasGroup* group = canAnm[animPat].Get();
  if (!group) return;
  // With terms 2 and 0.5, a clock of 1.75 gives 0.25 / 0.5, half of m.
  if (animCount >= ChangeTerm - FadeTerm) group->alpha = m * (ChangeTerm - animCount) / FadeTerm;
  else if (animCount <= FadeTerm) group->alpha = m * animCount / FadeTerm;
  else group->alpha = m;
}
