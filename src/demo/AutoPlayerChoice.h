#pragma once
// What the automatic player does next in the pool, chosen from what a person sees there: the
// drops with their sizes, the level and the game's tap limits. No game state is touched; the
// player acts on the choice through the pointer.
#include <utility>
#include <vector>

#include "platform/core/Rect.h"
#include "platform/core/Vector.h"

struct PoolDrop {
  oil::Vector2 position;  // world x, z
  float size = 1;         // current diameter
  float target = 1;       // the diameter it grows to
  bool almighty = false;
  bool merging = false;
};

struct PoolView {
  std::vector<PoolDrop> drops;
  float startLevel = 1;  // the smallest size a tap can burst
  float level = 1;
  float limitDifferenceSize = 0.2f;
  float limitCombineDistance = 0.2f;
  float burstPossibleSize = 3;  // the smallest size a wave sets off
  oil::Rect tapArea;            // where taps and stirs may go (x, z)
  float goalLine = 100;         // z beyond which drops are lost
  bool chainRunning = false;
  std::vector<oil::Rect> keepOff;  // interface buttons over the pool (x, z): never tapped
};

struct PoolMove {
  enum class Kind { Wait, Burst, Merge, Stir };
  Kind kind = Kind::Wait;
  oil::Vector2 point;           // where to tap, or where a stir starts
  int first = -1, second = -1;  // the drops concerned (a burst: first)
  int points = 0;               // a burst: what its chain scores
};

class AutoPlayerChoice {
 public:
  static constexpr int FEW_DROPS = 22;        // fewer: stir new drops in
  static constexpr int CROWDED = 34;          // more: burst even a poor drop to make room
  static constexpr float RIPE = 1.5f;         // a drop this many levels big bursts at once
  static constexpr int GOOD_CHAIN = 80;       // a chain worth this many points bursts at once
  static constexpr float GOAL_MARGIN = 1.5f;  // a big drop this near the goal line bursts now

  static PoolMove Choose(const PoolView& view);

  // The drops a scoring burst of drop i sets off, in the order the waves reach them, i first.
  static std::vector<int> Chain(const PoolView& view, int i);
  // The points of such a chain at the view's level.
  static int ChainPoints(const PoolView& view, const std::vector<int>& chain);
  // The drops a tap at q acts on as the game picks them: nearest edge first, only edges
  // within limitCombineDistance; -1 for none.
  static std::pair<int, int> NearestTwo(const PoolView& view, oil::Vector2 q);
  static bool CanMerge(const PoolDrop& a, const PoolDrop& b, float limitDifferenceSize);
  // The point of the tap area farthest from every drop's edge, to start a stir in open water.
  static oil::Vector2 OpenWater(const PoolView& view);

 private:
  static bool Tappable(const PoolView& view, oil::Vector2 p);
  static bool AtRisk(const PoolView& view, const PoolDrop& d);
  // The burstable drop whose chain scores most (only drops near the goal line if asked).
  static PoolMove BestBurst(const PoolView& view, bool atRiskOnly);
  static PoolMove BestMerge(const PoolView& view);
};
