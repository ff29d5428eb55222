// A window's size settles once the stream of resizes has been quiet for a moment.
#include <gtest/gtest.h>

#include "platform/device/ResizeSettle.h"

namespace oil {
namespace {

TEST(ResizeSettleTest, SettlesOnceAfterTheQuietTime) {
  ResizeSettle s;
  EXPECT_FALSE(s.Settled(5.0f)) << "nothing was resized";
  s.Resized(1.0f);
  EXPECT_FALSE(s.Settled(1.0f));
  EXPECT_FALSE(s.Settled(1.29f));
  EXPECT_TRUE(s.Settled(1.3f));
  EXPECT_FALSE(s.Settled(1.4f)) << "one settled size is told once";
  EXPECT_FALSE(s.Settled(9.0f));
}

TEST(ResizeSettleTest, EveryResizeOfADragPutsTheSettlingOff) {
  ResizeSettle s;
  for (float t = 0; t < 2.0f; t += 0.05f) {
    s.Resized(t);
    EXPECT_FALSE(s.Settled(t + 0.01f)) << "still dragging at " << t;
  }
  EXPECT_FALSE(s.Settled(2.2f));
  EXPECT_TRUE(s.Settled(2.3f));
}

}  // namespace
}  // namespace oil
