// The built-in buttons: switches and their stored keys, following mutes and sign-in,
// unfolding, springs, blinks, pulldowns, "other" buttons and the settings reset.
#include <gtest/gtest.h>

#include "platform/io/SettingsStore.h"
#include "platform/standins/GameService.h"
#include "platform/ui/Image.h"
#include "services/MySys.h"
#include "widgets/CanvasTestWorld.h"

namespace oil::test {
namespace {

// Builds the JSON of one button. Its click calls OnCLick on its own MyButton, found by the path
// "Panel/" plus the name, so the button must sit directly under Panel. The image starts with the
// `on` sprite whatever isOn says, and FadeTerm is 0.5 s for all of them.
std::string ButtonJson(const std::string& name, const std::string& type,
                       const std::string& position, bool toggle, bool isOn, const std::string& on,
                       const std::string& off, const std::string& children = "") {
  return R"({"name": ")" + name + R"(", "rect": {"sizeDelta": [64, 64]},
    "components": [{"type": "Image", "sprite": ")" +
         on + R"("},
      {"type": "Button", "onClick": [{"target": "Panel/)" +
         name + R"(", "component": "MyButton",
                                      "method": "OnCLick", "argument": ")" +
         name + R"("}]},
      {"type": "MyButton", "buttonType": ")" +
         type + R"(", "position": ")" + position + R"(",
       "toggle": )" +
         (toggle ? "true" : "false") + R"(, "isOn": )" + (isOn ? "true" : "false") + R"(,
       "spriteOn": ")" +
         on + R"(", "spriteOff": ")" + off + R"(", "FadeTerm": 0.5}]
    )" + (children.empty() ? "" : R"(, "children": [)" + children + "]") +
         "}";
}

// Shared by the template and the tests that compare the shown image with these paths.
const std::string kSound = "Texture/UI/Icon/Sound", kSoundOff = "Texture/UI/Icon/SoundOff";

// One canvas with a panel holding a button of each kind under test. MuteSound, MuteMusic and
// MenuDL sit in corners and the others are FREE, a difference several tests rely on. MenuDL has
// the same sprite for on and off, so only its isOn tells the states apart.
std::string Menu() {
  // The entry nested in Pulldown; it has no click handler, as the tests only look at whether it is
  // shown and at its mode.
  std::string item = R"({"name": "Item", "rect": {}, "components": [{"type": "Image"},
      {"type": "Button"}, {"type": "MyButton", "buttonType": "OTHER"}]})";
  return R"({"name": "Menu", "rect": {}, "components": [{"type": "Canvas"}, {"type": "MyCanvas"}],
    "children": [{"name": "Panel", "rect": {}, "components": [{"type": "CanvasGroup"}], "children": [)" +
         ButtonJson("MuteSound", "MUTE_SOUND", "CORNER_UL", true, true, kSound, kSoundOff) + "," +
         ButtonJson("MuteMusic", "MUTE_MUSIC", "CORNER_UR", true, true, "Texture/UI/Icon/Music",
                    "Texture/UI/Icon/MusicOff") +
         "," +
         ButtonJson("MenuDL", "OTHER", "CORNER_DL", true, false, "Texture/UI/Icon/Menu",
                    "Texture/UI/Icon/Menu") +
         "," +
         ButtonJson("Help", "OTHER", "FREE", false, false, "Texture/UI/Icon/Help",
                    "Texture/UI/Icon/Help") +
         "," +
         ButtonJson("InitSave", "INIT_SAVE", "FREE", false, false, "Texture/UI/Button",
                    "Texture/UI/Button") +
         "," +
         ButtonJson("GooglePlus", "GOOGLE_PLUS", "FREE", true, false, "Texture/UI/Icon/Play",
                    "Texture/UI/Icon/Pause") +
         "," +
         ButtonJson("LeaderBoard", "LEADERBOARD", "FREE", false, false, "Texture/UI/Icon/Ranking",
                    "Texture/UI/Icon/Ranking") +
         "," +
         ButtonJson("Pulldown", "PULLDOWN", "FREE", true, false, "Texture/UI/Icon/Menu",
                    "Texture/UI/Icon/Menu", item) +
         "]}]}";
}

// Builds the menu anew for each test and starts its fade-in, so a test body begins with buttons
// that are still unfolding. Tests that press buttons call ToInput first.
class ButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto pf = Template::FromJson(Json::parse(Menu()), "button-test.json");
    // A fatal failure here makes the test framework skip the test body, so `canvas` is not used
    // while null.
    ASSERT_TRUE(pf.ok()) << pf.error();
    auto made = Instantiate(*pf.value());
    ASSERT_TRUE(made.ok()) << made.error();
    canvas = made.value()->GetComponent<MyCanvas>();
    canvas->FadeIn();
  }
  MyButton* B(const std::string& name) {
    return CanvasTestWorld::Find(*canvas, name)->GetComponent<MyButton>();
  }
  // Invokes the click event directly, without touch input or a check of `interactable`; refusing a
  // press is then up to the button's own code.
  void Click(const std::string& name) {
    CanvasTestWorld::Find(*canvas, name)->GetComponent<Button>()->onClick.Invoke();
  }
  // Reads the path of the texture now shown, which proves the sprite really changed and not just
  // the isOn flag.
  std::string ImagePath(const std::string& name) {
    return CanvasTestWorld::Find(*canvas, name)->GetComponent<Image>()->sprite.texture->path();
  }
  // Runs 0.5 * 60 + 1 = 31 frames, one more than the 30 that FadeTerm takes, so that the buttons
  // accept presses.
  void ToInput() { world.RunFor(0.5f); }

  // Constructed before SetUp runs, which resets the static dialog, mute and input state that
  // another test may have left behind.
  CanvasTestWorld world;
  MyCanvas* canvas = nullptr;
};

TEST_F(ButtonTest, HiddenUntilTheCanvasShowsThem) {
  // Makes a second menu, because the one from SetUp has already been told to fade in.
  auto pf = Template::FromJson(Json::parse(Menu()), "button-test.json");
  auto made = Instantiate(*pf.value());
  ASSERT_TRUE(made.ok());
  MyButton* sound = MyObject::GetChildFromAll(*made.value(), "MuteSound")->GetComponent<MyButton>();
  EXPECT_FALSE(sound->gameObject().activeSelf());
  EXPECT_EQ(sound->mode, MyButton::MODE::NOP);
  made.value()->GetComponent<MyCanvas>()->FadeIn();
  EXPECT_TRUE(sound->gameObject().activeSelf());
  EXPECT_EQ(sound->mode, MyButton::MODE::FADE_IN);
}

TEST_F(ButtonTest, TappingTheSoundSwitchMutesStoresAndShowsOff) {
  ToInput();
  Click("MuteSound");
  EXPECT_FALSE(B("MuteSound")->isOn);
  EXPECT_TRUE(Sound::mute);
  // The stored value is the mute, the opposite of isOn. The fallback is the wrong answer on
  // purpose, so a missing key fails the check; the same holds for the true further down.
  EXPECT_TRUE(MySys::Prefs_GetBool("MuteSound", false));
  EXPECT_EQ(ImagePath("MuteSound"), kSoundOff);
  EXPECT_EQ(canvas->GetPushButton(), "MuteSound");
  // Canvas and button each keep the pushed name, so reading it from the canvas did not clear it
  // here. The second read of the button is empty because the first one took the name.
  EXPECT_EQ(B("MuteSound")->GetPushButton(), "MuteSound");
  EXPECT_EQ(B("MuteSound")->GetPushButton(), "");
  Click("MuteSound");
  EXPECT_FALSE(Sound::mute);
  EXPECT_FALSE(MySys::Prefs_GetBool("MuteSound", true));
  EXPECT_EQ(ImagePath("MuteSound"), kSound);
}

TEST_F(ButtonTest, TappingTheMusicSwitchMutesAndStores) {
  ToInput();
  Click("MuteMusic");
  EXPECT_TRUE(Music::mute);
  EXPECT_TRUE(MySys::Prefs_GetBool("MuteMusic", false));
  EXPECT_EQ(ImagePath("MuteMusic"), "Texture/UI/Icon/MusicOff");
}

TEST_F(ButtonTest, SwitchesFollowAMuteMadeElsewhereOnTheNextFrame) {
  ToInput();
  // Calls the services directly, as another part of the program would, and leaves one frame for
  // the buttons to pick up the change.
  Sound::Mute(true);
  Music::Mute(true);
  world.RunFrames(1);
  EXPECT_FALSE(B("MuteSound")->isOn);
  EXPECT_FALSE(B("MuteMusic")->isOn);
  EXPECT_EQ(ImagePath("MuteSound"), kSoundOff);
  EXPECT_FALSE(SettingsStore::HasKey("MuteSound")) << "only a tap stores the choice";
}

TEST_F(ButtonTest, CornerButtonsUnfoldBothWaysAndFreeButtonsOnlyVertically) {
  // 15 frames are 0.25 s of the 0.5 s, so a scale that is unfolding stands near 0.5.
  world.RunFrames(15);  // half of FadeTerm
  Vector3 corner = B("MenuDL")->transform().localScale();
  Vector3 free = B("Help")->transform().localScale();
  EXPECT_NEAR(corner.x, 0.5f, 0.01f);
  EXPECT_NEAR(corner.y, 0.5f, 0.01f);
  EXPECT_FLOAT_EQ(free.x, 1);
  EXPECT_NEAR(free.y, 0.5f, 0.01f);
  // Completes 30 frames, exactly FadeTerm, at which point the mode must already be INPUT and the
  // scale exactly 1.
  world.RunFrames(15);
  EXPECT_EQ(B("Help")->mode, MyButton::MODE::INPUT);
  EXPECT_EQ(B("Help")->transform().localScale(), Vector3(1, 1, 1));
}

TEST_F(ButtonTest, APressWhileUnfoldingIsIgnored) {
  // Only 5 of the 30 unfolding frames have passed, so the mode is still FADE_IN.
  world.RunFrames(5);
  Click("MuteSound");
  Click("Help");
  EXPECT_TRUE(B("MuteSound")->isOn);
  EXPECT_FALSE(Sound::mute);
  // Neither the canvas nor the button may keep the name, or the ignored press would be reported
  // later.
  EXPECT_EQ(canvas->lastPushButton, "");
  EXPECT_EQ(B("Help")->GetPushButton(), "");
}

TEST_F(ButtonTest, OtherSwitchReportsItsNameWithOnAndOff) {
  ToInput();
  // MenuDL starts off, so the first press turns it on. Help is not a toggle and reports its bare
  // name, without a suffix.
  Click("MenuDL");
  EXPECT_EQ(canvas->GetPushButton(), "MenuDL_ON");
  Click("MenuDL");
  EXPECT_EQ(canvas->GetPushButton(), "MenuDL_OFF");
  Click("Help");
  EXPECT_EQ(canvas->GetPushButton(), "Help");
}

TEST_F(ButtonTest, CornerButtonsBlinkTowardsLightRedByThemselvesAndFreeOnesNever) {
  ToInput();
  float reddest = 0;
  bool helpChanged = false;
  // Watches 10 s frame by frame, since the blink comes by itself and a look at the end alone could
  // miss it.
  for (int i = 0; i < 60 * 10; ++i) {
    world.RunFrames(1);
    Color c = CanvasTestWorld::Find(*canvas, "MenuDL")->GetComponent<Image>()->color;
    // White has equal red and green, so the difference is 0 until the color leans to red.
    reddest = std::max(reddest, c.r - c.g);
    if (CanvasTestWorld::Find(*canvas, "Help")->GetComponent<Image>()->color != Color::white())
      helpChanged = true;
  }
  EXPECT_GT(reddest, 0.2f);
  EXPECT_FALSE(helpChanged);
}

TEST_F(ButtonTest, ABlinkStopsBackAtWhite) {
  ToInput();
  MyButton* help = B("Help");
  // Help is a FREE button that does not blink by itself, so the color change seen below comes from
  // this call.
  help->Blink({0, 0, 1, 1}, {0, 1, 0, 1}, 2, 100);
  world.RunFrames(30);
  EXPECT_NE(CanvasTestWorld::Find(*canvas, "Help")->GetComponent<Image>()->color, Color::white());
  help->BlinkStop();
  // Leaves 40 frames for the blink to run out; the color is then compared with a tolerance, not
  // for exact white.
  world.RunFrames(40);
  EXPECT_FALSE(help->blinking());
  Color c = CanvasTestWorld::Find(*canvas, "Help")->GetComponent<Image>()->color;
  EXPECT_NEAR(c.r, 1, 0.05f);
  EXPECT_NEAR(c.g, 1, 0.05f);
}

TEST_F(ButtonTest, SwellAndBubbleStartTheSameSpring) {
  ToInput();
  // Two FREE buttons with equal arguments, so the scales must agree on each frame if both calls
  // start the same motion.
  B("Help")->Swell({0.1f, 0.2f}, 3, 1, false);
  B("InitSave")->Bubble({0.1f, 0.2f}, 3, 1, false);
  for (int i = 0; i < 30; ++i) {  // still swinging: 20 frames of start, then dying away
    world.RunFrames(1);
    ASSERT_EQ(B("Help")->transform().localScale(), B("InitSave")->transform().localScale()) << i;
  }
  // Without this check the test would also pass if neither button moved at all.
  EXPECT_NE(B("Help")->transform().localScale(), Vector3(1, 1, 1));
}

TEST_F(ButtonTest, ACornerPressSpringsAndSettles) {
  ToInput();
  Click("MenuDL");
  EXPECT_EQ(B("MenuDL")->effect, MyButton::EFFECT::SPRING);
  // The press itself starts the spring, before a frame has run.
  EXPECT_EQ(B("MenuDL")->springPhase(), MyButton::PHASE::NORMAL);
  world.RunFrames(10);
  EXPECT_NE(B("MenuDL")->transform().localScale(), Vector3(1, 1, 1));
  // Runs 0.55 * 60 + 1 = 34 frames on top of the 10 above, enough for the effect to end.
  world.RunFor(0.55f);  // limit 1 and the final phase, at speed 4
  EXPECT_EQ(B("MenuDL")->effect, MyButton::EFFECT::NONE);
  // The scale is read one frame after the effect has become NONE, when it must be exactly 1 and
  // not merely close.
  world.RunFrames(1);
  EXPECT_EQ(B("MenuDL")->transform().localScale(), Vector3(1, 1, 1));
}

TEST_F(ButtonTest, PulldownShowsAndHidesItsItemsAndACanvasFadeOutClosesIt) {
  ToInput();
  GameObject* item = CanvasTestWorld::Find(*canvas, "Item");
  // The fade-in of the canvas showed the other buttons but not this one; an item waits for its
  // pulldown.
  EXPECT_FALSE(item->activeSelf());
  Click("Pulldown");
  EXPECT_TRUE(item->activeSelf());
  EXPECT_EQ(item->GetComponent<MyButton>()->mode, MyButton::MODE::FADE_IN);
  Click("Pulldown");
  EXPECT_FALSE(item->activeSelf());
  // Opens the list once more, so that the fade-out has something to close.
  Click("Pulldown");
  canvas->FadeOut();
  EXPECT_FALSE(B("Pulldown")->isOn);
  EXPECT_FALSE(item->activeSelf());
  EXPECT_EQ(canvas->lastPushButton, "MyPulldown");
}

TEST_F(ButtonTest, ButtonsFoldWithTheirCanvas) {
  ToInput();
  canvas->FadeOut();
  EXPECT_EQ(B("Help")->mode, MyButton::MODE::FADE_OUT);
  // 15 frames are half of FadeTerm, so the height has folded to about one half.
  world.RunFrames(15);
  EXPECT_NEAR(B("Help")->transform().localScale().y, 0.5f, 0.02f);
}

TEST_F(ButtonTest, InitSaveErasesEveryStoredKey) {
  ToInput();
  // Neither key belongs to a button of this menu, which shows that the reset goes beyond the
  // buttons' own settings.
  SettingsStore::SetInt("Level", 12);
  SettingsStore::SetString("Language", "Japanese");
  Click("InitSave");
  EXPECT_FALSE(SettingsStore::HasKey("Level"));
  EXPECT_FALSE(SettingsStore::HasKey("Language"));
}

TEST_F(ButtonTest, SignInSwitchFollowsTheGameServiceAndSignsOut) {
  ToInput();
  // The leaderboard can't be used until the player is signed in.
  EXPECT_FALSE(CanvasTestWorld::Find(*canvas, "LeaderBoard")->GetComponent<Button>()->interactable);
  GameService::SignIn();
  // Gives the sign-in a few frames to complete and the buttons a frame to follow it.
  world.RunFrames(3);
  ASSERT_TRUE(GameService::IsSignedIn());
  EXPECT_TRUE(B("GooglePlus")->isOn);
  // The state is stored under the button's name as 1 or 0, without a tap, unlike the mute
  // switches.
  EXPECT_EQ(SettingsStore::GetInt("GooglePlus"), 1);
  EXPECT_TRUE(CanvasTestWorld::Find(*canvas, "LeaderBoard")->GetComponent<Button>()->interactable);
  Click("GooglePlus");
  EXPECT_FALSE(GameService::IsSignedIn());
  // The fallback is true, so false must really have been stored by the sign-out.
  EXPECT_FALSE(MySys::Prefs_GetBool("UseSocial", true));
  EXPECT_EQ(SettingsStore::GetInt("GooglePlus"), 0);
  // The service signs out within the click, but the two buttons are checked only after the next
  // frame.
  world.RunFrames(1);
  EXPECT_FALSE(B("GooglePlus")->isOn);
  EXPECT_FALSE(CanvasTestWorld::Find(*canvas, "LeaderBoard")->GetComponent<Button>()->interactable);
}

// Uses a menu of its own, as the effect is set on the canvas. FadeTerm 0 leaves out the slow
// unfolding, so a scale other than 1 after 20 frames comes from the swelling.
TEST(ButtonEffectTest, ACanvasEffectButtonTakesTheEffectOfItsCanvas) {
  CanvasTestWorld world;
  auto pf = Template::FromJson(Json::parse(R"({"name": "Menu", "rect": {},
    "components": [{"type": "Canvas"}, {"type": "MyCanvas", "buttonEffect": "SWELL"}],
    "children": [{"name": "Help", "rect": {}, "components": [{"type": "Image"}, {"type": "Button"},
      {"type": "MyButton", "buttonType": "OTHER", "effect": "CANVAS", "FadeTerm": 0}]}]})"),
                               "effect.json");
  ASSERT_TRUE(pf.ok()) << pf.error();
  auto made = Instantiate(*pf.value());
  ASSERT_TRUE(made.ok()) << made.error();
  MyButton* help = MyObject::GetChildFromAll(*made.value(), "Help")->GetComponent<MyButton>();
  // The canvas's effect is already in place after Instantiate, before FadeIn is called.
  EXPECT_EQ(help->effect, MyButton::EFFECT::SWELL);
  made.value()->GetComponent<MyCanvas>()->FadeIn();
  world.RunFrames(20);
  EXPECT_NE(help->transform().localScale(), Vector3(1, 1, 1)) << "it swells while waiting";
}

TEST_F(ButtonTest, PushAndReleaseShowTheStateSprites) {
  ToInput();
  MyButton* menu = B("MenuDL");
  // Push and Release set the state directly, without a click.
  menu->Push();
  EXPECT_TRUE(menu->isOn);
  menu->Release();
  EXPECT_FALSE(menu->isOn);
  // MuteSound starts on and has two different sprites, so the change of image can be seen here,
  // which MenuDL could not show.
  B("MuteSound")->Release();
  EXPECT_EQ(ImagePath("MuteSound"), kSoundOff);
}

}  // namespace
}  // namespace oil::test
