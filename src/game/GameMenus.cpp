// Help, system and language menus, the dialog handler and the share text.
#include <string>

#include "game/Game.h"
#include "platform/core/Log.h"
#include "platform/io/SettingsStore.h"
#include "platform/scene/GameObject.h"
#include "presentation/MUI.h"
#include "services/Localize.h"
#include "services/MIO.h"
#include "services/Music.h"
#include "services/MyAdMob.h"
#include "services/MySys.h"
#include "services/Ranking.h"
#include "services/Sound.h"
#include "util/MyText.h"
#include "util/NumberFormat.h"
#include "widgets/MyButton.h"

namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// The corner button of that name, or none when the scene has none (it is optional).
MyButton* CornerButton(const char* name) {
  oil::GameObject* object = oil::GameObject::Find(name);
  return object ? object->GetComponent<MyButton>() : nullptr;
}

// Over a saved game: do you want hints in the new one?
void AnswerConfirmNewGame(Game&, const std::string& answer) {
  if (answer == "0") {
    Sound::Play(Sound::SE::DECIDE);
    MUI::DialogSetup("ConfirmWithHint", Localize::GetText("ConfirmWithHint"), "MyDialog",
                     {"{Yes", "{No(120)|"});
  } else if (answer == "1" || answer == "ScreenCancel") {
    Sound::Play(Sound::SE::CANCEL);
    Game::touchLock = 0.25f;
  }
}

// Touching beside the question starts nothing: the title stays.
void AnswerConfirmWithHint(Game& game, const std::string& answer) {
  if (answer == "0" || answer == "1") {
    bool withHints = answer == "0";
    Sound::Play(withHints ? Sound::SE::DECIDE : Sound::SE::CANCEL);
    game.ToGameStart(true);
    Game::InitHint(!withHints);  // true: every hint counts as shown
  } else if (answer == "ScreenCancel") {
    Sound::Play(Sound::SE::CANCEL);
  }
}

// Saving returns to the title; sharing saves and returns first, then opens the share sheet.
void AnswerConfirmSuspend(Game&, const std::string& answer) {
  if (answer == "0" || answer == "1") {
    Sound::Play(Sound::SE::DECIDE);
    Game::SaveData();
    Game::ToTitle();
    if (answer == "0") MUI::DialogDestroy();
    else MIO::Share(Game::GetTweetText(), MIO::GetShortUrl());
  } else if (answer == "2" || answer == "ScreenCancel") {
    Sound::Play(Sound::SE::CANCEL);
  }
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
  Ranking::ReportProgress(Game::ACHIEVEMENT_SINGING_VOICE, 100);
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
    {"ConfirmNewGame", nullptr, AnswerConfirmNewGame},
    {"ConfirmWithHint", nullptr, AnswerConfirmWithHint},
    {"ConfirmSuspend", nullptr, AnswerConfirmSuspend},
    {"Ending", nullptr, AnswerEnding},
    {"SystemMenu", "QuitUR", AnswerSystemMenu},
};

}  // namespace

// TODO(menus): the help and language menus and their dialog answers.
void Game::ToHelp(bool flg) { (void)flg; }
void Game::ToLanguageChange() {}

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
  (void)MUI::DialogUpdate();
}

std::string Game::GetTweetText() {
  if (!HasSavedGame()) return Localize::GetText("TweetText1st");
  std::string text = Localize::GetText("TweetText");
  ReplaceAll(text, "<%%Level>", FormatNumber(level, "#0.0"));
  ReplaceAll(text, "<%%Point>", std::to_string(score));
  ReplaceAll(text, "<%%Record>", FormatNumber(recordSize, "#0.0"));
  ReplaceAll(text, "<%%PlayTime>", MyText::GetTimeString(playTime));
  return text;
}
