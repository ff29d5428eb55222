#pragma once
// Placed on an interface panel: anchors the panel to the part of the screen the device
// declares safe (clear of notches, rounded corners and system bars), optionally leaving a
// band at the bottom for an advert banner. It fits once when created and removes itself,
// or with EnableOrientationChange keeps following turns of the device and a safe area that
// the platform reports late, and the screen settling at another size.
#include "platform/core/Rect.h"
#include "platform/device/DeviceSensors.h"
#include "platform/device/ScreenFollow.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RectTransform.h"

class SafeAreaFit : public oil::Behaviour {
 public:
  // Used when the platform reports the whole screen as safe (for trying layouts on a
  // desktop); zero means the whole screen.
  oil::Rect SafeArea;
  bool EnableOrientationChange = false;

  static void Describe(oil::TypeBuilder<SafeAreaFit>& t);

  // Anchors the panel to the safe area, raised at the bottom by bannerHeight pixels.
  void Fit(float bannerHeight);

  oil::DeviceOrientation PrevOrientation = oil::DeviceOrientation::Unknown;
  oil::Rect befSafeArea;
  float hgtBanner = 0;
  bool adjusted = true;

 protected:
  void Awake() override;
  void Update() override;

 private:
  oil::Ref<oil::RectTransform> cmpPan;
  oil::ScreenFollow screenFollow_;
};
