// A frame waits out its share of the target rate unless the display paces it; on a display in
// step with its refresh it waits only to skip whole refreshes, and never past the one it aims at.
#include <gtest/gtest.h>

#include "platform/device/FramePace.h"

namespace oil {
namespace {

TEST(FramePace, WaitsOnlyWhatTheDisplayDoesNotPace) {
  struct Case {
    const char* name;
    double spent;
    int refresh;
    bool inStep;
    double wait;
  };
  constexpr double kMs = 1e-3;
  const Case cases[] = {
      {"not in step: the rest of 1/60 s", 5 * kMs, 60, false, 1.0 / 60 - 5 * kMs},
      {"not in step, late: no wait", 20 * kMs, 60, false, 0},
      {"not in step, rate unknown", 5 * kMs, 0, false, 1.0 / 60 - 5 * kMs},
      {"in step, rate unknown: the display paces", 5 * kMs, 0, true, 0},
      {"in step at 60 Hz", 5 * kMs, 60, true, 0},
      {"in step at 63 Hz: every refresh, not 60 a second", 5 * kMs, 63, true, 0},
      {"in step at 75 Hz: every refresh, not every other", 5 * kMs, 75, true, 0},
      {"in step at 120 Hz: every other refresh", 3 * kMs, 120, true, 1.5 / 120 - 3 * kMs},
      {"in step at 144 Hz: every other refresh (72 a second)", 3 * kMs, 144, true,
       1.5 / 144 - 3 * kMs},
      {"in step at 240 Hz: every fourth", 3 * kMs, 240, true, 3.5 / 240 - 3 * kMs},
      {"in step at 120 Hz, late: no wait", 14 * kMs, 120, true, 0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(FramePace::Rest(c.spent, 60, c.refresh, c.inStep), c.wait, 1e-9) << c.name;
  EXPECT_EQ(FramePace::Rest(0, 0, 60, false), 0) << "no target rate: no wait";
}

}  // namespace
}  // namespace oil
