#include "platform/Engine.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstring>

#include "platform/audio/AudioDevice.h"
#include "platform/core/EndOfFrame.h"
#include "platform/core/FreedMemory.h"
#include "platform/core/Log.h"
#include "platform/core/NextFrame.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/device/BackKey.h"
#include "platform/device/Culture.h"
#include "platform/device/FramePace.h"
#include "platform/device/FullscreenKeys.h"
#include "platform/device/Gamepads.h"
#include "platform/device/Input.h"
#include "platform/device/InputQueue.h"
#include "platform/device/QuitSignals.h"
#include "platform/device/Screen.h"
#include "platform/io/FileSystem.h"
#include "platform/io/SettingsStore.h"
#include "platform/render/Camera.h"
#include "platform/scene/Assets.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/StateDump.h"
#include "platform/ui/Gui.h"
#include "platform/ui/ShownElements.h"

namespace oil {

namespace {

// Decoding, uploading and scaling pictures leaves big freed buffers (the file, the decoded
// rows, the sizes a growing panel went through) in the heap, which glibc seldom gives back by
// itself: after a frame that made this much, the free pages go back to the system.
constexpr size_t kTrimAfterMadeBytes = size_t{1} << 20;
constexpr double kHiddenFrameRate = 5;

// A safe area given over the whole output, as it lies on the screen between the bars.
Rect SafeAreaOnScreen(Rect safe, const RenderDevice& device) {
  const ScreenViewport& v = device.viewport();
  const float left = static_cast<float>(v.x);
  const float bottom = static_cast<float>(device.outputHeight() - v.y - v.height);
  const float x0 = std::clamp(safe.xMin() - left, 0.0f, static_cast<float>(v.width));
  const float x1 = std::clamp(safe.xMax() - left, 0.0f, static_cast<float>(v.width));
  const float y0 = std::clamp(safe.yMin() - bottom, 0.0f, static_cast<float>(v.height));
  const float y1 = std::clamp(safe.yMax() - bottom, 0.0f, static_cast<float>(v.height));
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

Result<std::unique_ptr<Engine>> Engine::Create(EngineConfig config) {
  KeepFreedMemoryShort();
  std::unique_ptr<Engine> e(new Engine(std::move(config)));
  if (!e->config_.assetRoot.empty()) Assets::SetRoot(e->config_.assetRoot);
  static bool dumpsCanvases = StateDump::AddSection(
      "canvases", [] { return Scene::active() ? ShownCanvases(*Scene::active()) : Json::array(); });
  (void)dumpsCanvases;
  e->SetUpApplication();
  if (Status s = e->StartVideo(); !s) return Error{s.error()};
  if (Status s = e->OpenScreen(); !s) return Error{s.error()};
  e->OpenSettings();
  if (Status s = e->OpenAudio(); !s) return Error{s.error()};
  e->ResetFrameState();
  return e;
}

// Identity, language and data folder: the window's remembered place lives in that folder.
void Engine::SetUpApplication() {
  const EngineConfig& c = config_;
  Application::isHeadless = c.headless;
  Application::noAds = c.noAds;
  Application::isFocused = true;
  Application::ResetQuit();
  Application::persistentDataPath = c.dataDir.empty() ? Application::DefaultDataPath() : c.dataDir;
  if (Status s = FileSystem::CreateDirectories(Application::persistentDataPath); !s)
    Log::Warning("cannot make the data folder: " + s.error());
  Log::Info("data folder: " + Application::persistentDataPath);
  if (!c.language.empty()) {
    Application::systemLanguage = Application::ParseLanguage(c.language);
    // "Unknown" itself stands for an environment whose language the game does not know.
    if (Application::systemLanguage == SystemLanguage::Unknown &&
        !EnumFromName<SystemLanguage>(c.language))
      Log::Warning("unknown language \"" + c.language + "\"; the game will pick its default");
  } else {
    Application::systemLanguage = Application::DetectSystemLanguage();
  }
  // Read once at the start, so that a locale without rules is noted here and not mid-game.
  Log::Info("culture: " + Culture::Current().Describe());
}

// SDL's video, events and controllers in a window; the signals that end the program, in
// every run, so that a terminated game keeps its progress as a closed one does.
Status Engine::StartVideo() {
  QuitSignals::Install();
  if (config_.headless) return Status::Ok();
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // fingers drive the pointer themselves
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // ours, above
  // The window keeps its place when it loses focus in fullscreen; the game pauses instead.
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  // The script's pad is the program's own: its presses count whether or not the window
  // manager has given the window the focus yet (SDL drops a pad's presses without it).
  bool scriptedPad = config_.script && config_.script->HasPadEvents();
  if (scriptedPad)
    SDL_SetHintWithPriority(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1", SDL_HINT_OVERRIDE);
  else SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0)
    return Error{std::string("cannot start the video system: ") + SDL_GetError() +
                 " (use --headless where there is no display)"};
  sdlVideo_ = true;
  Gamepads::Start();
  if (scriptedPad) Gamepads::AttachVirtual();
  return Status::Ok();
}

std::string Engine::PlacementFile() const {
  return Application::persistentDataPath + "/" + WindowPlacement::FILE_NAME;
}

// The drawing surface and the screen facts the game reads from the first frame on.
Status Engine::OpenScreen() {
  const EngineConfig& c = config_;
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  RenderDeviceDesc desc;
  desc.headless = c.headless;
  desc.width = c.width;
  desc.height = c.height;
  desc.screenAspect = c.screenAspect;
  desc.vsync = c.fixedDt <= 0;
  desc.iconFile = Assets::root() + "/Texture/Icon/Icon.png";
  if (!c.headless) {
    desc.placement = WindowPlacement::Load(PlacementFile());
    desc.fullscreen = c.fullscreen.value_or(desc.placement && desc.placement->fullscreen);
  }
  auto device = RenderDevice::Create(desc);
  if (!device) return Error{device.error()};
  device_ = std::move(device.value());
  RenderDevice::SetActive(device_.get());
  if (Status s = UiSystem::Start(); !s) return s;

  float displayDpi = device_->DisplayDpi();
  Screen::dpi = c.dpi > 0 ? c.dpi : (displayDpi > 0 ? displayDpi : Screen::FallbackDpi);
  startDpi_ = Screen::dpi;
  startScreenWidth_ = device_->width();
  startScreenHeight_ = device_->height();
  Rect safe = c.safeArea ? SafeAreaOnScreen(*c.safeArea, *device_)
                         : Rect(0, 0, static_cast<float>(device_->width()),
                                static_cast<float>(device_->height()));
  Screen::SetSize(device_->width(), device_->height(), &safe);
  return Status::Ok();
}

// The store is opened (or recovered) before any behaviour can read it.
void Engine::OpenSettings() {
  if (Status s =
          SettingsStore::Open(Application::persistentDataPath + "/" + SettingsStore::fileName);
      !s)
    Log::Error("settings will not be kept: " + s.error());
}

// Headless runs are tests and demos: silent, so that play state follows the fixed clock.
Status Engine::OpenAudio() {
  auto audio = AudioDevice::Create(config_.headless ? AudioOutput::Silent : AudioOutput::Auto);
  if (!audio) return Error{audio.error()};
  audio_ = std::move(audio.value());
  AudioDevice::SetActive(audio_.get());
  return Status::Ok();
}

// Clocks, input, the frame queues, the random numbers and an empty scene.
void Engine::ResetFrameState() {
  Time::Reset();
  Input::Reset();
  InputQueue::Clear();
  EndOfFrame::Clear();
  BackKey::Clear();
  NextFrame::Clear();
  if (!config_.seed)
    config_.seed =
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  Random::InitState(*config_.seed);
  scene_ = std::make_unique<Scene>();
  Scene::SetActive(scene_.get());
  lastCounter_ = SDL_GetPerformanceCounter();
}

Engine::Engine(EngineConfig config) : config_(std::move(config)) {}

Engine::~Engine() {
  // Behaviours keep what they must while the store is still open.
  if (scene_ && Time::frameCount > 0) scene_->CallOnApplicationQuit();
  if (device_ && device_->window()) {
    // A resize or move the window manager made just before the end may still be queued.
    SDL_PumpEvents();
    if (Status s = device_->placement().Save(PlacementFile()); !s)
      Log::Warning("the window's place is not kept: " + s.error());
  }
  scene_.reset();
  if (Status s = SettingsStore::Close(); !s) Log::Error("settings were not saved: " + s.error());
  Assets::UnloadAll();
  audio_.reset();  // after the clips, whose buffers it frees
  device_.reset();
  Application::noAds = false;
  IMG_Quit();
  if (sdlVideo_) {
    Gamepads::Stop();
    SDL_Quit();
  }
  QuitSignals::Uninstall();
}

Status Engine::LoadScene(const std::string& assetPath) { return LoadSceneFile(*scene_, assetPath); }

bool Engine::quitRequested() const { return Application::quitRequested(); }

float Engine::MeasureFrameSeconds() {
  if (config_.fixedDt > 0) return config_.fixedDt;
  uint64_t now = SDL_GetPerformanceCounter();
  float seconds =
      static_cast<float>(now - lastCounter_) / static_cast<float>(SDL_GetPerformanceFrequency());
  lastCounter_ = now;
  // A replay keeps the pace of the live clock but steps by the recorded seconds.
  if (config_.replay) {
    const RecordedFrame* f = config_.replay->FrameAt(Time::frameCount + 1);
    return f ? f->dt : 1.0f / 60.0f;
  }
  return Time::frameCount == 0 ? 1.0f / 60.0f : seconds;
}

static KeyCode ToKey(SDL_Keycode k) {
  switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_HOME:
    case SDLK_AC_HOME: return KeyCode::Home;
    case SDLK_MENU:
    case SDLK_APPLICATION: return KeyCode::Menu;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_F1: return KeyCode::F1;
    case SDLK_F11: return KeyCode::F11;
    case SDLK_F12: return KeyCode::F12;
    case SDLK_p: return KeyCode::P;
    case SDLK_s: return KeyCode::S;
    case SDLK_f: return KeyCode::F;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_RALT: return KeyCode::RightAlt;
    case SDLK_LEFT: return KeyCode::Left;
    case SDLK_RIGHT: return KeyCode::Right;
    case SDLK_UP: return KeyCode::Up;
    case SDLK_DOWN: return KeyCode::Down;
    case SDLK_KP_ENTER: return KeyCode::Return;
    default: return KeyCode::None;
  }
}

void Engine::OnWindowResized() {
  if (!device_->RefreshSize()) return;
  // A replay's screen changes size where the recording says, whatever the window does.
  if (!config_.replay) ApplyScreenSize(device_->width(), device_->height());
}

void Engine::ApplyScreenSize(int width, int height) {
  // The same screen, zoomed: its inches stay, so the game's centimetres do too.
  float kx = static_cast<float>(width) / static_cast<float>(std::max(startScreenWidth_, 1));
  float ky = static_cast<float>(height) / static_cast<float>(std::max(startScreenHeight_, 1));
  Screen::dpi = startDpi_ * kx;
  // A safe area given for the start's screen covers the same share of the zoomed one.
  std::optional<Rect> safe = config_.safeArea;
  if (safe) safe = Rect(safe->x * kx, safe->y * ky, safe->width * kx, safe->height * ky);
  Screen::SetSize(width, height, safe ? &*safe : nullptr);
  resizeSettle_.Resized(Time::unscaledTime);
  frameInput_.screen = std::pair{width, height};
}

void Engine::FeedRecordedFrame() {
  const RecordedFrame* f = config_.replay->FrameAt(Time::frameCount);
  if (!f) return;
  for (const InputEvent& e : f->events) Input::Feed(e);
  if (f->screen) ApplyScreenSize(f->screen->first, f->screen->second);
}

// Window coordinates to the game's screen pixels. Window coordinates may differ from drawing
// pixels on high-density displays, and presses on the bars beside the screen are not the
// game's.
class WindowMapping {
 public:
  explicit WindowMapping(const RenderDevice& device) : device_(device) {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(device.window(), &ww, &wh);
    sx_ = static_cast<float>(device.outputWidth()) / static_cast<float>(std::max(ww, 1));
    sy_ = static_cast<float>(device.outputHeight()) / static_cast<float>(std::max(wh, 1));
  }
  // A mouse position in window coordinates.
  Vector2 Pixel(int x, int y) const { return device_.viewport().ToScreen(Output(x, y)); }
  bool OnScreen(int x, int y) const { return device_.viewport().Contains(Output(x, y)); }
  // A finger's position, 0 to 1 across the window.
  Vector2 Finger(float x, float y) const { return device_.viewport().ToScreen(Touch(x, y)); }
  bool FingerOnScreen(float x, float y) const { return device_.viewport().Contains(Touch(x, y)); }

 private:
  Vector2 Output(int x, int y) const {
    return {static_cast<float>(x) * sx_, static_cast<float>(y) * sy_};
  }
  Vector2 Touch(float x, float y) const {
    return {x * static_cast<float>(device_.outputWidth()),
            y * static_cast<float>(device_.outputHeight())};
  }
  const RenderDevice& device_;
  float sx_ = 1, sy_ = 1;
};

namespace {

int MouseButtonIndex(Uint8 button) {
  return button == SDL_BUTTON_LEFT ? 0 : button == SDL_BUTTON_RIGHT ? 1 : 2;
}

}  // namespace

void Engine::PollEvents() {
  Input::BeginFrame();
  frameInput_ = {Time::frameCount, measuredSeconds_, {}, {}};
  if (sdlVideo_) PollWindowEvents();
  TakeQuitSignal();
  if (config_.script && scriptStatus_) ApplyScript();
  if (config_.replay) FeedRecordedFrame();
  // The outside input alone is recorded; the program's own (the automatic player's) comes
  // after it and is made again on replay.
  frameInput_.events = Input::frameEvents();
  InputQueue::Feed();
  // After the script, so that scripted keys switch fullscreen as typed ones do.
  if (TakeFullscreenToggle()) device_->SetFullscreen(!device_->fullscreen());
  if (resizeSettle_.Settled(Time::unscaledTime)) ++Screen::sizeVersion;
  ReportFocusChange();
}

void Engine::PollWindowEvents() {
  const WindowMapping mapping(*device_);
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    if (ev.type == SDL_QUIT) {
      windowClosed_ = true;
      Application::Quit();
    } else if (ev.type == SDL_WINDOWEVENT) {
      OnWindowEvent(ev.window.event);
    } else if (!config_.replay && !Gamepads::Handle(ev)) {
      // A replay's recorded input stands in for the live one.
      FeedLiveInput(ev, mapping);
    }
  }
}

void Engine::FeedLiveInput(const SDL_Event& ev, const WindowMapping& at) {
  switch (ev.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (at.OnScreen(ev.button.x, ev.button.y))
        Input::MouseDown(MouseButtonIndex(ev.button.button), at.Pixel(ev.button.x, ev.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      Input::MouseUp(MouseButtonIndex(ev.button.button), at.Pixel(ev.button.x, ev.button.y));
      break;
    case SDL_MOUSEMOTION: Input::MouseMove(at.Pixel(ev.motion.x, ev.motion.y)); break;
    case SDL_FINGERDOWN:
      if (at.FingerOnScreen(ev.tfinger.x, ev.tfinger.y))
        Input::FingerDown(static_cast<int>(ev.tfinger.fingerId),
                          at.Finger(ev.tfinger.x, ev.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      Input::FingerMove(static_cast<int>(ev.tfinger.fingerId),
                        at.Finger(ev.tfinger.x, ev.tfinger.y));
      break;
    case SDL_FINGERUP:
      Input::FingerUp(static_cast<int>(ev.tfinger.fingerId), at.Finger(ev.tfinger.x, ev.tfinger.y));
      break;
    case SDL_KEYDOWN: {
      KeyCode key = ToKey(ev.key.keysym.sym);
      if (ev.key.repeat || key == KeyCode::None) break;
      // The key's own modifiers count: an Alt held since before the window had focus, whose
      // press never reached us, still makes Alt+Enter.
      bool altHeld = Input::GetKey(KeyCode::LeftAlt) || Input::GetKey(KeyCode::RightAlt);
      if ((ev.key.keysym.mod & KMOD_ALT) && !altHeld) Input::KeyDown(KeyCode::LeftAlt);
      Input::KeyDown(key);
      break;
    }
    case SDL_KEYUP:
      if (ToKey(ev.key.keysym.sym) != KeyCode::None) Input::KeyUp(ToKey(ev.key.keysym.sym));
      break;
    default: break;
  }
}

void Engine::OnWindowEvent(int event) {
  switch (event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: OnWindowResized(); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: windowFocused_ = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST: windowFocused_ = false; break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: windowShown_ = false; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED: windowShown_ = true; break;
    default: break;
  }
}

// A signal ends the run as closing the window does, between two frames.
void Engine::TakeQuitSignal() {
  int signal = QuitSignals::Take();
  if (signal == 0) return;
  Log::Info(std::string("ending on a signal: ") + strsignal(signal));
  windowClosed_ = true;
  Application::Quit();
}

void Engine::ApplyScript() {
  auto worldToScreen = [](Vector2 pool) {
    Camera* cam = Camera::main();
    if (!cam) return pool;
    Vector3 s = cam->WorldToScreenPoint({pool.x, 0, pool.y});
    return Vector2(s.x, s.y);
  };
  auto findElement = [this](const std::string& name) -> std::optional<Vector2> {
    std::optional<Rect> r = FindShownElement(*scene_, name);
    if (!r) return std::nullopt;
    return r->center();
  };
  scriptStatus_ =
      config_.script->Apply(Time::frameCount, Time::unscaledTime, worldToScreen, findElement);
  if (!scriptStatus_) {
    Log::Error(scriptStatus_.error());
    Application::Quit();
  }
}

// The game hears once when the player turns away from the window and once when they are back.
void Engine::ReportFocusChange() {
  bool focused = windowFocused_ && windowShown_;
  if (focused == Application::isFocused) return;
  Application::isFocused = focused;
  scene_->CallOnApplicationFocus(focused);
}

void Engine::FixedSteps() {
  physicsAccumulator_ += Time::deltaTime;
  // Float remainders: a step is taken when the accumulator holds nearly a whole step.
  while (physicsAccumulator_ >= Time::fixedDeltaTime - 1e-6f) {
    physics_.Step(Time::fixedDeltaTime);
    physicsAccumulator_ -= Time::fixedDeltaTime;
  }
}

// A game that asks the screen never to sleep keeps the screen saver away while it runs.
void Engine::ApplySleepTimeout() {
  if (!sdlVideo_ || Screen::sleepTimeout == appliedSleepTimeout_) return;
  if (Screen::sleepTimeout == Screen::NeverSleep) SDL_DisableScreenSaver();
  else SDL_EnableScreenSaver();
  appliedSleepTimeout_ = Screen::sleepTimeout;
}

void Engine::Draw() {
  std::vector<Camera*> cameras = Camera::allCameras();
  // Without bars beside the screen, a camera that clears all of it leaves nothing of the
  // window's clear to see.
  bool bars =
      device_->outputWidth() != device_->width() || device_->outputHeight() != device_->height();
  bool covered = std::any_of(cameras.begin(), cameras.end(), [&](const Camera* c) {
    Rect r = c->pixelRect();
    return c->clearBackground && r.x <= 0 && r.y <= 0 &&
           r.xMax() >= static_cast<float>(device_->width()) &&
           r.yMax() >= static_cast<float>(device_->height());
  });
  if (bars || !covered) device_->ClearWindow(Color::black());
  worldRenderer_.Draw(*scene_, *device_, cameras);
  ui_.Draw(*scene_, *device_);
  Gui::BeginFrame(*device_);
  scene_->CallOnGUI();
  Gui::EndFrame();
}

void Engine::RunFrame() {
  measuredSeconds_ = MeasureFrameSeconds();
  Time::BeginFrame(measuredSeconds_);
  PollEvents();
  NextFrame::RunPending();
  ui_.ProcessInput(*scene_);
  BackKey::Route();
  scene_->StartPending();
  FixedSteps();
  scene_->UpdateBehaviours();
  ApplySleepTimeout();
  audio_->Update(Time::unscaledDeltaTime);
  Draw();
  EndOfFrame::RunPending();
  scene_->DestroyMarked();
  SettingsStore::EndOfFrame();
  device_->Present();
  if (device_->TakeMadeBytes() >= kTrimAfterMadeBytes) ReturnFreedPages();
  PaceFrame();
}

void Engine::PaceFrame() {
  // Minimised or hidden, nobody sees the frames: a few a second keep the program answering.
  bool hidden = sdlVideo_ && !windowShown_;
  if (hidden || (!config_.headless && config_.fixedDt <= 0 && Application::targetFrameRate > 0)) {
    double spent = static_cast<double>(SDL_GetPerformanceCounter() - lastCounter_) /
                   static_cast<double>(SDL_GetPerformanceFrequency());
    // A hidden window's frames are not shown in step with anything.
    FramePace::WaitRest(hidden
                            ? FramePace::Rest(spent, kHiddenFrameRate, 0, false)
                            : FramePace::Rest(spent, Application::targetFrameRate,
                                              device_->RefreshRate(), device_->PresentsInStep()));
  }
}

Result<std::shared_ptr<Texture>> Engine::ReadScreen() const { return device_->ReadWindow(); }

}  // namespace oil
