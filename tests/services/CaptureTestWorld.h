#pragma once
// A headless world of a given screen size whose frame is painted grey with red and blue
// marks, with MIO on "System" as the game's scene has it (the shipped watermark and links),
// the capture state cleared before and after.
#include <memory>

#include "platform/render/RenderDevice.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "services/MIO.h"
#include "support/TestWorld.h"

namespace oil::test {

inline const Color kGrey{0.5f, 0.5f, 0.5f, 1};

// Paints the whole frame grey and a one-pixel mark of each colour where asked.
class Painter : public Behaviour {
 public:
  Vector2 redAt{-10, -10}, blueAt{-10, -10};

 protected:
  void OnGUI() override {
    RenderDevice& d = *RenderDevice::active();
    d.DrawRect({0, 0, static_cast<float>(d.width()), static_cast<float>(d.height())}, kGrey);
    d.DrawRect({redAt.x, redAt.y, 1, 1}, Color(1, 0, 0, 1));
    d.DrawRect({blueAt.x, blueAt.y, 1, 1}, Color(0, 0, 1, 1));
  }
};

class CaptureTestWorld {
 public:
  CaptureTestWorld(int width, int height) {
    Clear();
    TestWorldOptions o;
    o.width = width;
    o.height = height;
    world = std::make_unique<TestWorld>(o);
    world->scene()
        .CreateObject("CanvasGUI", std::make_unique<RectTransform>())
        ->AddComponent<Canvas>();
    world->scene().CreateObject("System")->AddComponent<MIO>();
    painter = world->scene().CreateObject("Painter")->AddComponent<Painter>();
    world->RunFrames(1);
  }
  ~CaptureTestWorld() { Clear(); }

  static void Clear() {
    MIO::DestroyCaptureImage();
    MIO::shareText.clear();
    MIO::shareUrl.clear();
    MIO::tweetText.clear();
  }

  std::unique_ptr<TestWorld> world;
  Painter* painter = nullptr;
};

}  // namespace oil::test
