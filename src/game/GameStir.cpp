// Stirring: dragging through the pool plays the water sounds and lays new drops under the
// finger, the first half a second after it went down, then at most one per INTERVAL_STIR_NEXT
// and only STIR_MIN_DISTANCE from the last.
#include <array>
#include <utility>

#include "game/Game.h"
#include "game/Oil.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/device/Input.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "services/Sound.h"
#include "widgets/MyTouch.h"

namespace {

constexpr float SAME_POINT = 0.00001f;

// The five stir sounds in a shuffled order, each once per round; a new order every round.
void PlayStirSound(std::array<int16_t, 5>& table, int16_t& index) {
  if (index > 4) {
    for (int16_t i = 0; i < 5; ++i) table[i] = i;
    for (int k = 0; k < 5; ++k) {
      int i = oil::Random::Range(0, 5);
      int j = oil::Random::Range(0, 5);
      std::swap(table[i], table[j]);
    }
    index = 0;
  }
  Sound::Play(static_cast<Game::SE>(static_cast<int>(Game::SE::STIR) + table[index]));
  index += 1;
}

}  // namespace

void Game::OilStir() {
  if (MyTouch::IsPointerOverGameObjectAll()) return;
  float now = oil::Time::time;
  if (!oil::Input::GetMouseButton(0)) {
    startStir = now;
    stirBefPoint = {};
    return;
  }
  oil::Vector3 p = MyTouch::PointerWorldPoint(0.5f);
  if (p.x <= rectStir.xMin() || p.x >= rectStir.xMax() || p.z <= rectStir.yMin() ||
      p.z >= rectStir.yMax())
    return;
  if (stirBefPoint.Magnitude() < SAME_POINT) {
    stirBefPoint = p;
    return;
  }
  if (oil::Vector3::Distance(p, stirBefPoint) < STIR_MIN_DISTANCE) return;

  if (now - beforeStirSound >= INTERVAL_STIR_NEXT_SOUND) {
    PlayStirSound(stirSoundTable, stirSoundIndex);
    beforeStirSound = now;
  }
  if (curObj) curObj->Emit(oil::Random::Range(1, 3));
  if (now - startStir < INTERVAL_STIR_START || now - beforeStir < INTERVAL_STIR_NEXT) return;

  oil::GameObject* drop =
      OilGenerate(Oil::TYPE_NORMAL, 0.1f, oil::Random::Range(minSpawnOilSize, maxSpawnOilSize));
  stirBefPoint = p;
  if (drop) drop->transform().SetPosition(p);
  beforeStir = now;
  countSpawn = 0;
}
