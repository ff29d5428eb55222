// How a canvas lives: fades in both styles, presses collected once, the back key as
// "#Escape", the screen-cancel delay, showing and hiding at once, panel transforms and
// effects, and a language change.
#include <gtest/gtest.h>

#include "platform/device/BackKey.h"
#include "platform/io/SettingsStore.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "widgets/CanvasTestWorld.h"

namespace oil::test {
namespace {

// Every test starts with a freshly set up two-button canvas at the very beginning of its fade-in:
// SetUp runs no frame. Tests that need a canvas taking input call ToInput first.
class CanvasLifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas = world.Make("Menu/MyDialog");
    // A fatal failure in SetUp makes gtest skip the test body, so the tests can use the pointer
    // without checking it.
    ASSERT_NE(canvas, nullptr);
    // Outside dialog mode an answer leaves the canvas open, which lets one test collect several
    // presses. Tests about dialog behaviour switch the mode back on.
    canvas->dialogMode = false;
    canvas->Setup("QuitMenu", {"{Yes", "{No(120)|"});
  }
  float GroupAlpha() const { return canvas->panel()->GetComponent<CanvasGroup>()->alpha; }
  float BackdropAlpha() const {
    return CanvasTestWorld::Find(*canvas, "FadePanel")->GetComponent<Image>()->color.a;
  }
  // The x axis stands for the whole scale.
  float PanelScale() const { return canvas->panel()->transform().localScale().x; }
  // Runs exactly the fade-in term. The assertion leaves just this helper when it fails; the
  // calling test carries on.
  void ToInput() {
    world.RunFor(canvas->termFadeIn);
    ASSERT_EQ(canvas->mode, MyCanvas::MODE::INPUT);
  }

  CanvasTestWorld world;
  MyCanvas* canvas = nullptr;
};

TEST_F(CanvasLifecycleTest, ZoomFadeInShrinksToFullSizeOverHalfASecond) {
  world.RunFrames(15);  // a quarter of a second
  EXPECT_EQ(canvas->mode, MyCanvas::MODE::FADE_IN);
  EXPECT_NEAR(GroupAlpha(), 0.5f, 0.01f);
  // The backdrop reaches an alpha of 0.5 when fully shown, so half-way it has half of that, while
  // the panel's group goes to 1.
  EXPECT_NEAR(BackdropAlpha(), 0.25f, 0.01f);
  EXPECT_NEAR(PanelScale(), 1.1f, 0.01f);  // half-way on the eased curve from 1.2 to 1
  world.RunFrames(15);
  EXPECT_EQ(canvas->mode, MyCanvas::MODE::INPUT);
  EXPECT_FLOAT_EQ(GroupAlpha(), 1);
  EXPECT_FLOAT_EQ(BackdropAlpha(), 0.5f);
  EXPECT_FLOAT_EQ(PanelScale(), 1);
}

TEST_F(CanvasLifecycleTest, PopupFadeOvershootsAndEndsAtFullSize) {
  canvas->fadeEffect = MyCanvas::FADE_EFFECT::POPUP;
  // No frame has run since Setup, so this fade starts from zero in the new style.
  canvas->FadeIn();
  world.RunFrames(1);  // one frame in: sin(70 / 30 + 40 degrees) + (1 - sin 110 degrees)
  EXPECT_NEAR(PanelScale(), 0.7338f, 0.001f);
  float highest = 0;
  while (canvas->mode == MyCanvas::MODE::FADE_IN) {
    world.RunFrames(1);
    highest = std::max(highest, PanelScale());
  }
  // The angle runs from 40 to 110 degrees. The sine peaks at 90 degrees, giving 1 + 0.0603, and at
  // 110 degrees the added part cancels out to exactly 1.
  EXPECT_NEAR(highest, 1.06f, 0.005f);
  EXPECT_NEAR(PanelScale(), 1, 1e-5f);
  EXPECT_FLOAT_EQ(GroupAlpha(), 1);
}

// The fade-out mirrors the zoom fade-in: the scale goes from 1 to 1.2 and alpha from 1 to 0, so
// both are half-way after 15 of 30 frames. Without withDestroy the object survives, inactive, and
// can still be read.
TEST_F(CanvasLifecycleTest, FadeOutGrowsFadesAndHides) {
  ToInput();
  canvas->FadeOut();
  world.RunFrames(15);
  EXPECT_NEAR(PanelScale(), 1.1f, 0.01f);
  EXPECT_NEAR(GroupAlpha(), 0.5f, 0.01f);
  world.RunFor(0.25f);
  EXPECT_EQ(canvas->mode, MyCanvas::MODE::STANDBY);
  EXPECT_FALSE(canvas->gameObject().activeSelf());
  EXPECT_EQ(GroupAlpha(), 0);
}

TEST_F(CanvasLifecycleTest, WithDestroyTheCanvasGoesAtTheEndOfItsFadeOut) {
  // The Ref turns false once the canvas is destroyed. The fixture's raw pointer cannot tell, so it
  // must not be used after the fade-out.
  Ref<MyCanvas> kept = canvas;
  canvas->withDestroy = true;
  ToInput();
  canvas->FadeOut();
  world.RunFor(canvas->termFadeOut);
  EXPECT_FALSE(kept);
}

// A press made too early is dropped, not kept for later. Collecting a press also clears it, so a
// second call in the same frame returns an empty string.
TEST_F(CanvasLifecycleTest, APressIsReportedOnceAndOnlyWhileTakingInput) {
  CanvasTestWorld::Press(*canvas, 1);  // still fading in
  EXPECT_EQ(canvas->GetPushButton(), "");
  ToInput();
  CanvasTestWorld::Press(*canvas, 1);
  EXPECT_EQ(canvas->GetPushButton(), "1");
  EXPECT_EQ(canvas->GetPushButton(), "");
}

TEST_F(CanvasLifecycleTest, BackHomeAndMenuKeysReadAsEscapeUnlessADialogIsOpen) {
  ToInput();
  for (KeyCode key : {KeyCode::Escape, KeyCode::Home, KeyCode::Menu}) {
    // Starts a new input frame, so that the key counts as having gone down in this one.
    Input::BeginFrame();
    Input::KeyDown(key);
    // A flag shared by all canvases; it has to be false again before the next check and when the
    // test ends. Looking while it is set does not use up the key, which is still read as "#Escape"
    // afterwards.
    MUI::IsDialog = true;
    EXPECT_EQ(canvas->GetPushButton(), "") << "a dialog takes the key";
    MUI::IsDialog = false;
    EXPECT_EQ(canvas->GetPushButton(), "#Escape");
    // The key is still down in this frame, so both answers are available and the press must win.
    canvas->OnCLick("0");
    EXPECT_EQ(canvas->GetPushButton(), "0") << "a pending press comes first";
    Input::KeyUp(key);
  }
  Input::BeginFrame();
  EXPECT_EQ(canvas->GetPushButton(), "") << "no key went down this frame";
}

// BackKey offers the key to the overlay's handler first. Route has to run between the key press
// and GetPushButton, because it is what takes the key away from the canvas.
TEST_F(CanvasLifecycleTest, AModalLayerThatTakesTheBackKeyLeavesNoEscape) {
  ToInput();
  GameObject* overlay = world.scene().CreateObject("Overlay");
  bool closed = false;
  BackKey::Push(*overlay, [&] { closed = true; });
  Input::BeginFrame();
  Input::KeyDown(KeyCode::Escape);
  BackKey::Route();
  EXPECT_TRUE(closed);
  EXPECT_EQ(canvas->GetPushButton(), "");
  // The handler refers to the local variable closed, so it must be gone before this function
  // returns.
  BackKey::Remove(*overlay);
}

// The count starts when input does, not when the canvas appears. After 1.4 s a click on the
// backdrop still gives nothing; 0.1 s later the count equals the delay and the same click is
// reported.
TEST_F(CanvasLifecycleTest, ScreenCancelIsHeldBackForTheDelayAfterInputStarts) {
  canvas->dialogMode = true;
  ToInput();
  // The backdrop that dims the screen is also a button, and its click is what cancels.
  auto* backdrop = CanvasTestWorld::Find(*canvas, "FadePanel")->GetComponent<Button>();
  world.RunFor(1.4f);
  backdrop->onClick.Invoke();
  EXPECT_EQ(canvas->GetPushButton(), "");
  world.RunFor(0.1f);
  EXPECT_FLOAT_EQ(canvas->cancelCount(), MyCanvas::SCREEN_CANCEL_DELAY);
  backdrop->onClick.Invoke();
  EXPECT_EQ(canvas->GetPushButton(), "ScreenCancel");
}

// No frame runs between the press and the checks: the fade-out begins at once, and the touch lock
// still holds its full value, the length of that fade.
TEST_F(CanvasLifecycleTest, ADialogFadesOutOnItsAnswerAndLocksGameTouches) {
  canvas->dialogMode = true;
  ToInput();
  CanvasTestWorld::Press(*canvas, 0);
  EXPECT_EQ(canvas->GetPushButton(), "0");
  EXPECT_EQ(canvas->mode, MyCanvas::MODE::FADE_OUT);
  EXPECT_FLOAT_EQ(Game::touchLock, canvas->termFadeOut);
}

TEST_F(CanvasLifecycleTest, DisplayAndDisableActOnTheNextFrame) {
  ToInput();
  canvas->Disable();
  world.RunFrames(1);
  EXPECT_EQ(canvas->mode, MyCanvas::MODE::STANDBY);
  EXPECT_FALSE(canvas->gameObject().activeSelf());
  // Works on an inactive canvas and skips the fade: one frame later it takes input at full alpha
  // and size.
  canvas->Display();
  world.RunFrames(1);
  EXPECT_EQ(canvas->mode, MyCanvas::MODE::INPUT);
  EXPECT_FLOAT_EQ(GroupAlpha(), 1);
  EXPECT_FLOAT_EQ(PanelScale(), 1);
}

TEST_F(CanvasLifecycleTest, DisableInStandbyOnlyDeactivates) {
  ToInput();
  canvas->Disable();
  world.RunFrames(1);
  // Activated by hand, the canvas is visible while its mode is still STANDBY. Disable then has
  // nothing to wind down and hides it at once, without waiting for a frame.
  canvas->gameObject().SetActive(true);
  canvas->Disable();
  EXPECT_FALSE(canvas->gameObject().activeSelf());
  EXPECT_EQ(canvas->mode, MyCanvas::MODE::STANDBY);
}

TEST_F(CanvasLifecycleTest, MenuUpdateSplitsANumberAfterAColonAndFallsBack) {
  ToInput();
  // Starts at a value that none of the calls gives, so each write to it can be seen.
  int32_t pul = -1;
  canvas->OnCLick("Item:3");
  EXPECT_EQ(canvas->MenuUpdate(pul), "Item");
  EXPECT_EQ(pul, 3);
  canvas->OnCLick("Plain");
  EXPECT_EQ(canvas->MenuUpdate(pul), "Plain");
  // Without a colon the number is set to 0, not left at the 3 from before.
  EXPECT_EQ(pul, 0);
  // No press is waiting, so the given fallback is returned; without one the result is empty.
  EXPECT_EQ(canvas->MenuUpdate("Fallback", nullptr, false), "Fallback");
  EXPECT_EQ(canvas->MenuUpdate(), "");
}

TEST_F(CanvasLifecycleTest, MoveAndRotateRunOnTheFadeClock) {
  ToInput();
  canvas->Move({100, 0, 0}, 1);
  canvas->Rotate({0, 0, -20}, 1);  // the shorter way from 0 to 340
  world.RunFrames(30);
  // Thirty frames are half of the one-second term: 50 of 100 units, and 10 of 20 degrees. Turning
  // the long way round would be at 170 degrees here.
  EXPECT_NEAR(canvas->panel()->transform().localPosition().x, 50, 1);
  EXPECT_NEAR(canvas->panel()->transform().localEulerAngles().z, -10, 0.5f);
  // Seventy frames in all, past the end of the term, so the panel must have stopped at its target.
  world.RunFrames(40);
  EXPECT_NEAR(canvas->panel()->transform().localPosition().x, 100, 2);
}

TEST_F(CanvasLifecycleTest, SwellBreathesByOnePercent) {
  ToInput();
  canvas->effect = MyCanvas::EFFECT::SWELL;
  // Both start outside the possible range, so the first frame replaces them.
  float lowest = 2, highest = 0;
  for (int i = 0; i < 150; ++i) {
    world.RunFrames(1);
    lowest = std::min(lowest, PanelScale());
    highest = std::max(highest, PanelScale());
  }
  EXPECT_NEAR(lowest, 0.99f, 0.001f);
  EXPECT_NEAR(highest, 1.01f, 0.001f);
}

// Loading another language leaves a canvas as it is; FadeIn looks the texts up again. They are
// already translated when the call returns, as no frame runs before the checks.
TEST_F(CanvasLifecycleTest, ALanguageChangeTranslatesTextsAndLabelsAtTheNextFadeIn) {
  ToInput();
  Text* message = CanvasTestWorld::Find(*canvas, "TextMessage")->GetComponent<Text>();
  Text* yes = CanvasTestWorld::BuiltButton(*canvas, 0)
                  ->transform()
                  .Find("Text")
                  ->gameObject()
                  .GetComponent<Text>();
  EXPECT_EQ(message->text, "Quit Oilpool?");
  SettingsStore::SetString("Language", "Japanese");
  Localize::LoadLanguageFile(true);
  canvas->Disable();
  world.RunFrames(1);
  EXPECT_EQ(yes->text, "Yes") << "nothing changes before the canvas shows again";
  canvas->FadeIn();
  EXPECT_EQ(message->text, "オイルプールを終了しますか？");
  EXPECT_EQ(yes->text, "はい");
  // Goes back to English, which shows that a translated canvas can be translated again and leaves
  // the stored language as the test found it.
  SettingsStore::SetString("Language", "English");
  Localize::LoadLanguageFile(true);
  canvas->FadeIn();
  EXPECT_EQ(yes->text, "Yes");
  EXPECT_EQ(message->text, "Quit Oilpool?");
}

}  // namespace
}  // namespace oil::test
