// Title screen, game start and the asset cache.
#include "game/Game.h"
#include "platform/core/Time.h"
#include "presentation/MUI.h"
#include "util/MyAsset.h"

void Game::MakeResourceCache() {
  PfOil = MyAsset::LoadOrLog<oil::Template>("PreFab/Ball");
  PfCursor = MyAsset::LoadOrLog<oil::Template>("PreFab/Cursor");
  PfBurst[0] = MyAsset::LoadOrLog<oil::Template>("PreFab/BallBurst");
  PfBurst[1] = MyAsset::LoadOrLog<oil::Template>("PreFab/BallBurstWave");
  PfRulerStart = MyAsset::LoadOrLog<oil::Template>("PreFab/Ruler/RulerStart");
  PfRuler = MyAsset::LoadOrLog<oil::Template>("PreFab/Ruler/Ruler");
  PfRulerEnd = MyAsset::LoadOrLog<oil::Template>("PreFab/Ruler/RulerEnd");
  PfRulerGauge = MyAsset::LoadOrLog<oil::Template>("PreFab/Ruler/RulerGauge");
  PfWave = MyAsset::LoadOrLog<oil::Template>("PreFab/Wave");
  PfScoreEffect = MyAsset::LoadOrLog<oil::Template>("PreFab/ScoreEffect");
  PfPopup = MyAsset::LoadOrLog<oil::Template>("PreFab/Popup/Popup");
  PfMatOil = MyAsset::LoadOrLog<oil::Material>("Material/Oil");
  PfMatWave = MyAsset::LoadOrLog<oil::Material>("Material/Wave");
  PfTexLevel[0] = MyAsset::LoadOrLog<oil::Texture>("Texture/Canvas/GameStart");
  PfTexLevel[1] = MyAsset::LoadOrLog<oil::Texture>("Texture/Canvas/LevelUp");
}

// The scene change, the clock and the screen fade that uncovers the pool; the title canvas,
// logo, telop and progress texts come with the title module.
void Game::ToTitle() {
  scene = SCENE::TITLE;
  oil::Time::timeScale = 1;
  MUI::FadeIn(3, oil::Color::white());
}

// The title's buttons come with the title module.
void Game::Update_Title() {}

// Starting a game comes with the title module.
void Game::ToGameStart(bool flgNew) { (void)flgNew; }
