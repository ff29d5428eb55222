// The player leaving: the window losing them (focus gone, minimised, hidden) or the program
// ending (quit, window closed, a signal). A game in progress is saved either way, and play
// waits on the pause screen, as a phone app does when sent to the background; the music
// waits too.
#include <vector>

#include "game/Game.h"
#include "platform/audio/AudioSource.h"
#include "presentation/MUI.h"
#include "services/Music.h"
#include "widgets/MyButton.h"

namespace {

// The music tracks that were playing when the player left, to go on when they are back.
std::vector<oil::Ref<oil::AudioSource>> waitingMusic;

void HoldMusic() {
  for (const oil::Ref<oil::AudioSource>& track : Music::music)
    if (oil::AudioSource* s = track.Get(); s && s->isPlaying()) {
      s->Pause();
      waitingMusic.push_back(track);
    }
}

void ResumeMusic() {
  for (const oil::Ref<oil::AudioSource>& track : waitingMusic)
    if (oil::AudioSource* s = track.Get()) s->UnPause();
  waitingMusic.clear();
}

}  // namespace

bool Game::IsGameInProgress() {
  switch (scene) {
    case SCENE::PLAY:
    case SCENE::PAUSE:
    case SCENE::HINT:
    case SCENE::LEVEL:
    case SCENE::RECORD: return true;
    case SCENE::HELP: return beforeScene != SCENE::TITLE;
    case SCENE::TITLE:
    case SCENE::QUIT:
    case SCENE::INIT:
    case SCENE::LAUNCH: return false;
  }
  return false;
}

void Game::SaveOnLeaving() {
  if (IsGameInProgress()) SaveData();
}

// Pressing the menu button's switch as the player would, so that "Back" releases it again.
void Game::PauseFromOutside() {
  if (scene != SCENE::PLAY || MUI::IsDialog) return;
  if (menuButton) menuButton->Push();
  ToPause();
}

void Game::OnApplicationFocus(bool focused) {
  if (focused) {
    ResumeMusic();
    return;
  }
  SaveOnLeaving();
  PauseFromOutside();
  HoldMusic();
}

void Game::OnApplicationQuit() {
  SaveOnLeaving();
  waitingMusic.clear();
}
