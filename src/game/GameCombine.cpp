// Tap handling: the drops whose edges are nearest to the tap merge, refuse, burst or shake.
#include <cmath>
#include <vector>

#include "game/Game.h"
#include "game/Oil.h"
#include "game/TapPick.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/device/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "services/Localize.h"
#include "services/Sound.h"
#include "util/NumberFormat.h"
#include "widgets/MyTouch.h"

namespace {

// Turns a fresh press on the pool into one action. OilCombine projects the pointer into the world,
// finds up to two drops within reach, and hands them to TapTwoDrops, or to TapOneDrop when the
// second is absent or not a ball. Two drops merge or refuse; a single one bursts or shakes. A
// burst sets NowBurst, and while that flag stays set further taps are ignored.
constexpr float BURST_CENTRE_SHARE = 0.15f;  // a big drop bursts when tapped this near its centre

struct Nearest {
  Oil* first = nullptr;
  Oil* second = nullptr;
};

// The two drops whose edges are nearest to q and within reach (NearestTwoByEdge).
Nearest FindNearestDrops(oil::Vector3 q) {
  std::vector<Oil*> drops;
  std::vector<float> edges;
  for (oil::GameObject* object : oil::GameObject::FindGameObjectsWithTag("Oil")) {
    Oil* drop = object->GetComponent<Oil>();
    if (!drop) continue;
    drops.push_back(drop);
    // Distance from the tap to the rim, negative inside the drop: 0.4 from the centre of a drop of
    // size 2 gives -0.6. Both vectors grow together, so an index into edges also selects the drop.
    edges.push_back(oil::Vector3::Distance(object->transform().position(), q) - drop->size() / 2);
  }
  auto [first, second] = NearestTwoByEdge(edges, Game::limitCombineDistance);
  auto at = [&](int i) { return i < 0 ? nullptr : drops[static_cast<size_t>(i)]; };
  return {at(first), at(second)};
}

bool IsBall(const Oil* drop) { return drop && drop->gameObject().name == "Ball"; }

std::string SizeText(float size) { return FormatNumber(size, "0.00") + Localize::GetText("Unit"); }

void ShowSize(const Oil& drop) {
  Game::DispPopup(drop.transform().position(), SizeText(drop.defaultScale), drop.id);
}

// A negative index becomes huge in the cast and fails the range test, so it plays nothing.
void PlaySound(Oil& drop, int16_t index) {
  if (static_cast<size_t>(index) < drop.sound.size() && drop.sound[index])
    drop.sound[index]->Play();
}

void IgnoreEachOther(Oil& a, Oil& b) {
  oil::Collider* ca = a.gameObject().GetComponent<oil::Collider>();
  oil::Collider* cb = b.gameObject().GetComponent<oil::Collider>();
  if (ca && cb) oil::Physics::IgnoreCollision(*ca, *cb);
}

// The diameter of a disc with the area of both.
float MergedSize(float s1, float s2) {
  constexpr float pi = oil::Mathf::PI;
  // Sizes 3 and 4 give 2 * sqrt(2.25 + 4) = 5.
  return 2 * std::sqrt((pi * (s1 / 2) * (s1 / 2) + pi * (s2 / 2) * (s2 / 2)) / pi);
}

void TapOneDrop(Oil& drop, oil::Vector3 q) {
  float s = drop.size();
  bool normal = drop.type == Oil::TYPE_NORMAL;
  if (normal && s >= Game::startLevel &&
      oil::Vector3::Distance(drop.transform().position(), q) <= BURST_CENTRE_SHARE * s) {
    // The chain counters are reset before Burst, so nothing counted during the burst is wiped.
    Game::combo = 1;
    Game::comboScore = 0;
    drop.Burst(true, true);
    Game::NowBurst = true;
    return;
  }
  drop.Vibrate(true);
  ShowSize(drop);
  if (normal && s <= Game::startLevel) {
    // Tests the value before the decrement: from 10, ten taps pass silently and the eleventh asks
    // for the hint.
    int32_t before = Game::hintDamageCount--;
    if (before <= 0) Game::ToHint(Game::Hint::DAMAGE, q);
  }
}

void TapTwoDrops(Game& game, Oil& first, Oil& second, oil::Vector3 q) {
  float s1 = first.size(), s2 = second.size();
  float t1 = first.defaultScale, t2 = second.defaultScale;
  float d = Game::limitDifferenceSize;
  bool almighty = first.type == Oil::TYPE_ALMIGHTY || second.type == Oil::TYPE_ALMIGHTY;
  // Refusal needs all three gaps above the limit, so a drop still changing size can match by its
  // defaultScale. With d = 0.2, s1 = 1, t1 = 1.5 and s2 = 1.4, the second gap is 0.1 and the drops
  // merge.
  if (std::fabs(s1 - s2) > d && std::fabs(t1 - s2) > d && std::fabs(s1 - t2) > d && !almighty) {
    first.Vibrate(true);
    second.Vibrate(false);
    Sound::Play(Game::SE::CANTCOMBINE);
    ShowSize(first);
    ShowSize(second);
    Game::ToHint(Game::Hint::DIFFERENT_SIZE, q);
    return;
  }
  PlaySound(first, Oil::SOUND_COMBINE);
  if (!almighty) {
    // Only a merge of two non-almighty drops yields an almighty one, placed within one unit of the
    // first along x and z.
    if (oil::GameObject* red = game.OilGenerate(Oil::TYPE_ALMIGHTY, 0.1f, Game::almightyOilSize)) {
      float u = oil::Random::Range(-1.0f, 1.0f);
      float v = oil::Random::Range(-1.0f, 1.0f);
      red->transform().SetPosition(first.transform().position() + oil::Vector3{u, 0, v});
    }
    Sound::Play(Game::SE::BUBBLE_ALMIGHTY);
  }
  IgnoreEachOther(first, second);
  float merged = MergedSize(s1, s2);
  first.defaultScale = merged;
  second.defaultScale = merged;
  // The smaller drop moves; of two equal drops the second.
  Oil& mover = s1 < s2 ? first : second;
  Oil& target = s1 < s2 ? second : first;
  mover.Combine(&target.gameObject());
  Game::DispPopup(target.transform().position(), SizeText(merged), 0);
  // A merge restarts the wait for the next timed spawn.
  game.countSpawn = 0;
}

}  // namespace

void Game::OilCombine() {
  if (!oil::Input::GetMouseButtonDown(0) || MyTouch::IsPointerOverGameObjectAll() || NowBurst)
    return;
  oil::Vector3 q = MyTouch::PointerWorldPoint(0.5f);
  Nearest n = FindNearestDrops(q);
  if (!IsBall(n.first)) return;
  // A drop already merging must not be given a second partner or burst midway.
  if (n.first->IsCombine || (n.second && n.second->IsCombine)) return;
  if (IsBall(n.second)) TapTwoDrops(*this, *n.first, *n.second, q);
  else TapOneDrop(*n.first, q);
}
