// The parts of the test world that every build shares, the browser's benchmark included.
#include "platform/core/Time.h"
#include "support/TestWorld.h"

namespace oil::test {

EngineConfig TestWorld::ConfigFor(const TestWorldOptions& o) const {
  EngineConfig config;
  config.width = o.width;
  config.height = o.height;
  config.screenAspect = o.screenAspect;
  config.dpi = o.dpi;
  config.fixedDt = o.fixedDt;
  config.seed = o.seed;
  config.safeArea = o.safeArea;
  config.language = o.language;
  // dataDir_ is declared before engine_, so the folder exists by the time the constructor asks for
  // its path and is removed only after the engine is gone.
  config.dataDir = dataDir_.Path();
  return config;
}

void TestWorld::ScheduleFromNextFrame(const InputScript& parsed) {
  std::vector<ScriptEvent> events = parsed.events();
  // With frameCount at 120, f1 becomes 121; events at frame 0 or below keep their number.
  for (ScriptEvent& e : events)
    if (e.frame > 0) e.frame += Time::frameCount;
  engine_->SetScript(InputScript::FromEvents(std::move(events)));
}

void TestWorld::RunFrames(int n) {
  for (int i = 0; i < n; ++i) engine_->RunFrame();
}

int TestWorld::frame() const { return Time::frameCount; }

}  // namespace oil::test
