#pragma once
// One alpha for an element and everything below it, multiplied with the groups above unless
// ignoreParentGroups. interactable false makes the buttons below unusable; blocksRaycasts
// false makes the elements below transparent to the pointer (they are neither hit nor hide
// what lies under them).
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"

namespace oil {

class CanvasGroup : public Behaviour {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  static void Describe(TypeBuilder<CanvasGroup>& t);

  // What the enabled groups on and above an element say, up to a group that ignores its
  // parents.
  struct Effect {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  static Effect On(const GameObject& element);
  // The effect on an element given the effect on its parent (for walks down the tree).
  static Effect Below(const GameObject& element, Effect parent);
};

}  // namespace oil
