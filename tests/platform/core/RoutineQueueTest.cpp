// Routines run together in the order they were scheduled; one scheduled while the queue runs
// waits for the next run, and each queue keeps its own.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/RoutineQueue.h"

namespace oil {
namespace {

struct FirstQueue {};
struct SecondQueue {};
using First = RoutineQueue<FirstQueue>;
using Second = RoutineQueue<SecondQueue>;

class RoutineQueueTest : public ::testing::Test {
 protected:
  void TearDown() override {
    First::Clear();
    Second::Clear();
  }
  std::string ran;
};

TEST_F(RoutineQueueTest, RunsInTheOrderScheduledAndOnlyOnce) {
  for (char c : std::string("abc")) First::Schedule([this, c] { ran += c; });
  First::RunPending();
  EXPECT_EQ(ran, "abc");
  First::RunPending();
  EXPECT_EQ(ran, "abc") << "a run empties the queue";
}

TEST_F(RoutineQueueTest, ARoutineScheduledDuringARunWaitsForTheNext) {
  First::Schedule([this] {
    ran += "1";
    First::Schedule([this] { ran += "2"; });
  });
  First::Schedule([this] { ran += "b"; });
  First::RunPending();
  EXPECT_EQ(ran, "1b");
  First::RunPending();
  EXPECT_EQ(ran, "1b2");
}

TEST_F(RoutineQueueTest, EachQueueKeepsItsOwnAndClearDropsWhatWaits) {
  First::Schedule([this] { ran += "first"; });
  Second::Schedule([this] { ran += "second"; });
  Second::RunPending();
  EXPECT_EQ(ran, "second");
  First::Clear();
  First::RunPending();
  EXPECT_EQ(ran, "second") << "cleared before it ran";
}

}  // namespace
}  // namespace oil
