#pragma once
// What the device's motion sensors report. A desktop has none and reports Unknown; a phone
// port sets `orientation` from its sensor events.

namespace oil {

enum class DeviceOrientation {
  Unknown,
  Portrait,
  PortraitUpsideDown,
  LandscapeLeft,
  LandscapeRight,
  FaceUp,
  FaceDown,
};

class DeviceSensors {
 public:
  inline static DeviceOrientation orientation = DeviceOrientation::Unknown;
};

}  // namespace oil
