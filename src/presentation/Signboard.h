#pragma once
// A sequencer of timed actions (fades, moves, zooms, sounds) on one interface picture, made
// from the template "PreFab/Signboard/Signboard". The action queue and its playback come with
// the signboard module; what exists so far is what the game controller's start-up calls.
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"

class Signboard : public oil::Behaviour {
 public:
  // Empties the queue and hides the picture.
  void Init();
};
