#pragma once
// The advert service on the scene object "Ads". Banners and full-screen adverts come with
// the advert module; the game controller so far only finds it.
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"

class MyAdMob : public oil::Behaviour {
 public:
  void Hide();
};
