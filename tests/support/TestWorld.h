#pragma once
// A headless world for tests: fixed time step, fixed seed, its own data folder, scripted
// input, and RunFrames(n). It can load the real scene files from assets/.
#include <memory>
#include <string>

#include "platform/Engine.h"
#include "support/TemporaryDirectory.h"

namespace oil::test {

struct TestWorldOptions {
  int width = 480, height = 800;
  float screenAspect = 0;  // the screen fills the surface; the program's 9:16 and bars on request
  float dpi = 150;
  float fixedDt = 1.0f / 60.0f;
  uint64_t seed = 1;
  std::optional<Rect> safeArea;
  std::string language = "English";
};

class TestWorld {
 public:
  explicit TestWorld(TestWorldOptions options = {});

  Engine& engine() { return *engine_; }
  Scene& scene() { return engine_->scene(); }
  const std::string& dataDir() const { return dataDir_.Path(); }

  // Loads a scene asset; a failure fails the test that called it.
  void LoadScene(const std::string& assetPath);
  // Input events in the script format; frame numbers count from the next frame as f1.
  void Script(const std::string& text);
  void RunFrames(int n);
  int frame() const;

 private:
  // The engine's settings for these options and this world's data folder; each world's
  // constructor says where it draws.
  EngineConfig ConfigFor(const TestWorldOptions& o) const;
  // Plays `parsed` with its frame numbers counted from the next frame as f1.
  void ScheduleFromNextFrame(const InputScript& parsed);

  TemporaryDirectory dataDir_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace oil::test
