#pragma once
// A built-in button of a menu canvas: corner buttons (menu, help, quit, the maker's menu),
// the sound and music switches, share, review, leaderboard, language and pulldown buttons,
// and plain buttons that report to their canvas. It unfolds and folds with its canvas, may
// be a two-state switch with its own sprites, springs when pressed, can blink, keeps its
// switch in line with the mute and sign-in states and runs the action of its `type`. Every
// press is also left on the canvas as a string for the scene handler to poll.
//
// Stored keys: "GooglePlus" (1 signed in, 0 out), "UseSocial", "MuteSound", "MuteMusic"
// (booleans); each change is written out at once.
#include <cstdint>
#include <string>

#include "platform/core/Color.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Vector.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace oil {
class Button;
class Image;
class RectTransform;
}  // namespace oil
class MyCanvas;

class MyButton : public oil::Behaviour {
 public:
  enum class TYPE : int32_t {
    LEADERBOARD = 0,
    ACHIEVEMENTS = 1,
    GOOGLE_PLUS = 2,
    MY_ADBANNER = 3,
    MUTE_SOUND = 4,
    MUTE_MUSIC = 5,
    HELP = 6,
    SHARE = 7,
    SHARE_UNDER = 8,
    SHARE_TEXT = 9,
    REVIEW = 10,
    VIDEO = 11,
    MUTE_NOTIFICATION = 12,
    PULLDOWN = 13,
    LANGUAGE = 14,
    INIT_SAVE = 15,
    VELKARIS = 16,
    VELKARIS_HELP = 17,
    OTHER = 18,
    MAX = 19
  };
  // Anything but FREE makes a corner button.
  enum class POSITION : int32_t {
    FREE = 0,
    CORNER_UL = 1,
    CORNER_UR = 2,
    CORNER_DL = 3,
    CORNER_DR = 4
  };
  enum class MODE : int32_t { NOP = 0, FADE_IN = 1, INPUT = 2, FADE_OUT = 3 };
  enum class EFFECT : int32_t { NONE = 0, CANVAS = 1, SWELL = 2, BUBBLE = 3, SPRING = 4 };
  enum class PHASE : int32_t { START = 0, NORMAL = 1, FINAL = 2 };

  static constexpr float SWELL_SIZE = 0.025f;

  // Set per button in the canvas templates.
  TYPE type = TYPE::LEADERBOARD;
  POSITION position = POSITION::FREE;
  bool toggle = false;
  oil::Sprite spriteOn, spriteOnPress, spriteOnFocus, spriteOnDisabled;
  oil::Sprite spriteOff, spriteOffPress, spriteOffFocus, spriteOffDisabled;
  float FadeTerm = 1;  // seconds of unfolding and folding
  bool isOn = false;   // switch state; for the mute switches true means it plays
  MODE mode = MODE::NOP;
  float count = 0;  // seconds in the mode; also the clock of swell and bubble
  EFFECT effect = EFFECT::NONE;

  static void Describe(oil::TypeBuilder<MyButton>& t);

  // The press handler the templates wire to the UI button, with a fixed string each.
  void OnCLick(const std::string& mes);
  void Show();
  void ShowPulldown();
  void Hide();
  void FadeOut();
  // Shows the switch as on (or off) while the dialog it opened is up.
  void Push();
  void Release();
  void ChangeSprite(bool on);
  // The last press of this button, once.
  std::string GetPushButton();
  void Blink(oil::Color ca, oil::Color cb, float spd, float lmt);
  void BlinkStop();
  // Both start the same spring.
  void Swell(oil::Vector2 param, float spd, float lmt, bool flgRapid);
  void Bubble(oil::Vector2 param, float spd, float lmt, bool flgRapid);
  // Lets the running spring die away.
  void ScaleEffectStop();

  bool IsCorner() const { return position != POSITION::FREE; }
  bool blinking() const { return blinkEnabled; }
  PHASE springPhase() const { return sclPhase; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Create();
  void FollowSignIn();
  void FollowMutes();
  void Unfold();
  void Fold();
  void InputEffect();
  oil::Vector2 SpringStep(float dt);
  void UpdateBlink();
  void BlinkStep();
  void ScaleEffect(EFFECT eff, oil::Vector2 param, float spd, float lmt, bool flgRapid);
  void StartSpring();
  void RunAction();
  void RunSwitch();
  void SetScale(float x, float y);
  void SetInteractable(bool value);
  static bool UseSocial();
  static void WriteStore();
  MyButton* ParentButton() const;

  bool created = false;
  std::string lastPushButton;
  oil::Ref<oil::GameObject> objCan;
  oil::Ref<MyCanvas> scrCan;
  oil::Ref<oil::RectTransform> rctra;
  oil::Ref<oil::Image> scrImg;
  oil::Ref<oil::Button> scrBtn;

  float sclCount = 0, sclLimit = 0;
  PHASE sclPhase = PHASE::START;
  float sclPhaseCount = 0, sclSpeed = 0;
  oil::Vector2 sclScale;

  bool blinkEnabled = false;
  oil::Color colA, colB, colD = oil::Color::white();
  float blinkCount = 0, blinkLimit = 0;
  PHASE blinkPhase = PHASE::START;
  float blinkPhaseCount = 0, blinkSpeed = 0;
};

OIL_ENUM_NAMES(MyButton::TYPE, {"LEADERBOARD", MyButton::TYPE::LEADERBOARD},
               {"ACHIEVEMENTS", MyButton::TYPE::ACHIEVEMENTS},
               {"GOOGLE_PLUS", MyButton::TYPE::GOOGLE_PLUS},
               {"MY_ADBANNER", MyButton::TYPE::MY_ADBANNER},
               {"MUTE_SOUND", MyButton::TYPE::MUTE_SOUND},
               {"MUTE_MUSIC", MyButton::TYPE::MUTE_MUSIC}, {"HELP", MyButton::TYPE::HELP},
               {"SHARE", MyButton::TYPE::SHARE}, {"SHARE_UNDER", MyButton::TYPE::SHARE_UNDER},
               {"SHARE_TEXT", MyButton::TYPE::SHARE_TEXT}, {"REVIEW", MyButton::TYPE::REVIEW},
               {"VIDEO", MyButton::TYPE::VIDEO},
               {"MUTE_NOTIFICATION", MyButton::TYPE::MUTE_NOTIFICATION},
               {"PULLDOWN", MyButton::TYPE::PULLDOWN}, {"LANGUAGE", MyButton::TYPE::LANGUAGE},
               {"INIT_SAVE", MyButton::TYPE::INIT_SAVE}, {"VELKARIS", MyButton::TYPE::VELKARIS},
               {"VELKARIS_HELP", MyButton::TYPE::VELKARIS_HELP}, {"OTHER", MyButton::TYPE::OTHER});
OIL_ENUM_NAMES(MyButton::POSITION, {"FREE", MyButton::POSITION::FREE},
               {"CORNER_UL", MyButton::POSITION::CORNER_UL},
               {"CORNER_UR", MyButton::POSITION::CORNER_UR},
               {"CORNER_DL", MyButton::POSITION::CORNER_DL},
               {"CORNER_DR", MyButton::POSITION::CORNER_DR});
OIL_ENUM_NAMES(MyButton::MODE, {"NOP", MyButton::MODE::NOP}, {"FADE_IN", MyButton::MODE::FADE_IN},
               {"INPUT", MyButton::MODE::INPUT}, {"FADE_OUT", MyButton::MODE::FADE_OUT});
OIL_ENUM_NAMES(MyButton::EFFECT, {"NONE", MyButton::EFFECT::NONE},
               {"CANVAS", MyButton::EFFECT::CANVAS}, {"SWELL", MyButton::EFFECT::SWELL},
               {"BUBBLE", MyButton::EFFECT::BUBBLE}, {"SPRING", MyButton::EFFECT::SPRING});
