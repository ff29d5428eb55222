// Pause, help and system menus and the dialog handler.
#include "game/Game.h"
#include "platform/core/Log.h"
#include "platform/io/SettingsStore.h"
#include "platform/scene/GameObject.h"
#include "presentation/MUI.h"
#include "services/Localize.h"
#include "services/Music.h"
#include "services/MyAdMob.h"
#include "services/MySys.h"
#include "services/Sound.h"
#include "widgets/MyButton.h"

namespace {

// The corner button of that name, or none when the scene has none (it is optional).
MyButton* CornerButton(const char* name) {
  oil::GameObject* object = oil::GameObject::Find(name);
  return object ? object->GetComponent<MyButton>() : nullptr;
}

// Confirming the ending unlocks the song for good, written out at once.
void AnswerEnding(Game&, const std::string& answer) {
  if (answer.empty()) return;
  if (answer != "0") {
    // Dismissed beside the picture: asked again at the next level screen; the music that the
    // ending stopped comes back meanwhile.
    Music::Play(Game::nowBGM, 1, Game::BGM_VOLUME);
    return;
  }
  Game::nowBGM = Game::BGM::SONG;
  Music::Play(Game::BGM::SONG, 1, Game::BGM_VOLUME);
  Sound::Play(Sound::SE::DECIDE);
  Game::flagClear = true;
  MySys::Prefs_SetBool("Clear", true);
  if (oil::Status saved = oil::SettingsStore::Save(); !saved)
    oil::Log::Error("the ending is not written yet: " + saved.error());
  // TODO(achievements): Ranking::ReportProgress(ACHIEVEMENT_SINGING_VOICE, 100) once it exists.
}

void AnswerSystemMenu(Game&, const std::string& answer) {
  if (answer == "0") Game::ToQuit();
  else if (answer == "1" || answer == "ScreenCancel" || answer == "Cancel")
    Sound::Play(Sound::SE::CANCEL);
}

// One row per dialog key: the corner button that opened it (released when the answer comes)
// and what its answer does. The handler runs every frame; an empty answer means none yet.
struct DialogRow {
  const char* key;
  const char* centreButton;  // none: the dialog has no corner button
  void (*answer)(Game& game, const std::string& answer);
};

constexpr DialogRow DIALOG_ROWS[] = {
    {"Ending", nullptr, AnswerEnding},
    {"SystemMenu", "QuitUR", AnswerSystemMenu},
};

}  // namespace

// TODO(menus): the play and pause screens, help, language menu and their dialog answers.
void Game::Update_Play() {}
void Game::ToPause() {}
void Game::Update_Pause() {}
void Game::ToHelp(bool flg) { (void)flg; }
void Game::ToLanguageChange() {}
std::string Game::GetTweetText() { return {}; }

void Game::ToSystemMenu() {
  if (MyButton* quit = CornerButton("QuitUR")) quit->Push();  // shows as pressed meanwhile
  Sound::Play(Sound::SE::PAUSE);
  MUI::DialogSetup("SystemMenu", Localize::GetText("QuitMenu"), "MyDialog", {"{Yes", "{No(120)|"});
}

void Game::ToQuit() {
  scene = SCENE::QUIT;  // the program ends one second later
  MUI::FadeOut(1, oil::Color::black());
  if (advertise) advertise->Hide();
}

void Game::Update_GUI() {
  for (const DialogRow& row : DIALOG_ROWS) {
    if (MUI::dialogKey != row.key) continue;
    MyButton* centre = row.centreButton ? CornerButton(row.centreButton) : nullptr;
    row.answer(*this, MUI::DialogUpdate(centre));
    return;
  }
  // A dialog without a row still closes on its answer, so that it never holds the game.
  MUI::DialogUpdate();
}
