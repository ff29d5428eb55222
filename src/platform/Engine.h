#pragma once
// The engine: owns the scene, the drawing surface and the per-frame systems, and runs one
// frame at a time in the order spelled out in Scene.h.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Rect.h"
#include "platform/core/Result.h"
#include "platform/device/InputScript.h"
#include "platform/device/RecordingStream.h"
#include "platform/device/ResizeSettle.h"
#include "platform/device/Screen.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/WorldRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiSystem.h"

union SDL_Event;

namespace oil {

class AudioDevice;
class WindowMapping;

struct EngineConfig {
  bool headless = false;
  int width = 0, height = 0;  // 0: from the display (window) or 480x800 (headless)
  // The game's screen inside the window or the headless output (width / height), with bars
  // beside it on other shapes; 0: the whole output.
  float screenAspect = 9.0f / 16.0f;
  float dpi = 0;                 // 0: from the display, else 150
  std::optional<Rect> safeArea;  // pixels from the bottom left; none: the whole screen
  std::string dataDir;           // "": the user's data directory
  std::string language;          // "": the environment's language
  float fixedDt = 0;             // > 0: every frame advances the clock by exactly this
  std::optional<uint64_t> seed;  // none: seeded from the clock (then set to that seed)
  std::string assetRoot;         // "": the built-in asset folder
  std::optional<InputScript> script;
  // Stands in for the live input, the frames' seconds and the screen's size changes.
  std::optional<RecordingStream> replay;
  bool noAds = false;
  // Window: start fullscreen (true) or in a window (false); none: as the last run ended.
  std::optional<bool> fullscreen;
};

class Engine {
 public:
  static Result<std::unique_ptr<Engine>> Create(EngineConfig config);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Loads a scene asset ("Scene/Game") into the (empty) scene.
  Status LoadScene(const std::string& assetPath);
  void RunFrame();
  // Replaces the scripted input; its frame numbers count from the start of the run.
  void SetScript(InputScript script) { config_.script = std::move(script); }
  // The user closed the window or the game asked to quit.
  bool quitRequested() const;
  // An error met while playing the script (it stops the run); success otherwise.
  const Status& scriptStatus() const { return scriptStatus_; }
  // The user closed the window or a signal ended the run (the game may also quit on its own).
  bool windowClosed() const { return windowClosed_; }
  // The outside input of the last frame, for recording the run.
  const RecordedFrame& frameInput() const { return frameInput_; }

  Scene& scene() { return *scene_; }
  RenderDevice& device() { return *device_; }
  AudioDevice& audio() { return *audio_; }
  const EngineConfig& config() const { return config_; }
  // Reads the last drawn frame of the whole window, bars beside the screen included (call
  // after RunFrame). Headless, the window is the screen.
  Result<std::shared_ptr<Texture>> ReadScreen() const;

 private:
  explicit Engine(EngineConfig config);  // out of line: AudioDevice is complete there
  // Create's steps, in order.
  void SetUpApplication();
  Status StartVideo();
  Status OpenScreen();
  void OpenSettings();
  Status OpenAudio();
  void ResetFrameState();
  std::string PlacementFile() const;
  // PollEvents' steps.
  void PollEvents();
  void PollWindowEvents();
  void FeedLiveInput(const SDL_Event& ev, const WindowMapping& at);
  void OnWindowEvent(int event);
  void TakeQuitSignal();
  void ApplyScript();
  void ReportFocusChange();
  void PaceFrame();
  void OnWindowResized();
  void ApplyScreenSize(int width, int height);
  void FeedRecordedFrame();
  void FixedSteps();
  void Draw();
  void ApplySleepTimeout();
  float MeasureFrameSeconds();

  EngineConfig config_;
  std::unique_ptr<RenderDevice> device_;
  std::unique_ptr<AudioDevice> audio_;
  std::unique_ptr<Scene> scene_;
  PhysicsWorld physics_;
  UiSystem ui_;
  WorldRenderer worldRenderer_;
  Status scriptStatus_;
  bool windowClosed_ = false;
  RecordedFrame frameInput_;
  float measuredSeconds_ = 0;  // this frame's, before the clock's limit
  float physicsAccumulator_ = 0;
  uint64_t lastCounter_ = 0;
  bool sdlVideo_ = false;
  bool windowFocused_ = true, windowShown_ = true;
  int appliedSleepTimeout_ = Screen::SystemSetting;
  ResizeSettle resizeSettle_;
  // The screen's density and width at the start, which fix its size in inches.
  float startDpi_ = 0;
  int startScreenWidth_ = 0, startScreenHeight_ = 0;
};

}  // namespace oil
