#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include "platform/core/Time.h"

namespace oil::test {

TestWorld::TestWorld(TestWorldOptions o) {
  EngineConfig config;
  config.headless = true;
  config.width = o.width;
  config.height = o.height;
  config.screenAspect = o.screenAspect;
  config.dpi = o.dpi;
  config.fixedDt = o.fixedDt;
  config.seed = o.seed;
  config.safeArea = o.safeArea;
  config.language = o.language;
  config.dataDir = dataDir_.Path();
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
  // Shift frame numbers so that f1 is the next frame.
  std::vector<ScriptEvent> events = parsed->events();
  for (ScriptEvent& e : events)
    if (e.frame > 0) e.frame += Time::frameCount;
  engine_->SetScript(InputScript::FromEvents(std::move(events)));
}

void TestWorld::RunFrames(int n) {
  for (int i = 0; i < n; ++i) engine_->RunFrame();
}

int TestWorld::frame() const { return Time::frameCount; }

}  // namespace oil::test
