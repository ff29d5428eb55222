// Title screen, game start and the asset cache.
#include "game/Game.h"
#include "game/Indicator.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "presentation/MUI.h"
#include "presentation/Signboard.h"
#include "services/Music.h"
#include "platform/ui/Text.h"
#include "util/MyAsset.h"
#include "util/MyObject.h"
#include "widgets/MyCanvas.h"
#include "widgets/MyGuiEffect.h"
#include "widgets/MyScroll.h"

namespace {

// The play canvas's texts and combo log: the score and record texts remember where they
// rest, and the log starts empty.
void FindPlayCanvasParts() {
  if (!Game::canvasPlay) return;
  const oil::GameObject& canvas = Game::canvasPlay->gameObject();
  auto part = [&canvas](const char* name) { return MyObject::GetChildFromAll(canvas, name); };
  auto text = [&part](const char* name) {
    oil::GameObject* o = part(name);
    return o ? o->GetComponent<oil::Text>() : nullptr;
  };
  Game::txtLevel = text("TextLevel");
  Game::txtScore = text("TextScore");
  Game::txtSize = text("TextSize");
  for (oil::Text* t : {Game::txtScore.Get(), Game::txtSize.Get()})
    if (auto* effect = t ? t->gameObject().GetComponent<MyGuiEffect>() : nullptr)
      effect->SetDefaultPosition();
  oil::GameObject* log = part("ScrollView");
  Game::scrollCombo = log ? log->GetComponent<MyScroll>() : nullptr;
  if (Game::scrollCombo) Game::scrollCombo->Reset();
}

}  // namespace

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

void Game::ToTitle() {
  scene = SCENE::TITLE;
  oil::Time::timeScale = 1;
  // TODO(title): clear the pool, title canvas, progress texts, logo, decal, telop, boards, ads.
  MUI::FadeIn(3, oil::Color::white());
}

void Game::Update_Title() {
  // TODO(title): "New" (ToGameStart(true), asking first over a saved game), "Continue"
  // (ToGameStart(false)) and "QuitUR_ON" (ToSystemMenu) from the title canvas.
}

void Game::ToGameStart(bool flgNew) {
  if (flgNew) SaveInit();
  scene = SCENE::PLAY;
  hintDamageCount = 10;
  OilInitialize();
  for (auto& board : scrSignboard)
    if (board) board->Init();
  if (scrDecal[0]) scrDecal[0]->gameObject().SetActive(false);
  if (indicatorTap) indicatorTap->SetActive(false);
  Music::Stop();
  // TODO(title): canvases, menu and help buttons, telop, banner, achievement, first-game help.
  FindPlayCanvasParts();
  for (const auto& part : {objWallLeft, objWallRight, objWallBottom, objGoalLine})
    if (part) part->SetActive(true);
  Music::Play(nowBGM, 1, BGM_VOLUME);
  MUI::FadeIn(3, oil::Color::white());
  DispLevel(level);
  DispRecord(0);
  DispScore(score);
  ToLevel(0);  // the game-start screen, which saves the game
}
