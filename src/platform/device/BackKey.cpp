/*
 * Keeps a stack of callbacks, the latest on top, each tied to its owner's slot by a weak pointer
 * so that a layer never keeps its owner's slot alive.
 */
#include "platform/device/BackKey.h"

#include <algorithm>

#include "platform/device/Input.h"

namespace oil {

void BackKey::Push(const Object& owner, std::function<void()> onBack) {
  // Pushing an owner again replaces its callback and moves it to the top.
  Remove(owner);
  layers_.push_back({owner.slot(), std::move(onBack)});
}

void BackKey::Remove(const Object& owner) {
  std::erase_if(layers_, [&](const Layer& l) { return l.owner.lock() == owner.slot(); });
}

void BackKey::DropGone() {
  std::erase_if(layers_, [](const Layer& l) {
    auto slot = l.owner.lock();
    return !slot || !slot->object;
  });
}

bool BackKey::HasLayer() {
  DropGone();
  return !layers_.empty();
}

void BackKey::Route() {
  // HasLayer also drops layers of vanished owners, so back() below is a live one.
  if (!Input::GetKeyDown(KeyCode::Escape) || !HasLayer()) return;
  Input::ConsumeKeyDown(KeyCode::Escape);
  auto onBack = layers_.back().onBack;  // it may remove its own layer
  onBack();
}

}  // namespace oil
