#include "app/Runner.h"

#include <chrono>
#include <cstdio>

#include "demo/AutoPlayer.h"
#include "platform/Engine.h"
#include "platform/core/EndOfFrame.h"
#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/scene/StateDump.h"

namespace {

// The safe area is given from the top left, as screens describe notches; the engine
// counts from the bottom left.
oil::Rect FlipSafeArea(oil::Rect r, int screenHeight) {
  return {r.x, static_cast<float>(screenHeight) - r.y - r.height, r.width, r.height};
}

}  // namespace

int RunGame(const CommandLine& cmd) {
  oil::EngineConfig config;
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
  oil::Application::startMode = cmd.start;
  oil::Application::showHints = cmd.hints;
  if (oil::Status s = e.LoadScene(cmd.scene); !s) {
    std::fprintf(stderr, "oilpool: %s\n", s.error().c_str());
    return 1;
  }
  if (cmd.autoplay)
    e.scene().CreateObject("AutoPlayer")->AddComponent<AutoPlayer>()->statusEvery = 60;
  const auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::duration<double>(cmd.seconds.value_or(0)));

  std::shared_ptr<oil::Texture> lastFrame;
  auto captureThisFrame = [&] {
    oil::EndOfFrame::Schedule([&] {
      auto shot = e.ReadScreen();
      if (shot) lastFrame = shot.value();
      else oil::Log::Error(shot.error());
    });
  };
  for (int frame = 1;; ++frame) {
    bool last = (cmd.frames && frame >= *cmd.frames) ||
                (cmd.seconds && std::chrono::steady_clock::now() >= deadline);
    if (!cmd.screenshot.empty() && last) captureThisFrame();
    e.RunFrame();
    if (last) break;
    if (e.quitRequested()) {
      // One more frame, so that the picture shows what was on screen at the end.
      if (!cmd.screenshot.empty()) {
        captureThisFrame();
        e.RunFrame();
      }
      break;
    }
  }

  int code = e.scriptStatus() ? 0 : 1;
  if (!cmd.screenshot.empty()) {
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
