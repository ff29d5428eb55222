/*
 * Turns SDL game controller events into Input's pad buttons and left stick, and can attach a
 * virtual joystick for scripted pad events. Handle opens and closes controllers as devices come
 * and go, maps buttons through kButtons and merges axis events into one stick position.
 * FeedVirtual writes to the virtual joystick rather than to Input, so that scripted presses take
 * the same way through SDL as real ones. The open controllers, the virtual pad and the stick are
 * shared by the whole file until Stop releases them.
 */
#include "platform/device/Gamepads.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Log.h"
#include "platform/device/Input.h"
#include "platform/device/InputScript.h"

namespace oil {

namespace {

std::vector<SDL_GameController*> open;
SDL_Joystick* virtualPad = nullptr;
// SDL reports each axis in its own event while Input takes both together, so the other axis is
// remembered here. All open controllers share this one position.
float stickX = 0, stickY = 0;

struct ButtonName {
  SDL_GameControllerButton sdl;
  PadButton pad;
};
constexpr ButtonName kButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, PadButton::A},
    {SDL_CONTROLLER_BUTTON_B, PadButton::B},
    {SDL_CONTROLLER_BUTTON_X, PadButton::X},
    {SDL_CONTROLLER_BUTTON_Y, PadButton::Y},
    {SDL_CONTROLLER_BUTTON_BACK, PadButton::Back},
    {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::DpadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::DpadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::DpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::DpadRight},
};

const ButtonName* FindSdl(int sdl) {
  for (const ButtonName& b : kButtons)
    if (b.sdl == sdl) return &b;
  return nullptr;
}

SDL_GameControllerButton ToSdl(PadButton pad) {
  for (const ButtonName& b : kButtons)
    if (b.pad == pad) return b.sdl;
  return SDL_CONTROLLER_BUTTON_INVALID;
}

void OpenController(int index) {
  if (!SDL_IsGameController(index)) return;
  SDL_GameController* c = SDL_GameControllerOpen(index);
  if (!c) {
    Log::Warning(std::string("cannot open the game controller: ") + SDL_GetError());
    return;
  }
  // SDL returns the same pointer for a controller that is already open, so one found by Start and
  // then announced by an event is listed once.
  if (std::find(open.begin(), open.end(), c) != open.end()) return;
  open.push_back(c);
  const char* name = SDL_GameControllerName(c);
  Log::Info(std::string("game controller: ") + (name ? name : "unnamed"));
}

void CloseController(SDL_JoystickID id) {
  std::erase_if(open, [id](SDL_GameController* c) {
    bool gone = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == id;
    if (gone) SDL_GameControllerClose(c);
    return gone;
  });
}

}  // namespace

// The clamp is for -32768, which would come out just below -1. What lies beyond the dead zone is
// stretched to the full range, so the value grows from 0 at its edge, without a jump, and still
// reaches 1.
float Gamepads::AxisValue(int raw) {
  float v = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
  float a = std::abs(v);
  if (a < DEAD_ZONE) return 0;
  return std::copysign((a - DEAD_ZONE) / (1 - DEAD_ZONE), v);
}

void Gamepads::Start() {
  for (int i = 0; i < SDL_NumJoysticks(); ++i) OpenController(i);
}

void Gamepads::Stop() {
  for (SDL_GameController* c : open) SDL_GameControllerClose(c);
  open.clear();
  if (virtualPad) {
    // Detaching needs the device index, which shifts as devices come and go, so it is looked up by
    // instance id. This has to happen before the close, while virtualPad can still be asked for
    // its id.
    int index = -1;
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
      if (SDL_JoystickGetDeviceInstanceID(i) == SDL_JoystickInstanceID(virtualPad)) index = i;
    SDL_JoystickClose(virtualPad);
    if (index >= 0) SDL_JoystickDetachVirtual(index);
    virtualPad = nullptr;
  }
  SetScriptPadRoute(nullptr);
  stickX = stickY = 0;
}

bool Gamepads::Handle(const SDL_Event& ev) {
  switch (ev.type) {
    // SDL puts a device index in which for an added device but an instance id for a removed one,
    // hence the different parameters of the two functions.
    case SDL_CONTROLLERDEVICEADDED: OpenController(ev.cdevice.which); return true;
    case SDL_CONTROLLERDEVICEREMOVED: CloseController(ev.cdevice.which); return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const ButtonName* b = FindSdl(ev.cbutton.button);
      // A button outside the table is ignored but still counts as handled.
      if (!b) return true;
      if (ev.type == SDL_CONTROLLERBUTTONDOWN) Input::PadDown(b->pad);
      else Input::PadUp(b->pad);
      return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
      // SDL's vertical axis grows downwards; the minus makes up positive.
      if (ev.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stickX = AxisValue(ev.caxis.value);
      else if (ev.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) stickY = -AxisValue(ev.caxis.value);
      else return true;
      // Movement inside the dead zone stays at 0, so Input hears only of real changes.
      if (!(Input::padStick() == Vector2(stickX, stickY))) Input::PadStick({stickX, stickY});
      return true;
    }
    default: return false;
  }
}

bool Gamepads::AttachVirtual() {
  if (virtualPad) return true;
  SDL_VirtualJoystickDesc desc;
  SDL_zero(desc);
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "Oilpool scripted pad";
  int index = SDL_JoystickAttachVirtualEx(&desc);
  // The condition also sets virtualPad; when opening fails it stays null, and a later call tries
  // again.
  if (index < 0 || !(virtualPad = SDL_JoystickOpen(index))) {
    Log::Warning(std::string("no scripted pad: ") + SDL_GetError());
    return false;
  }
  SetScriptPadRoute(FeedVirtual);
  return true;
}

void Gamepads::FeedVirtual(const ScriptEvent& e) {
  if (!virtualPad) return;
  auto axis = [](float v) { return static_cast<Sint16>(std::lround(v * 32767.0f)); };
  switch (e.kind) {
    case ScriptEvent::Kind::PadDown:
    case ScriptEvent::Kind::PadUp:
      SDL_JoystickSetVirtualButton(
          virtualPad, ToSdl(e.pad),
          e.kind == ScriptEvent::Kind::PadDown ? SDL_PRESSED : SDL_RELEASED);
      break;
    case ScriptEvent::Kind::PadStick:
      SDL_JoystickSetVirtualAxis(virtualPad, SDL_CONTROLLER_AXIS_LEFTX, axis(e.position.x));
      // Negated to cancel the minus in Handle: a scripted y of 1 is sent as -32767 and read back
      // as 1.
      SDL_JoystickSetVirtualAxis(virtualPad, SDL_CONTROLLER_AXIS_LEFTY, axis(-e.position.y));
      break;
    default: break;
  }
}

}  // namespace oil
