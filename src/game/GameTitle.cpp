// Title screen, game start and the asset cache.
#include "game/Game.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Assets.h"
#include "presentation/MUI.h"

namespace {

// The asset at `path`, or none (logged) when the path holds no asset of that kind.
template <class A>
std::shared_ptr<A> LoadOrNone(const std::string& path) {
  auto loaded = oil::Assets::Load<A>(path);
  if (loaded) return loaded.value();
  oil::Log::Error("Not found " + path);
  return nullptr;
}

}  // namespace

void Game::MakeResourceCache() {
  PfOil = LoadOrNone<oil::Template>("PreFab/Ball");
  PfCursor = LoadOrNone<oil::Template>("PreFab/Cursor");
  PfBurst[0] = LoadOrNone<oil::Template>("PreFab/BallBurst");
  PfBurst[1] = LoadOrNone<oil::Template>("PreFab/BallBurstWave");
  PfRulerStart = LoadOrNone<oil::Template>("PreFab/Ruler/RulerStart");
  PfRuler = LoadOrNone<oil::Template>("PreFab/Ruler/Ruler");
  PfRulerEnd = LoadOrNone<oil::Template>("PreFab/Ruler/RulerEnd");
  PfRulerGauge = LoadOrNone<oil::Template>("PreFab/Ruler/RulerGauge");
  PfWave = LoadOrNone<oil::Template>("PreFab/Wave");
  PfScoreEffect = LoadOrNone<oil::Template>("PreFab/ScoreEffect");
  PfPopup = LoadOrNone<oil::Template>("PreFab/Popup/Popup");
  PfMatOil = LoadOrNone<oil::Material>("Material/Oil");
  PfMatWave = LoadOrNone<oil::Material>("Material/Wave");
  PfTexLevel[0] = LoadOrNone<oil::Texture>("Texture/Canvas/GameStart");
  PfTexLevel[1] = LoadOrNone<oil::Texture>("Texture/Canvas/LevelUp");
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
