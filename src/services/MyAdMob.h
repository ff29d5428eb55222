#pragma once
// The advert service on the scene object "Ads".
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"

class MyAdMob : public oil::Behaviour {
 public:
  void Hide();
};
