#pragma once
// Removes a finished finger-trail effect. The cursor asset carries this behaviour switched
// off; the game switches it on when the finger lifts, so the trail fades before its object goes.
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"

class Cursor : public oil::Behaviour {
 public:
  float counter = 5;  // seconds left before the object removes itself

 protected:
  void Awake() override;
  void Update() override;
};
