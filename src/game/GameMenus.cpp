// Pause, help and system menus and the dialog handler.
#include "game/Game.h"
#include "presentation/MUI.h"
#include "services/MyAdMob.h"

// TODO(menus): the play and pause screens, help, system and language menus, dialog answers.
void Game::Update_Play() {}
void Game::ToPause() {}
void Game::Update_Pause() {}
void Game::ToHelp(bool flg) { (void)flg; }
void Game::ToSystemMenu() {}
void Game::ToLanguageChange() {}
void Game::Update_GUI() {}
std::string Game::GetTweetText() { return {}; }

void Game::ToQuit() {
  scene = SCENE::QUIT;  // the program ends one second later
  MUI::FadeOut(1, oil::Color::black());
  if (advertise) advertise->Hide();
}
