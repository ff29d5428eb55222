/*
 * Chooses the automatic player's next move from a snapshot of the pool, without touching the game.
 * Choose ranks the moves: rescue a big drop near the goal line, burst a good chain or a ripe drop,
 * stir a thin pool, merge, and last burst what is left. BestBurst and BestMerge try every
 * candidate and use NearestTwo to check that a tap there would be taken as intended. Drops are
 * referred to by their index in view.drops, which must not change during a choice.
 */
#include "demo/AutoPlayerChoice.h"

#include <algorithm>
#include <cmath>

#include "game/BurstScore.h"
#include "game/TapPick.h"

namespace {

// How far a burst's ring wave reaches from the drop's centre at its widest: the wave grows to
// 1.5 times the drop and sets off a drop once its rim passes that drop's edge.
constexpr float WAVE_REACH = 0.75f * 0.93359375f;

float Distance(oil::Vector2 a, oil::Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Size is a diameter, so a drop of size 2 whose centre is 3 away has its edge at 2; inside the
// drop the result is negative.
float Edge(const PoolDrop& d, oil::Vector2 q) { return Distance(d.position, q) - d.size / 2; }

bool Inside(const oil::Rect& r, oil::Vector2 p) {
  return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

// The areas add up, not the diameters: 3 and 4 give 5.
float MergedSize(float a, float b) { return std::sqrt(a * a + b * b); }

}  // namespace

bool AutoPlayerChoice::CanMerge(const PoolDrop& a, const PoolDrop& b, float d) {
  if (a.almighty || b.almighty) return true;
  // A drop still growing or shrinking may match by its present or its final size. With d = 0.2, a
  // drop of 1.0 on its way to 1.5 can merge with one of 1.6.
  return std::abs(a.size - b.size) <= d || std::abs(a.target - b.size) <= d ||
         std::abs(a.size - b.target) <= d;
}

std::pair<int, int> AutoPlayerChoice::NearestTwo(const PoolView& view, oil::Vector2 q) {
  std::vector<float> edges;
  edges.reserve(view.drops.size());
  // One entry per drop in the same order, so that the indexes returned are also indexes into
  // view.drops.
  for (const PoolDrop& d : view.drops) edges.push_back(Edge(d, q));
  return NearestTwoByEdge(edges, view.limitCombineDistance);
}

std::vector<int> AutoPlayerChoice::Chain(const PoolView& view, int i) {
  std::vector<int> chain{i};
  std::vector<bool> burst(view.drops.size(), false);
  burst[i] = true;
  // Goes by index because the chain grows while it is walked: each drop added sends out its own
  // wave in turn.
  for (size_t k = 0; k < chain.size(); ++k) {
    const PoolDrop& wave = view.drops[chain[k]];
    std::vector<std::pair<float, int>> reached;
    for (int j = 0; j < static_cast<int>(view.drops.size()); ++j) {
      const PoolDrop& d = view.drops[j];
      if (burst[j] || d.size < view.burstPossibleSize) continue;
      float e = Edge(d, wave.position);
      // The reach is about 0.70 of the wave drop's size, so a drop of size 4 sets off those whose
      // edge is within 2.8 of its centre.
      if (e <= wave.size * WAVE_REACH) reached.push_back({e, j});
    }
    // Nearest edge first, with ties by index. The order matters because ChainPoints multiplies a
    // drop's size by its place in the chain.
    std::sort(reached.begin(), reached.end());
    for (auto [e, j] : reached) {
      burst[j] = true;
      chain.push_back(j);
    }
  }
  return chain;
}

// With level 2, a chain of sizes 3 and 2 passes 3 * 1 - 2 = 1 and then 2 * 2 - 2 = 2 to Points.
int AutoPlayerChoice::ChainPoints(const PoolView& view, const std::vector<int>& chain) {
  int points = 0;
  for (size_t k = 0; k < chain.size(); ++k)
    points +=
        BurstScore::Points(view.drops[chain[k]].size * static_cast<float>(k + 1) - view.level);
  return points;
}

bool AutoPlayerChoice::Tappable(const PoolView& view, oil::Vector2 p) {
  if (!Inside(view.tapArea, p)) return false;
  for (const oil::Rect& r : view.keepOff)
    if (Inside(r, p)) return false;
  return true;
}

bool AutoPlayerChoice::AtRisk(const PoolView& view, const PoolDrop& d) {
  // Judged by the drop's leading edge, not its centre.
  return d.position.y + d.size / 2 >= view.goalLine - GOAL_MARGIN;
}

PoolMove AutoPlayerChoice::BestBurst(const PoolView& view, bool atRiskOnly) {
  PoolMove best;
  for (int i = 0; i < static_cast<int>(view.drops.size()); ++i) {
    const PoolDrop& d = view.drops[i];
    if (d.almighty || d.merging || d.size < view.startLevel || !Tappable(view, d.position))
      continue;
    if (atRiskOnly && !AtRisk(view, d)) continue;
    // The tap must find this drop alone, or the game takes it for a merge.
    if (NearestTwo(view, d.position) != std::pair(i, -1)) continue;
    int p = ChainPoints(view, Chain(view, i));
    // Only a higher score replaces the best, so the earliest of equal drops is kept.
    if (p > best.points) best = {PoolMove::Kind::Burst, d.position, i, -1, p};
  }
  return best;
}

PoolMove AutoPlayerChoice::BestMerge(const PoolView& view) {
  PoolMove best;
  float bestSize = 0;
  const int n = static_cast<int>(view.drops.size());
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j) {
      const PoolDrop& a = view.drops[i];
      const PoolDrop& b = view.drops[j];
      if (a.merging || b.merging || (a.almighty && b.almighty) ||
          !CanMerge(a, b, view.limitDifferenceSize))
        continue;
      float between = Distance(a.position, b.position);
      // Negative when the two drops overlap.
      float gap = between - a.size / 2 - b.size / 2;
      // A tap in the middle is half the gap from each edge, so the gap may be twice the combining
      // distance. Drops at the same spot would lead to a division by zero below.
      if (gap > 2 * view.limitCombineDistance || between <= 0) continue;
      // The middle of the water between the two edges.
      float along = (a.size / 2 + gap / 2) / between;
      // For sizes 2 and 4 with centres 4 apart, the gap is 1 and along is 1.5 / 4 = 0.375: the
      // point lies 0.5 from both edges.
      oil::Vector2 q = a.position + (b.position - a.position) * along;
      if (!Tappable(view, q)) continue;
      auto [f, s] = NearestTwo(view, q);
      // A third drop closer to the point would be taken in place of one of the pair; which of the
      // two is nearer makes no difference.
      if (!((f == i && s == j) || (f == j && s == i))) continue;
      float size = MergedSize(a.target, b.target);
      if (size > bestSize) {
        bestSize = size;
        best = {PoolMove::Kind::Merge, q, i, j};
      }
    }
  return best;
}

oil::Vector2 AutoPlayerChoice::OpenWater(const PoolView& view) {
  constexpr int STEPS = 8;
  const oil::Rect& r = view.tapArea;
  oil::Vector2 best{r.x + r.width / 2, r.y + r.height / 2};
  float bestClearance = -1e9f;
  // Tries the 7 by 7 inner points of the grid and leaves out the border. The point whose nearest
  // drop edge is farthest away wins.
  for (int ix = 1; ix < STEPS; ++ix)
    for (int iy = 1; iy < STEPS; ++iy) {
      oil::Vector2 p{r.x + r.width * static_cast<float>(ix) / STEPS,
                     r.y + r.height * static_cast<float>(iy) / STEPS};
      float clearance = 1e9f;
      for (const PoolDrop& d : view.drops) clearance = std::min(clearance, Edge(d, p));
      if (clearance > bestClearance) {
        bestClearance = clearance;
        best = p;
      }
    }
  return best;
}

PoolMove AutoPlayerChoice::Choose(const PoolView& view) {
  if (view.chainRunning) return {};
  // A big drop about to drift past the goal line is lost without points: burst it first.
  if (PoolMove rescue = BestBurst(view, true); rescue.kind == PoolMove::Kind::Burst) return rescue;
  const int drops = static_cast<int>(view.drops.size());
  // Asked again over all drops, since the rescue above looked only at those near the goal line.
  PoolMove burst = BestBurst(view, false);
  if (burst.kind == PoolMove::Kind::Burst) {
    bool good = burst.points >= GOOD_CHAIN;
    bool ripe = view.drops[burst.first].size >= view.level * RIPE;
    if (good || ripe) return burst;
  }
  // A thin pool first gets more drops to merge.
  if (drops < FEW_DROPS) return {PoolMove::Kind::Stir, OpenWater(view), -1, -1};
  PoolMove merge = BestMerge(view);
  if (merge.kind == PoolMove::Kind::Merge) return merge;
  // With nothing to merge, a less valuable burst will do if the drop is above the level or the
  // pool is crowded.
  if (burst.kind == PoolMove::Kind::Burst &&
      (view.drops[burst.first].size > view.level || drops >= CROWDED))
    return burst;
  return {};
}
