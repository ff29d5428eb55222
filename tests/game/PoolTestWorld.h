#pragma once
// The game scene started straight into a running game, as the runner's "--start play" does,
// on a screen 6.35 cm wide (the geometry of a 1080x1920 phone at 432 dpi), with helpers to
// lay out drops by hand and tap the pool at world points. The player has played before (no
// first-game help) and seen every hint, so no balloon stops the pool unless a test calls
// HintsToCome().
#include <string>
#include <vector>

#include "GameTestWorld.h"
#include "game/Oil.h"
#include "platform/device/Application.h"
#include "platform/io/SettingsStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace oil::test {

class PoolTestWorld : public GameTestWorld {
 public:
  // A still pool: no drops of its own and no timed spawns unless a test asks for them.
  struct Empty {};

  PoolTestWorld() : GameTestWorld(Phone()) { StartPlay(); }
  explicit PoolTestWorld(Empty) : GameTestWorld(Phone()) {
    game().max = 0;
    StartPlay();
    HoldBackSpawns();
  }
  // The new game's pool as the game-start screen shows it, before "Next".
  struct AtGameStart {};
  explicit PoolTestWorld(AtGameStart) : GameTestWorld(Phone()) {
    SettingsStore::SetInt("AlreadyPlay", 1);  // a returning player: no first-game help
    Application::startMode = "play";
    RunFrames(kWarmUpFrames + 1);
  }
  ~PoolTestWorld() { Application::startMode.clear(); }

  static TestWorldOptions Phone() {
    TestWorldOptions o;
    o.width = 480;
    o.height = 800;
    o.dpi = 192;
    return o;
  }

  void HoldBackSpawns() { game().countSpawn = -1000; }
  // Every hint still to be shown, as in a new game.
  void HintsToCome() { Game::InitHint(false); }

  std::vector<Oil*> Drops() {
    std::vector<Oil*> out;
    for (GameObject* o : GameObject::FindGameObjectsWithTag("Oil"))
      if (Oil* d = o->GetComponent<Oil>()) out.push_back(d);
    return out;
  }

  // A drop of full size at (x, z), set up by its first frame.
  Oil* Place(float size, float x, float z, int16_t type = Oil::TYPE_NORMAL) {
    Oil* drop = PlaceGrowing(size, size, x, z, type);
    RunFrames(1);
    return drop;
  }
  Oil* PlaceGrowing(float scale, float target, float x, float z, int16_t type = Oil::TYPE_NORMAL) {
    GameObject* ball = game().OilGenerate(type, scale, target);
    ball->transform().SetPosition({x, 0.5f, z});
    return ball->GetComponent<Oil>();
  }

  // Presses in the next frame (where the tap acts) and releases in the one after.
  void Tap(float x, float z) {
    Script("f1 press world " + std::to_string(x) + " " + std::to_string(z) + "\nf2 release world " +
           std::to_string(x) + " " + std::to_string(z));
    RunFrames(2);
  }

 private:
  void StartPlay() {
    SettingsStore::SetInt("AlreadyPlay", 1);  // a returning player: no first-game help
    Application::startMode = "play";
    RunFrames(kWarmUpFrames);  // the warm-up, then the game-start screen
    Game::InitHint(true);
    PressNextAndWait();
  }
};

}  // namespace oil::test
