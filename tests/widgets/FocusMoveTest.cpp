// Where the arrow keys and the d-pad move the focus: the pause screen's layout of two columns
// of switches over a row of two buttons.
#include <gtest/gtest.h>

#include "widgets/FocusMove.h"

namespace {

using oil::Rect;
using oil::Vector2;

// Screen pixels, y up: 0 1 / 2 3 / 4 5 (the bottom row wider buttons).
const std::vector<Rect> kLayout = {{60, 500, 160, 50},  {260, 500, 160, 50}, {60, 400, 160, 50},
                                   {260, 400, 160, 50}, {40, 200, 200, 60},  {250, 200, 200, 60}};

TEST(FocusMove, KeepsToItsRowOrColumnAndStaysAtTheEdge) {
  const Vector2 left{-1, 0}, right{1, 0}, up{0, 1}, down{0, -1};
  struct Case {
    int from;
    Vector2 direction;
    int to;
  } cases[] = {
      {0, right, 1}, {1, left, 0},  {0, down, 2},    {2, down, 4},  {3, down, 5},
      {5, up, 3},    {4, right, 5}, {0, up, 0},      {1, right, 1}, {4, down, 4},
      {5, left, 4},  {2, right, 3}, {-1, right, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FocusMove::Next(kLayout, c.from, c.direction), c.to)
        << "from " << c.from << " by (" << c.direction.x << ", " << c.direction.y << ")";
}

}  // namespace
