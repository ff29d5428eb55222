// New drops: the one maker, the timed spawn and the filled pool of a new game.
#include "game/Game.h"
#include "game/Oil.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "services/Sound.h"
#include "util/DropGrowth.h"
#include "util/MyAsset.h"

// `scale` is the diameter the drop starts with and `size` the one it grows to through
// defaultScale. Returns null when the prefab gives no object, so callers must check before using
// the result.
oil::GameObject* Game::OilGenerate(int16_t type, float scale, float size) {
  oil::GameObject* ball = MyAsset::InstantiateOrLog(PfOil);
  if (!ball) return nullptr;
  // The spawn rectangle lies flat, so its y range becomes world z; half a unit is kept free at
  // each edge.
  float x = oil::Random::Range(rectSpawn.xMin() + 0.5f, rectSpawn.xMax() - 0.5f);
  float z = oil::Random::Range(rectSpawn.yMin() + 0.5f, rectSpawn.yMax() - 0.5f);
  ball->transform().SetPosition({x, 0.5f, z});
  ball->transform().SetLocalScale(DropGrowth::Scale(scale));
  ball->transform().SetLocalEulerAngles({-90, 0, 0});
  ball->name = "Ball";
  if (Oil* drop = ball->GetComponent<Oil>()) {
    drop->type = type;
    drop->defaultScale = size;
  }
  return ball;
}

void Game::OilGenerator() {
  // Sums fractions of an interval; OilStir also zeroes this, putting the next timed drop off.
  countSpawn += oil::Time::deltaTime / SPAWN_INTERVAL;
  if (countSpawn < 1) return;
  OilGenerate(Oil::TYPE_NORMAL, 0.1f, oil::Random::Range(minSpawnOilSize, maxSpawnOilSize));
  countSpawn = 0;
  if (scene != SCENE::TITLE) Sound::Play(SE::BUBBLE);  // the title's backdrop fills silently
}

void Game::OilInitialize() {
  for (oil::GameObject* drop : oil::GameObject::FindGameObjectsWithTag("Oil"))
    drop->scene().Destroy(drop);
  for (int32_t i = 0; i < max; ++i) {
    // One value for both arguments makes the drop start fully grown.
    float r = oil::Random::Range(minSpawnOilSize, maxSpawnOilSize);
    OilGenerate(Oil::TYPE_NORMAL, r, r);
  }
}
