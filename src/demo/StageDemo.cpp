/*
 * Swaps the stage for the next stored map on a timer, and does nothing while the store is empty.
 */
#include "demo/StageDemo.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "presentation/StageConstructer.h"

void StageDemo::Describe(oil::TypeBuilder<StageDemo>& t) {
  t.Field("term", &StageDemo::term).Field("shownMap", &StageDemo::shownMap);
}
OIL_REGISTER_COMPONENT(StageDemo)

void StageDemo::Update() {
  count_ += oil::Time::deltaTime;
  if (count_ < term || StageConstructer::mapStatus.empty()) return;
  count_ = 0;
  // The old chips are collected before Build runs, so the new map's chips are not among those
  // destroyed.
  for (oil::GameObject* chip : oil::GameObject::FindGameObjectsWithTag("Chip")) oil::Destroy(chip);
  // The first step goes from -1 to map 0, and with three maps 2 wraps to 0. A map that fails to
  // build is logged and passed over at the next term.
  shownMap = (shownMap + 1) % static_cast<int>(StageConstructer::mapStatus.size());
  if (oil::Status s = StageConstructer::Build(shownMap); !s) oil::Log::Error(s.error());
}
