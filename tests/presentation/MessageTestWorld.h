#pragma once
// A headless world with what telops and toasts need from the game's scene: the interface
// canvas "CanvasGUI", a main camera looking down on the pool and MUI on "System", started,
// with the shipped templates from assets/. Telop and toast state is cleared before and after.
#include <gtest/gtest.h>

#include <memory>

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "presentation/MUI.h"
#include "support/TestWorld.h"

namespace oil::test {

class MessageTestWorld : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.0f / 60.0f;

  MessageTestWorld() { Make(480, 800); }
  ~MessageTestWorld() override { MUI::TelopClose(); }

  void Make(int width, int height) {
    MUI::TelopClose();
    TestWorldOptions o;
    o.width = width;
    o.height = height;
    o.fixedDt = kDt;
    world_.reset();  // one engine at a time
    world_ = std::make_unique<TestWorld>(o);
    GameObject* gui = world_->scene().CreateObject("CanvasGUI", std::make_unique<RectTransform>());
    gui->AddComponent<Canvas>()->sortingOrder = 10;
    GameObject* cam = world_->scene().CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetLocalPosition({0, 20, 0});
    cam->transform().SetLocalEulerAngles({90, 0, 0});
    camera_ = cam->AddComponent<Camera>();
    camera_->orthographicSize = 8;
    world_->scene().CreateObject("System")->AddComponent<MUI>();
    world_->RunFrames(1);  // MUI's first frame loads the toast template
    ASSERT_TRUE(MUI::PfToast);
  }

  // One frame of the world, then the telop's step as the game controller takes it.
  void Frame() {
    world_->RunFrames(1);
    MUI::TelopUpdate();
  }

  Scene& scene() { return world_->scene(); }

  std::unique_ptr<TestWorld> world_;
  Camera* camera_ = nullptr;
};

}  // namespace oil::test
