/*
 * Builds the headless engine and reports failed steps to the running test. Without an engine the
 * process aborts, while a failed scene or script fails the test and returns from that helper
 * alone.
 */
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace oil::test {

TestWorld::TestWorld(TestWorldOptions o) {
  EngineConfig config = ConfigFor(o);
  config.headless = true;
  auto made = Engine::Create(std::move(config));
  if (!made) {
    ADD_FAILURE() << "engine did not start: " << made.error();
    std::abort();
  }
  engine_ = std::move(made.value());
}

void TestWorld::LoadScene(const std::string& assetPath) {
  Status s = engine_->LoadScene(assetPath);
  ASSERT_TRUE(s.ok()) << s.error();
}

void TestWorld::Script(const std::string& text) {
  auto parsed = InputScript::Parse(text, "test script");
  ASSERT_TRUE(parsed.ok()) << parsed.error();
  ScheduleFromNextFrame(*parsed);
}

}  // namespace oil::test
