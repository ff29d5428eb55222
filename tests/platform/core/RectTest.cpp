// Rectangles hold their minimum edges and leave out their maximum ones, so that rectangles
// side by side share no point.
#include <gtest/gtest.h>

#include "platform/core/Rect.h"

namespace oil {
namespace {

TEST(RectTest, ContainsTheMinimumEdgesButNotTheMaximumOnes) {
  const Rect r{-1, 2, 3, 4};  // x from -1 to 2, y from 2 to 6
  const struct {
    Vector2 p;
    bool inside;
  } cases[] = {
      {{-1, 2}, true}, {{0.5f, 4}, true},     {{1.999f, 5.999f}, true}, {{2, 4}, false},
      {{0, 6}, false}, {{-1.001f, 4}, false}, {{0, 1.999f}, false},     {{2, 6}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(r.Contains(c.p), c.inside) << c.p.x << ", " << c.p.y;
  const Rect right{2, 2, 3, 4};
  EXPECT_FALSE(r.Contains({2, 3}) && right.Contains({2, 3})) << "neighbours share no point";
  EXPECT_TRUE(right.Contains({2, 3}));
}

TEST(RectTest, AnEmptyOrNegativeRectContainsNothing) {
  for (const Rect& r : {Rect{0, 0, 0, 5}, Rect{0, 0, 5, 0}, Rect{0, 0, -2, 2}, Rect{}})
    for (Vector2 p : {Vector2{0, 0}, Vector2{-1, 1}, Vector2{1, 1}})
      EXPECT_FALSE(r.Contains(p)) << r.width << " x " << r.height;
}

TEST(RectTest, EdgesCentreAndTheTwoConstructorsAgree) {
  constexpr Rect r{{-1, 2}, {3, 4}};
  static_assert(r == Rect(-1, 2, 3, 4));
  EXPECT_EQ(r.xMin(), -1);
  EXPECT_EQ(r.xMax(), 2);
  EXPECT_EQ(r.yMin(), 2);
  EXPECT_EQ(r.yMax(), 6);
  EXPECT_EQ(r.center(), Vector2(0.5f, 4));
  EXPECT_EQ(r.position(), Vector2(-1, 2));
  EXPECT_EQ(r.size(), Vector2(3, 4));
  EXPECT_NE(r, Rect(-1, 2, 3, 4.5f));
}

}  // namespace
}  // namespace oil
