#pragma once
// The game scene in play with the pool frozen (IsPause: drops stand still, nothing spawns),
// an empty pool, a combo log and a play canvas with its score text, so that bursts, waves
// and tokens can be driven one by one.
#include <memory>

#include "GameTestWorld.h"
#include "game/Oil.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Instantiate.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "util/MyObject.h"
#include "widgets/MyCanvas.h"
#include "widgets/MyScroll.h"

namespace oil::test {

class BurstTestWorld : public GameTestWorld {
 public:
  BurstTestWorld() {
    RunFrames(kWarmUpFrames + 1);
    MyObject::DestroyAllByTag("Oil");
    Game::scene = Game::SCENE::PLAY;
    Game::IsPause = true;
    Game::startLevel = 1.6f;
    Game::level = 1.6f;
    Game::score = 0;
    Game::combo = 1;
    Game::comboScore = 0;
    Game::burstPossibleSize = 3;
    MakePlayCanvas();
    RunFrames(1);
  }

  // A drop of `size` at (x, z) that stays where it is put.
  Oil* Drop(float size, float x, float z) {
    GameObject* ball =
        Instantiate(*Game::PfOil, Vector3(x, 0.5f, z), Quaternion::Euler({-90, 0, 0})).value();
    ball->transform().SetLocalScale({size, size, std::min(1.0f, size)});
    if (auto* body = ball->GetComponent<Rigidbody>()) body->isKinematic = true;
    Oil* drop = ball->GetComponent<Oil>();
    drop->defaultScale = size;
    return drop;
  }

  // What a tap on a big drop does: a new chain from this drop.
  void StartChain(Oil* drop) {
    Game::combo = 1;
    Game::comboScore = 0;
    Game::NowBurst = true;
    drop->Burst(true, true);
  }

  // Frames until no burst effect is left (at most `limit`).
  int RunUntilNoBurst(int limit = 600) {
    for (int n = 1; n <= limit; ++n) {
      RunFrames(1);
      if (!scene().FindWithTag("Burst")) return n;
    }
    return -1;
  }

  // The combo log's lines on screen, from the top down.
  std::vector<std::string> ComboLog() { return Game::scrollCombo->Texts(); }

  GameObject* scoreText = nullptr;

 private:
  void MakePlayCanvas() {
    GameObject* gui = scene().Find("CanvasGUI");
    GameObject* play = scene().CreateObject("PlayCanvas", std::make_unique<RectTransform>());
    play->transform().SetParent(&gui->transform(), false);
    Game::canvasPlay = play->AddComponent<MyCanvas>();
    scoreText = scene().CreateObject("TextScore", std::make_unique<RectTransform>());
    scoreText->transform().SetParent(&play->transform(), false);
    auto& rect = static_cast<RectTransform&>(scoreText->transform());
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetAnchoredPosition({0, -40});
    Game::txtScore = scoreText->AddComponent<Text>();
    GameObject* log = scene().CreateObject("ScrollView", std::make_unique<RectTransform>());
    log->transform().SetParent(&play->transform(), false);
    static_cast<RectTransform&>(log->transform()).SetSizeDelta({300, 240});
    Game::scrollCombo = log->AddComponent<MyScroll>();
    Game::scrollCombo->PfLin = Assets::Load<Template>("PreFab/ComboLog/Line").value();
  }
};

}  // namespace oil::test
