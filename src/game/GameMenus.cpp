// Help, system and language menus, the dialog handler and the share text.
#include <string>

#include "game/Game.h"
#include "game/Indicator.h"
#include "platform/core/Log.h"
#include "platform/io/SettingsStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "presentation/MUI.h"
#include "presentation/Signboard.h"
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
#include "widgets/MyCanvas.h"

namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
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

// The corner button that opened a dialog, to be released when it answers; none where the
// screen has no such button.
MyButton* CornerButton(const char* name) {
  oil::GameObject* object = oil::GameObject::Find(name);
  return object ? object->GetComponent<MyButton>() : nullptr;
}

// The help goes back to the screen it interrupted; the title shows its banner again.
void AnswerHelp(Game&, const std::string& answer) {
  if (answer.empty()) return;
  Sound::Play(Sound::SE::CANCEL);
  Game::scene = Game::beforeScene;
  if (Game::scene == Game::SCENE::TITLE && Game::advertise) Game::advertise->Show();
}

// Every text and picture follows the choice, the one already in force too; the title shows
// it in place.
// The kept help is in the old language, so it goes; a game in progress stays as last saved.
void AnswerLanguage(Game&, const std::string& answer) {
  if (answer == "0" || answer == "1") {
    Sound::Play(Sound::SE::DECIDE);
    oil::SettingsStore::SetString("Language", answer == "0" ? "English" : "Japanese");
    if (oil::Status saved = oil::SettingsStore::Save(); !saved)
      oil::Log::Error("language choice not saved yet: " + saved.error());
    Localize::LoadLanguageFile(true);
    if (Game::menuHelp) oil::Destroy(Game::menuHelp.Get());
    Game::menuHelp.Reset();
    Game::RetitleInLanguage();
  } else if (answer == "2" || answer == "ScreenCancel") {
    Sound::Play(Sound::SE::CANCEL);
  }
}

// The maker's menu without its back and help buttons numbers its rows from the review on.
std::string MakerMenuRow(const std::string& answer) {
  if (MIO::velkarisMenuWithHelp) return answer;
  if (answer == "0" || answer == "1" || answer == "2") return std::to_string(answer[0] - '0' + 2);
  return answer;
}

void AnswerMakerMenu(Game&, const std::string& answer) {
  std::string row = MakerMenuRow(answer);
  if (row == "1") {
    Game::ToHelp(false);
  } else if (row == "2") {
    MIO::Review();
    Ranking::ReportProgress(Game::ACHIEVEMENT_THANK_YOU, 100);
  } else if (row == "3") {
    MIO::PrivacyPolicy();
  } else if (row == "4") {
    MIO::GameCatalog();
  } else if (row == "0" || row == "Cancel" || row == "ScreenCancel") {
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
    {"Help", "HelpDR", AnswerHelp},
    {"Language", nullptr, AnswerLanguage},
    {"VelkarisMenu", "VelkarisUL", AnswerMakerMenu},
};

}  // namespace

void Game::ToHelp(bool /*flg*/) {
  // Opened again before it has answered, it still returns to where the first opening began.
  if (scene != SCENE::HELP) beforeScene = scene;
  scene = SCENE::HELP;
  if (scrSignboard[1]) scrSignboard[1]->Init();
  if (indicatorTap) indicatorTap->SetActive(false);
  MUI::DialogSetup("Help", menuHelp, "", "MyHelp" + Localize::footer, {"@Close"});
  Sound::Play(Sound::SE::PAUSE);
  if (advertise) advertise->Hide();
}

void Game::ToLanguageChange() {
  Sound::Play(Sound::SE::PAUSE);
  MUI::DialogSetup("Language", menuLanguageChange, "", "MyDialog",
                   {"English", "日本語(80)|", "-", "@Cancel(80)|"});
  // The language in force is checked: "English" for every language but Japanese.
  if (MyCanvas* choice = MUI::scrDialog.Get()) {
    const bool japanese = Localize::language == oil::SystemLanguage::Japanese;
    choice->MarkButton(0, !japanese);
    choice->MarkButton(1, japanese);
  }
}

void Game::ToSystemMenu() {
  if (MyButton* quit = CornerButton("QuitUR")) quit->Push();  // shows as pressed meanwhile
  Sound::Play(Sound::SE::PAUSE);
  MUI::DialogSetup("SystemMenu", Localize::GetText("QuitMenu"), "MyDialog", {"{Yes", "{No(120)|"});
}

void Game::Update_GUI() {
  if (MUI::dialogKey == "Review") {
    MIO::ReviewInSwitch();  // reads the prompt's answer itself
    return;
  }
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

void Game::ToQuit() {
  SaveOnLeaving();
  scene = SCENE::QUIT;  // the program ends one second later
  MUI::FadeOut(1, oil::Color::black());
  if (advertise) advertise->Hide();
}
