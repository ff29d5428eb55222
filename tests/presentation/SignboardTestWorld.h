#pragma once
// A headless world with what a signboard lives among: the interface canvas "CanvasGUI", a
// main camera above the pool looking straight down, and "System" with the screen, sound and
// music services. Signboards come from the shipped template.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "presentation/MUI.h"
#include "presentation/Signboard.h"
#include "services/Music.h"
#include "services/Sound.h"
#include "support/TestWorld.h"

namespace oil::test {

class SignboardTestWorld : public TestWorld {
 public:
  static constexpr float kDt = 1.0f / 60.0f;

  explicit SignboardTestWorld(TestWorldOptions options = {}) : TestWorld(ResetFirst(options)) {
    GameObject* gui = scene().CreateObject("CanvasGUI", std::make_unique<RectTransform>());
    gui->AddComponent<Canvas>();
    GameObject* system = scene().CreateObject("System");
    system->AddComponent<MUI>();
    system->AddComponent<Sound>();
    system->AddComponent<Music>();
    GameObject* cam = scene().CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetLocalPosition({0, 20, 0});
    cam->transform().SetLocalEulerAngles({90, 0, 0});
    camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 8;
    MUI::planeMode = MUI::PLANE::XZ;
  }
  ~SignboardTestWorld() { MUI::planeMode = MUI::PLANE::FREE; }

  // A signboard from the template, shown at the viewport centre with an empty script.
  Signboard& MakeBoard() {
    Signboard* made = Signboard::Make();
    EXPECT_NE(made, nullptr);
    made->Init(Vector3(0.5f, 0.5f, 0));
    return *made;
  }

  // Frames for `seconds` and one more, so that the summed frame times land past the mark.
  void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / kDt)) + 1); }

  static Color ImageColor(const Signboard& board) { return board.cmpRaw->color; }
  static bool ImageOn(const Signboard& board) { return board.cmpRaw->enabled(); }

  Camera* camera = nullptr;

 private:
  static TestWorldOptions ResetFirst(TestWorldOptions options) {
    MUI::IsFade = false;
    MUI::IsFlash = false;
    MUI::flashStop = false;
    return options;
  }
};

}  // namespace oil::test
