/*
 * Builds an engine configuration from the command line, or from a recording's start when
 * replaying, then runs frames until a frame or time limit is reached or the run is asked to end.
 * Everything that can refuse the run comes before the first frame and returns at once: 2 for the
 * input given, 1 for an engine or scene that fails. After the loop, the recording, screenshot and
 * state dump are each attempted even if an earlier one failed, and a failure only turns the exit
 * code to 1.
 */
#include "app/Runner.h"

#include <chrono>
#include <cstdio>
#include <optional>

#include "app/Replay.h"
#include "demo/AutoPlayer.h"
#include "platform/Engine.h"
#include "platform/core/EndOfFrame.h"
#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/io/SettingsStore.h"
#include "platform/scene/StateDump.h"

namespace {

// The safe area is given from the top left, as screens describe notches; the engine
// counts from the bottom left.
oil::Rect FlipSafeArea(oil::Rect r, int screenHeight) {
  // On a screen 800 high, an area with y 40 and height 700 from the top becomes y 800 - 40 - 700 =
  // 60 from the bottom.
  return {r.x, static_cast<float>(screenHeight) - r.y - r.height, r.width, r.height};
}

}  // namespace

int RunGame(const CommandLine& given) {
  auto run = PrepareRecordedRun(given);
  if (!run) {
    std::fprintf(stderr, "oilpool: %s\n", run.error().c_str());
    return 2;
  }
  // A reference into run, which must therefore live as long as the function; from here on the
  // flags are read from it and not from given, since a replay replaces them.
  const CommandLine& cmd = run->cmd;
  const bool replaying = run->replay.has_value();
  oil::EngineConfig config;
  // The recording now belongs to the configuration and later to the engine, so the screen check
  // below reads it back through e.config().
  config.replay = std::move(run->replay);
  config.headless = cmd.headless;
  config.width = cmd.width;
  config.height = cmd.height;
  config.dpi = cmd.dpi;
  config.dataDir = cmd.dataDir;
  config.language = cmd.language;
  config.fixedDt = cmd.fixedDt;
  if (cmd.seed) config.seed = *cmd.seed;
  config.noAds = cmd.noAds;
  if (!cmd.script.empty()) {
    auto script = oil::InputScript::LoadFile(cmd.script);
    if (!script) {
      std::fprintf(stderr, "oilpool: %s\n", script.error().c_str());
      return 2;
    }
    config.script = std::move(script.value());
  }
  for (const std::string& warning : cmd.warnings)
    std::fprintf(stderr, "oilpool: warning: %s\n", warning.c_str());
  // Without --screen, a headless run draws 480x800.
  int screenWidth = cmd.width > 0 ? cmd.width : (cmd.headless ? 480 : 0);
  // Zero means a window whose height is not known yet; the safe area cannot be flipped without it
  // and is refused below.
  int screenHeight = cmd.height > 0 ? cmd.height : (cmd.headless ? 800 : 0);
  if (cmd.safeArea) {
    if (screenHeight == 0) {
      std::fprintf(stderr, "oilpool: --safe-area needs --screen in a window\n");
      return 2;
    }
    if (oil::Status s = cmd.CheckSafeArea(screenWidth, screenHeight); !s) {
      std::fprintf(stderr, "oilpool: %s\n", s.error().c_str());
      return 2;
    }
    config.safeArea = FlipSafeArea(*cmd.safeArea, screenHeight);
  }

  auto engine = oil::Engine::Create(std::move(config));
  if (!engine) {
    std::fprintf(stderr, "oilpool: %s\n", engine.error().c_str());
    return 1;
  }
  oil::Engine& e = *engine.value();
  if (replaying)
    if (oil::Status s = CheckReplayScreen(*e.config().replay); !s) {
      std::fprintf(stderr, "oilpool: %s\n", s.error().c_str());
      return 2;
    }
  // Set before LoadScene, so that anything the scene runs while loading already finds them.
  oil::Application::startMode = cmd.start;
  oil::Application::showHints = cmd.hints;
  if (oil::Status s = e.LoadScene(cmd.scene); !s) {
    std::fprintf(stderr, "oilpool: %s\n", s.error().c_str());
    return 1;
  }
  if (cmd.autoplay) {
    e.scene().CreateObject("AutoPlayer")->AddComponent<AutoPlayer>()->statusEvery = 60;
    // A game that plays itself in the player's own folder plays on a copy of their store.
    if (cmd.dataDir.empty()) oil::SettingsStore::BeginScratch();
  }
  // Without --seconds this is simply the present moment, and the loop does not consult it.
  const auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::duration<double>(cmd.seconds.value_or(0)));

  std::optional<RunRecorder> recorder;
  if (!cmd.record.empty()) {
    // The digest in run->data was taken before the engine existed, so nothing this run writes to
    // the data folder is in it.
    auto opened = RunRecorder::Open(cmd.record, cmd, e, run->data);
    if (!opened) {
      std::fprintf(stderr, "oilpool: %s\n", opened.error().c_str());
      return 2;
    }
    recorder = std::move(opened.value());
  }

  std::shared_ptr<oil::Texture> lastFrame;
  auto captureThisFrame = [&] {
    // The picture is read when the frame ends, so this must be called before the frame it is meant
    // for is run.
    oil::EndOfFrame::Schedule([&] {
      auto shot = e.ReadScreen();
      if (shot) lastFrame = shot.value();
      else oil::Log::Error(shot.error());
    });
  };
  int frame = 0;
  auto runFrame = [&] {
    e.RunFrame();
    ++frame;
    // Written after the frame has run, as frameInput() is then the input of that frame.
    if (recorder) recorder->Write(e.frameInput());
  };
  while (true) {
    // Decided before the frame so that a capture can still be scheduled for it. With --frames 3
    // the test first holds at frame 2, and the third frame is the last; --frames 0 still runs one.
    bool last = (cmd.frames && frame + 1 >= *cmd.frames) ||
                (cmd.seconds && std::chrono::steady_clock::now() >= deadline);
    if (!cmd.screenshot.empty() && last) captureThisFrame();
    runFrame();
    if (last) break;
    // A replay lasts as long as the recorded run, however that ended.
    if (replaying ? e.windowClosed() : e.quitRequested()) {
      // One more frame, so that the picture shows what was on screen at the end.
      if (!cmd.screenshot.empty()) {
        captureThisFrame();
        // This extra frame goes through runFrame too, so it is recorded and counted like the
        // others.
        runFrame();
      }
      break;
    }
  }

  int code = e.scriptStatus() ? 0 : 1;
  if (recorder)
    if (oil::Status s = recorder->Finish(frame); !s) {
      std::fprintf(stderr, "oilpool: %s\n", s.error().c_str());
      code = 1;
    }
  if (!cmd.screenshot.empty()) {
    // Stays null when no capture ran or the screen could not be read.
    oil::Status s = lastFrame ? lastFrame->SavePNG(cmd.screenshot)
                              : oil::Status(oil::Error{"no frame was drawn"});
    if (!s) {
      std::fprintf(stderr, "oilpool: cannot write the screenshot: %s\n", s.error().c_str());
      code = 1;
    } else {
      std::printf("screenshot: %s\n", cmd.screenshot.c_str());
    }
  }
  if (!cmd.dumpState.empty()) {
    if (oil::Status s = oil::StateDump::Write(cmd.dumpState, e.scene()); !s) {
      std::fprintf(stderr, "oilpool: cannot write the state: %s\n", s.error().c_str());
      code = 1;
    }
  }
  return code;
}
