#pragma once
// Game controllers through SDL's game-controller layer, which knows the common pads from the
// mapping database SDL carries (and SDL_GAMECONTROLLERCONFIG). Every open controller feeds
// the one pad of Input. SDL's game-controller system must be up.
union SDL_Event;

namespace oil {

struct ScriptEvent;

class Gamepads {
 public:
  // Opens the controllers plugged in now; later ones open as they come.
  static void Start();
  static void Stop();
  // One SDL event: a controller came or went, or a button or the left stick moved. True
  // when it was a controller's event.
  static bool Handle(const SDL_Event& ev);

  // A controller of our own (SDL's virtual joystick) that scripted pad events press: they
  // then reach the game as a real pad's would, a frame later. False when SDL refuses one.
  static bool AttachVirtual();
  static void FeedVirtual(const ScriptEvent& e);

  // The stick's dead zone, as a share of its full travel.
  static constexpr float DEAD_ZONE = 0.25f;
  // A raw SDL axis value (-32768 to 32767) as -1 to 1, the dead zone taken off.
  static float AxisValue(int raw);
};

}  // namespace oil
