// The play screen's two corner buttons and the pause screen. While paused the drops keep
// moving and growing (IsPause stays false), but nothing spawns, stirs or combines and the
// clock stands still: the main loop stops its play-field steps in PAUSE.
#include <cmath>
#include <string>

#include "game/Game.h"
#include "game/Indicator.h"
#include "platform/core/Log.h"
#include "platform/io/SettingsStore.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Selectable.h"
#include "presentation/MUI.h"
#include "presentation/Signboard.h"
#include "services/Localize.h"
#include "services/MIO.h"
#include "services/Music.h"
#include "services/MyAdMob.h"
#include "services/MySys.h"
#include "services/Ranking.h"
#include "services/Sound.h"
#include "util/MyObject.h"
#include "widgets/MyButton.h"
#include "widgets/MyCanvas.h"

namespace {

oil::GameObject* PausePart(const char* name) {
  return Game::canvasPause ? MyObject::GetChildFromAll(Game::canvasPause->gameObject(), name)
                           : nullptr;
}

void SetToggleGroup(const char* name, int index) {
  if (oil::GameObject* group = PausePart(name)) MyObject::ToggleSet(*group, index);
}

// The music switch: 0 off, 1 the instrumental, 2 the song.
int MusicChoice() {
  if (Music::mute) return 0;
  return Game::nowBGM == Game::BGM::SONG ? 2 : 1;
}

void ChooseMusic(int v) {
  if (v == 1 || v == 2) {
    Music::Mute(false);
    Game::nowBGM = v == 2 ? Game::BGM::SONG : Game::BGM::INST;
    Music::Stop();
    Music::Play(Game::nowBGM, 1, Game::BGM_VOLUME);
    oil::SettingsStore::SetInt("MuteMusic", 0);
  } else if (v == 0) {
    Music::Mute(true);
    Music::Stop();
    Ranking::ReportProgress(Game::ACHIEVEMENT_BGM_OFF, 100);
    oil::SettingsStore::SetInt("MuteMusic", 1);
  }
  oil::SettingsStore::SetInt("NowBGM", static_cast<int32_t>(Game::nowBGM));
  if (oil::Status saved = oil::SettingsStore::Save(); !saved)
    oil::Log::Error("music choice not saved yet: " + saved.error());
}

// An option, not progress: kept at once, whatever becomes of the game.
void ChooseBurstMark(bool on) {
  Game::flagBurstMark = on;
  MySys::Prefs_SetBool("BurstMark", on);
  if (oil::Status saved = oil::SettingsStore::Save(); !saved)
    oil::Log::Error("burst mark choice not saved yet: " + saved.error());
}

}  // namespace

void Game::Update_Play() {
  SetPlayButtonsUsable(true);  // a hint takes them away while it waits
  if (!canvasPlay) return;
  std::string push = canvasPlay->GetPushButton();
  if (push == "MenuDL_ON") ToPause();
  else if (push == "HelpDR_ON") ToHelp(false);
}

void Game::ToPause() {
  scene = SCENE::PAUSE;
  if (indicatorTap) indicatorTap->SetActive(false);
  if (!canvasPause) return;
  canvasPause->FadeIn();
  // The song's switch first: a switch that is hidden cannot be set.
  if (oil::GameObject* song = PausePart("Toggle_Song")) song->SetActive(flagClear);
  SetToggleGroup("PanelPopupDispGroup", flagPopup ? 1 : 0);
  SetToggleGroup("PanelBgmGroup", MusicChoice());
  SetToggleGroup("PanelBurstMarkGroup", flagBurstMark ? 1 : 0);
  MIO::tweetText = Localize::GetText("AppTitle");
  Sound::Play(Sound::SE::PAUSE);
  if (advertise) advertise->Show();
}

void Game::Update_Pause() {
  if (!canvasPause) return;
  std::string push = canvasPause->GetPushButton();
  if (push == "Back") {
    canvasPause->FadeOut();
    Sound::Play(Sound::SE::DECIDE);
    if (menuButton) menuButton->Release();  // the play screen's "MenuDL"
    if (scrSignboard[0]) scrSignboard[0]->Disable();
    touchLock = 0.25f;
    scene = SCENE::PLAY;
    if (advertise) advertise->DestroyBanner();
  } else if (push == "Save") {
    MUI::DialogSetup("ConfirmSuspend", menuConfirmSuspend, Localize::GetText("ConfirmSuspend"),
                     "MyDialog", {"@Yes", "@Share", "@No(120)|", "Yes_", "Share_", "No_|"});
    Sound::Play(Sound::SE::DECIDE);
  } else if (push == "PopupDisp") {
    flagPopup = canvasPause->lastValue != 0;
    Sound::Play(Sound::SE::CLICK);
  } else if (push == "BurstMark") {
    ChooseBurstMark(canvasPause->lastValue != 0);
    Sound::Play(Sound::SE::CLICK);
  } else if (push == "Bgm") {
    ChooseMusic(static_cast<int>(std::trunc(canvasPause->lastValue)));
    Sound::Play(Sound::SE::CLICK);
  }
}
