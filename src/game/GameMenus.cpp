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
#include "services/MyAdMob.h"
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

// Over a saved game: do you want hints in the new one?
void AnswerConfirmNewGame(const std::string& answer) {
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
void AnswerConfirmSuspend(const std::string& answer) {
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
void AnswerHelp(const std::string& answer) {
  if (answer.empty()) return;
  Sound::Play(Sound::SE::CANCEL);
  Game::scene = Game::beforeScene;
  if (Game::scene == Game::SCENE::TITLE && Game::advertise) Game::advertise->Show();
}

// Every text and picture follows the choice from the title on, the one already in force too.
// The kept help is in the old language, so it goes; a game in progress stays as last saved.
void AnswerLanguage(const std::string& answer) {
  if (answer == "0" || answer == "1") {
    Sound::Play(Sound::SE::DECIDE);
    oil::SettingsStore::SetString("Language", answer == "0" ? "English" : "Japanese");
    if (oil::Status saved = oil::SettingsStore::Save(); !saved)
      oil::Log::Error("language choice not saved yet: " + saved.error());
    Localize::LoadLanguageFile(true);
    if (Game::menuHelp) oil::Destroy(Game::menuHelp.Get());
    Game::menuHelp.Reset();
    Game::ToTitle();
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

void AnswerMakerMenu(const std::string& answer) {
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
}

// TODO(menus): the system menu and its answer.
void Game::ToSystemMenu() {}

void Game::Update_GUI() {
  const std::string key = MUI::dialogKey;
  if (key == "ConfirmNewGame") AnswerConfirmNewGame(MUI::DialogUpdate());
  else if (key == "ConfirmWithHint") AnswerConfirmWithHint(*this, MUI::DialogUpdate());
  else if (key == "ConfirmSuspend") AnswerConfirmSuspend(MUI::DialogUpdate());
  else if (key == "Help") AnswerHelp(MUI::DialogUpdate(CornerButton("HelpDR")));
  else if (key == "Language") AnswerLanguage(MUI::DialogUpdate());
  else if (key == "Review") MIO::ReviewInSwitch();
  else if (key == "VelkarisMenu") AnswerMakerMenu(MUI::DialogUpdate(CornerButton("VelkarisUL")));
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
  scene = SCENE::QUIT;  // the program ends one second later
  MUI::FadeOut(1, oil::Color::black());
  if (advertise) advertise->Hide();
}
