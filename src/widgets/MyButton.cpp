/*
 * Links a button to its canvas, image and UI button, then runs a small state machine over mode.
 * Show starts FADE_IN, which passes on to INPUT; FadeOut starts FADE_OUT, and the end of the fold
 * or a call to Hide leads to NOP. Each Update first brings the switch in line with the sign-in and
 * mute states, then runs the step of the mode and the blink. Changes of the switch reach the
 * picture through ChangeSprite, which can also set off a corner button's spring.
 */
#include "widgets/MyButton.h"

#include "platform/core/Log.h"
#include "platform/io/SettingsStore.h"
#include "platform/standins/GameService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "services/Music.h"
#include "services/MyNotify.h"
#include "services/MySys.h"
#include "services/Sound.h"
#include "widgets/MyCanvas.h"

void MyButton::Describe(oil::TypeBuilder<MyButton>& t) {
  // "type" names the component in content, so the button type is bound as "buttonType".
  t.Field("buttonType", &MyButton::type)
      .Field("position", &MyButton::position)
      .Field("toggle", &MyButton::toggle)
      .Field("spriteOn", &MyButton::spriteOn)
      .Field("spriteOnPress", &MyButton::spriteOnPress)
      .Field("spriteOnFocus", &MyButton::spriteOnFocus)
      .Field("spriteOnDisabled", &MyButton::spriteOnDisabled)
      .Field("spriteOff", &MyButton::spriteOff)
      .Field("spriteOffPress", &MyButton::spriteOffPress)
      .Field("spriteOffFocus", &MyButton::spriteOffFocus)
      .Field("spriteOffDisabled", &MyButton::spriteOffDisabled)
      .Field("FadeTerm", &MyButton::FadeTerm)
      .Field("isOn", &MyButton::isOn)
      .Field("effect", &MyButton::effect)
      .Method("OnCLick", &MyButton::OnCLick);
}
OIL_REGISTER_COMPONENT(MyButton)

void MyButton::Awake() {
  if (!created) Create();
}

// Runs once, from Awake or from an earlier Show, and leaves the button hidden.
void MyButton::Create() {
  created = true;
  scrCan = gameObject().GetComponentInParent<MyCanvas>();
  if (scrCan) objCan = &scrCan->gameObject();
  rctra = dynamic_cast<oil::RectTransform*>(&transform());
  scrImg = gameObject().GetComponent<oil::Image>();
  scrBtn = gameObject().GetComponent<oil::Button>();
  if (toggle) ChangeSprite(isOn);
  if (effect == EFFECT::CANVAS && scrCan) effect = scrCan->buttonEffect;  // the canvas decides
  Hide();
}

void MyButton::Update() {
  FollowSignIn();
  FollowMutes();
  switch (mode) {
    case MODE::FADE_IN: Unfold(); break;
    case MODE::INPUT: InputEffect(); break;
    case MODE::FADE_OUT: Fold(); break;
    case MODE::NOP: break;
  }
  UpdateBlink();
}

void MyButton::FollowSignIn() {
  const bool signedIn = oil::GameService::IsSignedIn();
  if (type == TYPE::LEADERBOARD || type == TYPE::ACHIEVEMENTS) {
    SetInteractable(signedIn && UseSocial());
  } else if (type == TYPE::GOOGLE_PLUS) {
    SetInteractable(!oil::GameService::signingIn());
    // The setting is stored only when the service's state differs from isOn, not on every frame.
    if (signedIn != isOn) {
      isOn = signedIn;
      ChangeSprite(isOn);
      oil::SettingsStore::SetInt("GooglePlus", signedIn ? 1 : 0);
      WriteStore();
    }
  }
}

void MyButton::FollowMutes() {
  // Types without a mute state keep want equal to isOn and so change nothing.
  bool want = isOn;
  if (type == TYPE::MUTE_SOUND) want = !Sound::mute;
  else if (type == TYPE::MUTE_MUSIC) want = !Music::mute;
  else if (type == TYPE::MUTE_NOTIFICATION) want = MyNotify::notify;
  if (want == isOn) return;
  isOn = want;
  ChangeSprite(isOn);
}

// The player's choice of the game service; signing out through the switch turns it off.
bool MyButton::UseSocial() { return MySys::Prefs_GetBool("UseSocial", true); }

void MyButton::WriteStore() {
  if (oil::Status saved = oil::SettingsStore::Save(); !saved)
    oil::Log::Error("MyButton: cannot write the settings: " + saved.error());
}

void MyButton::SetInteractable(bool value) {
  if (scrBtn) scrBtn->interactable = value;
}

// Visibility.

void MyButton::Hide() {
  if (!gameObject().activeSelf()) return;
  mode = MODE::NOP;
  if (scrImg) scrImg->SetEnabled(false);
  gameObject().SetActive(false);
}

void MyButton::Show() {
  // A repeated call leaves an opening or open button alone, while one that is folding starts to
  // unfold again.
  if (mode == MODE::FADE_IN || mode == MODE::INPUT) return;
  // Create ends in Hide, which can set mode to NOP, so it has to come before FADE_IN is set.
  if (!created) Create();
  mode = MODE::FADE_IN;
  count = 0;
  if (MyButton* parent = ParentButton()) {
    gameObject().SetActive(parent->isOn);
    return;
  }
  gameObject().SetActive(true);
  // Zero height keeps the button from flashing at full size before the first step of Unfold.
  transform().SetLocalScale({1, 0, 1});
  if (scrImg) scrImg->SetEnabled(true);
}

// Unlike Show, this restarts the unfolding whatever the mode and does not ask the parent, whose
// RunSwitch has already checked its own state.
void MyButton::ShowPulldown() {
  gameObject().SetActive(true);
  mode = MODE::FADE_IN;
  count = 0;
  transform().SetLocalScale({1, 0, 1});
  if (scrImg) scrImg->SetEnabled(true);
}

void MyButton::FadeOut() {
  if (mode == MODE::NOP || mode == MODE::FADE_OUT) return;
  mode = MODE::FADE_OUT;
  count = 0;
}

MyButton* MyButton::ParentButton() const {
  oil::Transform* parent = transform().parent();
  return parent ? parent->gameObject().GetComponent<MyButton>() : nullptr;
}

// Switch looks.

void MyButton::Push() {
  // Only the state and the sprites change; no action runs. On a mute or sign-in switch the next
  // Update puts isOn back if the service disagrees.
  isOn = true;
  ChangeSprite(true);
}

void MyButton::Release() {
  isOn = false;
  ChangeSprite(false);
}

void MyButton::ChangeSprite(bool on) {
  const oil::Sprite& normal = on ? spriteOn : spriteOff;
  // Without a normal sprite the whole look stays as it is, and a corner button does not spring.
  if (!normal) return;
  if (scrImg) scrImg->sprite = normal;
  if (scrBtn) {
    scrBtn->highlightedSprite = on ? spriteOnFocus : spriteOffFocus;
    scrBtn->pressedSprite = on ? spriteOnPress : spriteOffPress;
    scrBtn->disabledSprite = on ? spriteOnDisabled : spriteOffDisabled;
  }
  if (IsCorner()) StartSpring();
}

std::string MyButton::GetPushButton() {
  // Two presses between polls leave only the later string; the canvas holds its own copy, which
  // this does not clear.
  std::string p = lastPushButton;
  lastPushButton.clear();
  return p;
}
