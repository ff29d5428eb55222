// Help, system and language menus, the dialog handler and the share text.
#include <string>

#include "game/Game.h"
#include "presentation/MUI.h"
#include "services/Localize.h"
#include "services/MIO.h"
#include "services/MyAdMob.h"
#include "services/Sound.h"
#include "util/MyText.h"
#include "util/NumberFormat.h"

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

}  // namespace

// TODO(menus): the help, system and language menus and their dialog answers.
void Game::ToHelp(bool flg) { (void)flg; }
void Game::ToSystemMenu() {}
void Game::ToLanguageChange() {}

void Game::Update_GUI() {
  const std::string key = MUI::dialogKey;
  if (key == "ConfirmNewGame") AnswerConfirmNewGame(MUI::DialogUpdate());
  else if (key == "ConfirmWithHint") AnswerConfirmWithHint(*this, MUI::DialogUpdate());
  else if (key == "ConfirmSuspend") AnswerConfirmSuspend(MUI::DialogUpdate());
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
