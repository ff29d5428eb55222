/*
 * Runs a short sequence of camera fits, held in static state that Setup fills and the component's
 * Update steps through: LAUNCH, then INIT for several frames, then READY, which switches the
 * component off. Start finds the two child cameras and copies the projection to them; Update
 * copies the orthographic size every frame it runs, after the main camera may have been refitted.
 */
#include "game/ScreenFit.h"

#include "platform/scene/GameObject.h"
#include "presentation/MUI.h"

OIL_REGISTER_COMPONENT(ScreenFit)

namespace {

oil::Camera* ChildCamera(const oil::Transform& parent, const char* name) {
  oil::Transform* child = parent.Find(name);
  return child ? child->gameObject().GetComponent<oil::Camera>() : nullptr;
}

}  // namespace

void ScreenFit::Setup(oil::Vector3 posA, oil::Vector3 posB, const std::string& nam) {
  screenArea[0] = posA;
  screenArea[1] = posB;
  BgName = nam;
  mode = MODE::LAUNCH;
}

void ScreenFit::SyncChildren() {
  oil::Camera* main = oil::Camera::main();
  if (!main) return;
  for (oil::Camera* child : {cmpCamGUI.Get(), cmpCamEFF.Get()}) {
    if (!child) continue;
    child->orthographic = main->orthographic;
    child->fieldOfView = main->fieldOfView;
  }
}

void ScreenFit::SyncOrthographicSize() {
  oil::Camera* main = oil::Camera::main();
  if (!main) return;
  for (oil::Camera* child : {cmpCamGUI.Get(), cmpCamEFF.Get()})
    if (child) child->orthographicSize = main->orthographicSize;
}

void ScreenFit::Start() {
  cmpCamGUI = ChildCamera(transform(), "CameraGUI");
  cmpCamEFF = ChildCamera(transform(), "CameraEFF");
  SyncChildren();
}

void ScreenFit::Update() {
  switch (mode) {
    case MODE::READY:
      if (!BgName.empty()) MUI::BgAdjustToFullScreen(BgName);
      // The size copy after the switch still runs in this frame, so the child cameras get the
      // final fit.
      SetEnabled(false);  // this is its last frame
      break;
    case MODE::INIT:
      if (!BgName.empty()) MUI::BgAdjustToFullScreen(BgName);
      MUI::CameraAdjust(screenArea[0], screenArea[1]);
      // The count is tested before it is lowered: starting from 3, INIT runs for four frames (3,
      // 2, 1, 0) and leaves the count at -1.
      if (sceneInitCount-- <= 0) mode = MODE::READY;
      break;
    case MODE::LAUNCH:
      mode = MODE::INIT;
      MUI::CameraAdjust(screenArea[0], screenArea[1]);
      break;
    case MODE::NOP: break;
  }
  SyncOrthographicSize();
}
