#pragma once
// Demo behaviour of the grid stage scene (Scene/StageDemo): the stage builder has laid the
// text map; every `term` seconds the chips (tag "Chip") go and the next map of the multi-map
// store is built in their place, round and round.
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"

class StageDemo : public oil::Behaviour {
 public:
  float term = 3;
  int shownMap = -1;  // the store's map on show; -1 while the text map is

  static void Describe(oil::TypeBuilder<StageDemo>& t);

 protected:
  void Update() override;

 private:
  float count_ = 0;
};
