#include "app/Runner.h"

#include <chrono>
#include <cstdio>
#include <optional>

#include "app/DataFolderLock.h"
#include "app/DisplayCheck.h"
#include "app/OutputFiles.h"
#include "app/Replay.h"
#include "demo/AutoPlayer.h"
#include "platform/Engine.h"
#include "platform/core/EndOfFrame.h"
#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/io/SettingsStore.h"
#include "platform/scene/StateDump.h"

namespace {

// Exit codes: 2 for what the command line asked wrongly, 1 for a run that went wrong.
constexpr int kRefused = 2, kFailed = 1;

int Report(const std::string& message, int code) {
  std::fprintf(stderr, "oilpool: %s\n", message.c_str());
  return code;
}

// Info lines only with --verbose; the flags' own warnings always.
void StartLog(const CommandLine& cmd) {
  oil::Log::printLevel = cmd.verbose ? oil::LogLevel::Info : oil::LogLevel::Warning;
  for (const std::string& warning : cmd.warnings)
    std::fprintf(stderr, "oilpool: warning: %s\n", warning.c_str());
}

// The safe area is given from the top left, as screens describe notches; the engine
// counts from the bottom left.
oil::Rect FlipSafeArea(oil::Rect r, int screenHeight) {
  // On a screen 800 high, an area with y 40 and height 700 from the top becomes y 800 - 40 - 700 =
  // 60 from the bottom.
  return {r.x, static_cast<float>(screenHeight) - r.y - r.height, r.width, r.height};
}

oil::Status SetSafeArea(const CommandLine& cmd, oil::EngineConfig& config) {
  if (!cmd.safeArea) return {};
  // Without --screen, a headless run draws 480x800.
  int screenWidth = cmd.width > 0 ? cmd.width : (cmd.headless ? 480 : 0);
  int screenHeight = cmd.height > 0 ? cmd.height : (cmd.headless ? 800 : 0);
  if (screenHeight == 0) return oil::Error{"--safe-area needs --screen in a window"};
  if (oil::Status s = cmd.CheckSafeArea(screenWidth, screenHeight); !s) return s;
  config.safeArea = FlipSafeArea(*cmd.safeArea, screenHeight);
  return {};
}

oil::Result<oil::EngineConfig> EngineConfigFor(const CommandLine& cmd,
                                               std::optional<oil::RecordingStream> replay) {
  oil::EngineConfig config;
  config.replay = std::move(replay);
  config.headless = cmd.headless;
  config.width = cmd.width;
  config.height = cmd.height;
  config.dpi = cmd.dpi;
  config.dataDir = cmd.dataDir;
  config.language = cmd.language;
  config.fixedDt = cmd.fixedDt;
  if (cmd.seed) config.seed = *cmd.seed;
  config.noAds = cmd.noAds;
  config.fullscreen = cmd.fullscreen;
  if (!cmd.script.empty()) {
    auto script = oil::InputScript::LoadFile(cmd.script);
    if (!script) return oil::Error{script.error()};
    config.script = std::move(script.value());
  }
  if (oil::Status s = SetSafeArea(cmd, config); !s) return oil::Error{s.error()};
  return config;
}

// The scene loaded and the game told how to start; the automatic player added if asked for.
oil::Status StartGame(oil::Engine& e, const CommandLine& cmd) {
  oil::Application::startMode = cmd.start;
  oil::Application::showHints = cmd.hints;
  if (oil::Status s = e.LoadScene(cmd.scene); !s) return s;
  if (cmd.autoplay) {
    e.scene().CreateObject("AutoPlayer")->AddComponent<AutoPlayer>()->statusEvery = 60;
    // A game that plays itself in the player's own folder plays on a copy of their store.
    if (cmd.dataDir.empty()) oil::SettingsStore::BeginScratch();
  }
  return {};
}

// Runs frames until --frames or --seconds is reached or the game ends; returns how many ran.
// With --screenshot, the last frame is kept in `lastFrame`; with --dump-every, the state
// every so many frames in `every`.
int PlayFrames(oil::Engine& e, const CommandLine& cmd, bool replaying,
               std::optional<RunRecorder>& recorder, std::shared_ptr<oil::Texture>& lastFrame,
               oil::Json& every) {
  const auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::duration<double>(cmd.seconds.value_or(0)));
  auto captureThisFrame = [&] {
    oil::EndOfFrame::Schedule([&] {
      auto shot = e.ReadScreen();
      if (shot) lastFrame = shot.value();
      else oil::Log::Error(shot.error());
    });
  };
  int frame = 0;
  if (cmd.dumpEvery > 0) every = oil::Json::array();
  auto runFrame = [&] {
    e.RunFrame();
    ++frame;
    if (recorder) recorder->Write(e.frameInput());
    if (cmd.dumpEvery > 0 && frame % cmd.dumpEvery == 0)
      every.push_back(oil::StateDump::MakeSections());
  };
  while (true) {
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
        runFrame();
      }
      break;
    }
  }
  return frame;
}

// The recording's end, the screenshot and the state dump; false if any could not be written.
bool WriteOutputs(oil::Engine& e, const CommandLine& cmd, std::optional<RunRecorder>& recorder,
                  int frames, const std::shared_ptr<oil::Texture>& lastFrame, oil::Json every) {
  bool written = true;
  auto failed = [&](const std::string& message) {
    Report(message, kFailed);
    written = false;
  };
  if (recorder)
    if (oil::Status s = recorder->Finish(frames); !s) failed(s.error());
  if (!cmd.screenshot.empty()) {
    oil::Status s = lastFrame ? lastFrame->SavePNG(cmd.screenshot)
                              : oil::Status(oil::Error{"no frame was drawn"});
    if (!s) failed("cannot write the screenshot: " + s.error());
    else std::printf("screenshot: %s\n", cmd.screenshot.c_str());
  }
  if (!cmd.dumpState.empty())
    if (oil::Status s = oil::StateDump::Write(cmd.dumpState, e.scene(), std::move(every)); !s)
      failed("cannot write the state: " + s.error());
  return written;
}

}  // namespace

int RunGame(const CommandLine& given) {
  StartLog(given);
  if (oil::Status s = LockDataFolder(given); !s) return Report(s.error(), kRefused);
  auto run = PrepareRecordedRun(given);
  if (!run) return Report(run.error(), kRefused);
  const CommandLine& cmd = run->cmd;
  if (auto missing = MissingDisplayMessage(cmd)) return Report(*missing, kRefused);
  const bool replaying = run->replay.has_value();
  auto config = EngineConfigFor(cmd, std::move(run->replay));
  if (!config) return Report(config.error(), kRefused);
  if (oil::Status s = CheckOutputFiles(cmd, cmd.DataFolder()); !s)
    return Report(s.error(), kRefused);

  auto engine = oil::Engine::Create(std::move(config.value()));
  if (!engine) return Report(engine.error(), kFailed);
  oil::Engine& e = *engine.value();
  if (replaying)
    if (oil::Status s = CheckReplayScreen(*e.config().replay); !s)
      return Report(s.error(), kRefused);
  if (oil::Status s = StartGame(e, cmd); !s) return Report(s.error(), kFailed);

  std::optional<RunRecorder> recorder;
  if (!cmd.record.empty()) {
    auto opened = RunRecorder::Open(cmd.record, cmd, e, run->data);
    if (!opened) return Report(opened.error(), kRefused);
    recorder = std::move(opened.value());
  }
  std::shared_ptr<oil::Texture> lastFrame;
  oil::Json every;
  int frames = PlayFrames(e, cmd, replaying, recorder, lastFrame, every);
  bool written = WriteOutputs(e, cmd, recorder, frames, lastFrame, std::move(every));
  return e.scriptStatus() && written ? 0 : kFailed;
}
