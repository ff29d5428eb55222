// What a press does: it is reported to the canvas, then the built-in action of the button's
// type runs, and a switch changes its state.
#include "game/GameHooks.h"
#include "platform/io/SettingsStore.h"
#include "platform/standins/GameService.h"
#include "platform/ui/Canvas.h"
#include "presentation/MUI.h"
#include "services/Localize.h"
#include "services/MIO.h"
#include "services/Music.h"
#include "services/MyCapture.h"
#include "services/MyNotify.h"
#include "services/MySys.h"
#include "services/Ranking.h"
#include "services/Sound.h"
#include "widgets/MyButton.h"
#include "widgets/MyCanvas.h"

namespace {

void ShowToast(const std::string& key) { MUI::ShowToast(Localize::GetText(key)); }

// The menu leaves the picture: its canvas draws again, and shares, once the capture is over.
void ShareUnderMenu(oil::GameObject* canvasObject) {
  // The reference is captured by value in the lambda below, which may run after this function has
  // returned, so it is tested again there before use.
  oil::Ref<oil::Canvas> canvas = canvasObject ? canvasObject->GetComponent<oil::Canvas>() : nullptr;
  if (canvas) canvas->SetEnabled(false);
  auto shareWhenDone = [canvas] {
    if (canvas) canvas->SetEnabled(true);
    MIO::ShareImage(MIO::GetDefaultTweet(), MIO::GetShortUrl());
  };
  // With no capture to wait for, the sharing step runs at once; either way the same step enables
  // the canvas again, so the menu does not stay undrawn.
  if (MyCapture* capture = MIO::TakeScreenShot()) capture->WhenDone(shareWhenDone);
  else shareWhenDone();
}

}  // namespace

// Presses count only in INPUT, so a button that is folding or hidden ignores them. The string is
// written straight into the canvas, past the checks of MyCanvas::OnCLick, and a newer press
// replaces one not yet polled.
void MyButton::OnCLick(const std::string& mes) {
  if (mode != MODE::INPUT) return;
  if (scrCan) scrCan->lastPushButton = mes;
  lastPushButton = mes;
  Sound::Play(Sound::SE::CLICK);
  RunAction();
  if (toggle) {
    // The state flips between the two calls: RunAction still sees the old isOn, RunSwitch the new
    // one.
    isOn = !isOn;
    RunSwitch();
  } else if (IsCorner()) {
    StartSpring();
  }
}

void MyButton::RunAction() {
  switch (type) {
    case TYPE::LEADERBOARD: Ranking::ShowLeaderboardUI(); break;
    case TYPE::ACHIEVEMENTS: Ranking::ShowAchievementsUI(); break;
    case TYPE::MY_ADBANNER:
      FadeOut();
      MIO::GameCatalog();
      break;
    case TYPE::HELP: GameHooks::ToHelp(); break;
    case TYPE::SHARE:
      MIO::TakeScreenShotWithShare(MIO::GetDefaultTweet(), MIO::GetShortUrl());
      break;
    case TYPE::SHARE_UNDER: ShareUnderMenu(objCan.Get()); break;
    case TYPE::SHARE_TEXT: MIO::Share(MIO::GetDefaultTweet(), MIO::GetShortUrl()); break;
    case TYPE::REVIEW: MIO::Review(); break;
    case TYPE::LANGUAGE: GameHooks::ToLanguageChange(); break;
    case TYPE::INIT_SAVE:
      // This empties the whole settings store, the mute and sign-in keys included, not just game
      // progress.
      oil::SettingsStore::DeleteAll();
      WriteStore();
      break;
    case TYPE::VELKARIS:
    case TYPE::VELKARIS_HELP:
      // A switch of these types is left to RunSwitch, which opens the menu only when turned on;
      // without the test it would open here as well.
      if (!toggle) MIO::ToVelkarisMenu(type == TYPE::VELKARIS_HELP);
      break;
    case TYPE::OTHER:
      // Replaces the string OnCLick has just stored with the object's name, provided the canvas
      // accepts it; otherwise the first string stays.
      if (scrCan) scrCan->OnCLick(gameObject().name);
      break;
    // Nothing happens here for these types. Those that are switches do their work in RunSwitch,
    // which needs toggle to be set; without it the press is only reported.
    case TYPE::GOOGLE_PLUS:
    case TYPE::MUTE_SOUND:
    case TYPE::MUTE_MUSIC:
    case TYPE::VIDEO:
    case TYPE::MUTE_NOTIFICATION:
    case TYPE::PULLDOWN:
    case TYPE::MAX: break;
  }
}

void MyButton::RunSwitch() {
  switch (type) {
    case TYPE::GOOGLE_PLUS:
      Sound::Play(Sound::SE::CLICK);
      if (isOn) {
        MySys::Prefs_SetBool("UseSocial", true);
        Ranking::Auth();
      } else {
        Ranking::SignOut();
        MySys::Prefs_SetBool("UseSocial", false);
        // The sign-in follower only sees a change of state, which this switch made itself.
        oil::SettingsStore::SetInt("GooglePlus", 0);
      }
      WriteStore();
      break;
    case TYPE::MUTE_SOUND:
      // isOn means audible, so the stored flag is its opposite: switching to isOn = false calls
      // Mute(true), stores MuteSound = true and shows ToastSoundOff.
      Sound::Mute(!isOn);
      MySys::Prefs_SetBool("MuteSound", !isOn);
      ShowToast(isOn ? "ToastSoundOn" : "ToastSoundOff");
      WriteStore();
      break;
    case TYPE::MUTE_MUSIC:
      Music::Mute(!isOn);
      MySys::Prefs_SetBool("MuteMusic", !isOn);
      ShowToast(isOn ? "ToastMusicOn" : "ToastMusicOff");
      WriteStore();
      break;
    case TYPE::MUTE_NOTIFICATION:
      if (isOn) MyNotify::SetEnabled();
      else MyNotify::SetDisabled();
      break;
    case TYPE::PULLDOWN:
      // Only direct children that carry a MyButton unfold or fold; deeper descendants are not
      // visited.
      for (oil::Transform* child : transform().children())
        if (auto* item = child->gameObject().GetComponent<MyButton>()) {
          if (isOn) item->ShowPulldown();
          else item->Hide();
        }
      break;
    case TYPE::VELKARIS:
    case TYPE::VELKARIS_HELP:
      if (isOn) MIO::ToVelkarisMenu(type == TYPE::VELKARIS_HELP);
      break;
    case TYPE::OTHER:
      // Overwrites the plain name reported by RunAction, so for an object "Hint" the scene polls
      // "Hint_ON" or "Hint_OFF".
      if (scrCan) scrCan->OnCLick(gameObject().name + (isOn ? "_ON" : "_OFF"));
      break;
    default: break;
  }
  ChangeSprite(isOn);
}
