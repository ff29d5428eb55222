#pragma once
// A sequencer of timed actions (fades, moves, zooms, sounds) on one interface picture, made
// from the template "PreFab/Signboard/Signboard".
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"

class Signboard : public oil::Behaviour {
 public:
  // Empties the queue and hides the picture.
  void Init();
};
