#pragma once
// Fits the main camera onto a fixed world box during the first frames after Setup, keeps a
// background stretched over the view, and keeps the interface and effect cameras (children
// "CameraGUI" and "CameraEFF") matched to the main camera. Sits on the main camera.
#include <array>
#include <cstdint>
#include <string>

#include "platform/core/EnumNames.h"
#include "platform/core/Vector.h"
#include "platform/render/Camera.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

class ScreenFit : public oil::Behaviour {
 public:
  enum class MODE : int32_t { NOP = 0, LAUNCH = 1, INIT = 2, READY = 3 };

  inline static MODE mode = MODE::NOP;
  inline static std::array<oil::Vector3, 2> screenArea{};  // opposite corners of the box to fit
  inline static int32_t sceneInitCount = 3;  // fitting frames; the fit ends when it passes 0
  inline static std::string BgName;          // background object stretched over the view
  inline static oil::Ref<oil::Camera> cmpCamGUI;
  inline static oil::Ref<oil::Camera> cmpCamEFF;

  // Requests a fit of the camera onto the box between posA and posB, with `nam` the
  // background to stretch ("" for none).
  static void Setup(oil::Vector3 posA, oil::Vector3 posB, const std::string& nam);
  // The interface and effect cameras take the main camera's projection kind and field of view.
  static void SyncChildren();

 protected:
  void Start() override;
  void Update() override;

 private:
  static void SyncOrthographicSize();
};

OIL_ENUM_NAMES(ScreenFit::MODE, {"NOP", ScreenFit::MODE::NOP}, {"LAUNCH", ScreenFit::MODE::LAUNCH},
               {"INIT", ScreenFit::MODE::INIT}, {"READY", ScreenFit::MODE::READY});
