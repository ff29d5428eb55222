// The cache of scaled pictures stays within its budget, letting the longest unused go first; a
// large picture is not held at two sizes; a picture is kept from its second frame.
#include <gtest/gtest.h>

#include "platform/render/ScaledPictureCache.h"

namespace oil {
namespace {

// Each side stands for a picture of its own, so that only the budget lets entries go.
ScaledPictureKey KeyOfSide(int side) {
  ScaledPictureKey k;
  k.texture = static_cast<uint64_t>(side);
  k.version = 1;
  k.srcW = k.srcH = 64;
  k.width = k.height = side;
  return k;
}

// Entries stand for no real picture here: only the bookkeeping is under test.
ScaledPicture Nothing() { return {}; }

TEST(ScaledPictureCache, StaysWithinItsBudgetInOneFrame) {
  ScaledPictureCache cache(100 * 100 * 4 * 3);  // room for three 100x100 pictures
  for (int i = 0; i < 50; ++i) {
    cache.Add(KeyOfSide(100 + i % 2), Nothing());
    cache.Add(KeyOfSide(90 + i), Nothing());
    EXPECT_LE(cache.bytes(), cache.budget());
  }
  EXPECT_LE(cache.size(), 3u);
}

TEST(ScaledPictureCache, LetsTheLongestUnusedGoFirst) {
  ScaledPictureCache cache(10 * 10 * 4 * 2);
  cache.Add(KeyOfSide(10), Nothing());
  cache.EndFrame();
  cache.Add(KeyOfSide(9), Nothing());
  cache.Find(KeyOfSide(9));
  cache.EndFrame();
  cache.Find(KeyOfSide(9));
  cache.Add(KeyOfSide(8), Nothing());  // no room for three: the 10 goes, drawn longest ago
  EXPECT_EQ(cache.size(), 2u);
  EXPECT_EQ(cache.Find(KeyOfSide(10)), nullptr);
  EXPECT_NE(cache.Find(KeyOfSide(9)), nullptr);
  EXPECT_NE(cache.Find(KeyOfSide(8)), nullptr);
}

TEST(ScaledPictureCache, APictureLargerThanTheBudgetIsNotKept) {
  ScaledPictureCache cache(16);
  EXPECT_EQ(cache.Add(KeyOfSide(3), Nothing()), nullptr);
  EXPECT_EQ(cache.size(), 0u);
  EXPECT_EQ(cache.bytes(), 0u);
}

TEST(ScaledPictureCache, KeysDifferInEveryPart) {
  ScaledPictureCache cache;
  ScaledPictureKey base = KeyOfSide(10);
  cache.Add(base, Nothing());
  ScaledPictureKey other[] = {base, base, base, base, base, base};
  other[0].texture = 2;
  other[1].version = 2;
  other[2].srcX = 1;
  other[3].height = 11;
  other[4].flip = 1;
  other[5].cutW = 4;
  for (const ScaledPictureKey& k : other) cache.Add(k, Nothing());
  EXPECT_EQ(cache.size(), 7u);
  cache.Add(base, Nothing());  // the same key again replaces its entry
  EXPECT_EQ(cache.size(), 7u);
}

TEST(ScaledPictureCache, TheBudgetOfAScreenKeepsSeveralFullScreenPictures) {
  struct Screen {
    int width, height;
  };
  for (Screen screen : {Screen{480, 800}, Screen{1080, 1920}, Screen{2160, 3840}}) {
    const size_t full =
        size_t{4} * static_cast<size_t>(screen.width) * static_cast<size_t>(screen.height);
    const size_t budget = ScaledPictureCache::BudgetFor(screen.width, screen.height);
    EXPECT_GE(budget, 3 * full) << screen.width << "x" << screen.height;
    EXPECT_GE(budget, ScaledPictureCache::DEFAULT_BUDGET_BYTES);
  }
}

TEST(ScaledPictureCache, ASmallerBudgetLetsTheLongestUnusedGo) {
  ScaledPictureCache cache(10 * 10 * 4 * 3);
  cache.Add(KeyOfSide(10), Nothing());
  cache.EndFrame();
  cache.Add(KeyOfSide(9), Nothing());
  cache.Add(KeyOfSide(8), Nothing());
  cache.SetBudget(10 * 10 * 4 * 2);
  EXPECT_LE(cache.bytes(), cache.budget());
  EXPECT_EQ(cache.Find(KeyOfSide(10)), nullptr);
  EXPECT_EQ(cache.size(), 2u);  // 9 and 8 fit in the room of two 10s
}

TEST(ScaledPictureCache, ALargePictureAtANewSizeLetsItsOtherSizesNotDrawnNowGo) {
  // A picture of 100x100 is a sixteenth of the budget: large; one of 20x20 is not.
  auto sized = [](int side) {
    ScaledPictureKey k = KeyOfSide(100);
    k.width = k.height = side;
    return k;
  };
  ScaledPictureKey otherPicture = sized(101), otherPart = sized(101);
  otherPicture.texture = 2;
  otherPart.srcX = 1;
  struct Case {
    const char* name;
    ScaledPictureKey held;
    bool drawnThisFrame;
    ScaledPictureKey added;
    bool stays;
  };
  const Case cases[] = {
      {"its other size", sized(101), false, sized(100), false},
      {"its other size, drawn in this frame", sized(101), true, sized(100), true},
      {"another picture", otherPicture, false, sized(100), true},
      {"another part of it", otherPart, false, sized(100), true},
      {"a small picture's other size", sized(21), false, sized(20), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScaledPictureCache cache(100 * 100 * 4 * 16);
    cache.Add(c.held, Nothing());
    cache.EndFrame();
    if (c.drawnThisFrame) cache.Find(c.held);
    cache.Add(c.added, Nothing());
    EXPECT_EQ(cache.Find(c.held) != nullptr, c.stays);
    EXPECT_NE(cache.Find(c.added), nullptr);
  }
}

TEST(ScaledPictureCache, AKeyIsMissedBeforeWhenMissedInThisFrameOrOneOfTheTwoBefore) {
  ScaledPictureCache cache;
  EXPECT_FALSE(cache.MissedBefore(KeyOfSide(10)));
  EXPECT_TRUE(cache.MissedBefore(KeyOfSide(10)));  // again in its frame
  cache.EndFrame();
  EXPECT_TRUE(cache.MissedBefore(KeyOfSide(10)));
  EXPECT_FALSE(cache.MissedBefore(KeyOfSide(11)));
  // Wobbling between two sizes: each was missed two frames before.
  for (int frame = 0; frame < 4; ++frame) {
    cache.EndFrame();
    EXPECT_TRUE(cache.MissedBefore(KeyOfSide(frame % 2 == 0 ? 10 : 11))) << frame;
  }
  for (int frame = 0; frame < 3; ++frame) cache.EndFrame();
  EXPECT_FALSE(cache.MissedBefore(KeyOfSide(10)));  // two frames went by without it
  cache.Clear();
  EXPECT_FALSE(cache.MissedBefore(KeyOfSide(10)));
}

}  // namespace
}  // namespace oil
