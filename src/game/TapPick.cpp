/*
 * Finds the two smallest values within reach in a single pass, moving the old nearest down to
 * second when a nearer one turns up.
 */
#include "game/TapPick.h"

std::pair<int, int> NearestTwoByEdge(std::span<const float> edges, float reach) {
  int first = -1, second = -1;
  float e1 = 0, e2 = 0;
  for (int i = 0; i < static_cast<int>(edges.size()); ++i) {
    const float e = edges[static_cast<size_t>(i)];
    if (e > reach) continue;
    // Edges 3, 1, 2 with reach 5 give {1, 2}: index 0 is first, then second, then replaced by
    // index 2.
    if (first < 0 || e < e1) {
      second = first;
      e2 = e1;
      first = i;
      e1 = e;
    } else if (second < 0 || e < e2) {
      second = i;
      e2 = e;
    }
  }
  return {first, second};
}
