#pragma once
// A headless world for the canvas, button and dialog tests: the English texts loaded, the
// process-wide interface state back at its start values, and helpers to make the real
// dialog template, step time and press built buttons.
#include <cstdio>
#include <string>

#include "game/Game.h"
#include "platform/core/Time.h"
#include "platform/device/Input.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Instantiate.h"
#include "platform/ui/Button.h"
#include "presentation/MUI.h"
#include "services/Localize.h"
#include "services/Music.h"
#include "services/Sound.h"
#include "support/TestWorld.h"
#include "util/MyObject.h"
#include "widgets/MyCanvas.h"

namespace oil::test {

class CanvasTestWorld : public TestWorld {
 public:
  explicit CanvasTestWorld(TestWorldOptions options = {}) : TestWorld(options) {
    MUI::IsDialog = false;
    MUI::scrDialog.Reset();
    MUI::dialogKey.clear();
    MUI::dialogsBeneath.clear();
    Game::touchLock = 0;
    Sound::Mute(false);
    Music::Mute(false);
    Input::Reset();
    Localize::LoadLanguageFile(true);
  }
  ~CanvasTestWorld() { Input::Reset(); }

  // A fresh instance of a menu template, e.g. "Menu/MyDialog".
  MyCanvas* Make(const std::string& menu) {
    auto pf = Assets::Load<Template>(menu);
    EXPECT_TRUE(pf.ok()) << pf.error();
    if (!pf) return nullptr;
    auto made = Instantiate(*pf.value());
    EXPECT_TRUE(made.ok()) << made.error();
    return made ? made.value()->GetComponent<MyCanvas>() : nullptr;
  }

  // Frames of the fixed step (1/60 s) covering at least `seconds`.
  void RunFor(float seconds) { RunFrames(static_cast<int>(seconds * 60.0f) + 1); }

  static std::string Name(const char* prefix, int n) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%02d", n);
    return prefix + std::string(digits);
  }
  static GameObject* Find(const MyCanvas& canvas, const std::string& name) {
    return MyObject::GetChildFromAll(canvas.gameObject(), name);
  }
  static GameObject* BuiltButton(const MyCanvas& canvas, int n) {
    return Find(canvas, Name("Button_", n));
  }
  // A click on the n-th built button, as the interface delivers it.
  static void Press(const MyCanvas& canvas, int n) {
    GameObject* b = BuiltButton(canvas, n);
    ASSERT_NE(b, nullptr) << "no built button " << n;
    b->GetComponent<Button>()->onClick.Invoke();
  }
};

}  // namespace oil::test
