// The world of bench/GamePool.h in the browser: the engine as the page runs it, drawing on the
// page's canvas through WebGL, with the fixed clock, seed and data folder of a test world.
#include <cstdio>
#include <cstdlib>

#include "support/TestWorld.h"

namespace oil::test {
namespace {

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "[error] %s\n", what.c_str());
  std::abort();
}

}  // namespace

TestWorld::TestWorld(TestWorldOptions o) {
  EngineConfig config = ConfigFor(o);
  config.assetRoot = "/assets";
  auto made = Engine::Create(std::move(config));
  if (!made) Fail("the engine did not start: " + made.error());
  engine_ = std::move(made.value());
}

void TestWorld::LoadScene(const std::string& assetPath) {
  if (Status s = engine_->LoadScene(assetPath); !s) Fail(s.error());
}

void TestWorld::Script(const std::string& text) {
  auto parsed = InputScript::Parse(text, "bench script");
  if (!parsed) Fail(parsed.error());
  ScheduleFromNextFrame(*parsed);
}

}  // namespace oil::test
