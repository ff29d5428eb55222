#pragma once
// Pointer, touch and key state of the present frame. The engine feeds it from the window's
// events or from a script before anything else runs in the frame.
//
// The primary pointer is the mouse, or the first finger while any finger is down.
// Screen positions are pixels from the bottom-left corner.
#include <vector>

#include "platform/core/EnumNames.h"
#include "platform/core/Vector.h"

namespace oil {

enum class KeyCode {
  None,
  Escape,
  Home,
  Menu,
  Return,
  Space,
  Backspace,
  Tab,
  F1,
  F11,
  F12,
  P,
  S,
  F,
  LeftShift,
  LeftAlt,
  RightAlt,
  Left,
  Right,
  Up,
  Down,
};
inline constexpr int KeyCodeCount = static_cast<int>(KeyCode::Down) + 1;

// A game controller's buttons, named by their place on the pad (A the lower face button).
enum class PadButton {
  A,
  B,
  X,
  Y,
  Back,
  Start,
  LeftShoulder,
  RightShoulder,
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
};
inline constexpr int PadButtonCount = static_cast<int>(PadButton::DpadRight) + 1;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

// One outside event as it reached the input state: what a recording of a run keeps.
struct InputEvent {
  enum class Kind {
    MouseDown,
    MouseUp,
    MouseMove,
    FingerDown,
    FingerMove,
    FingerUp,
    KeyDown,
    KeyUp,
    PadDown,
    PadUp,
    PadStick
  };
  Kind kind = Kind::MouseMove;
  int id = 0;  // the mouse button, the finger or the pad button
  KeyCode key = KeyCode::None;
  Vector2 position;  // a pad's left stick: -1 to 1 each, y up
  bool operator==(const InputEvent&) const = default;
};

struct ButtonState {
  bool held = false, down = false, up = false;
};

class Input {
 public:
  // Mouse button 0 is the primary pointer; 1 and 2 are the other mouse buttons.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector3 mousePosition() { return {pointer_.x, pointer_.y, 0}; }

  static int touchCount() { return static_cast<int>(touches_.size()); }
  static const Touch& GetTouch(int index) { return touches_.at(static_cast<size_t>(index)); }
  static const std::vector<Touch>& touches() { return touches_; }

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  // The key went down this frame while an Alt key was held, at that moment: a quick Alt+Enter
  // whose Alt is let go before the frame ends still counts.
  static bool GetKeyDownWithAlt(KeyCode key);

  // The game controllers, all read as one pad.
  static bool GetPadButton(PadButton button);
  static bool GetPadButtonDown(PadButton button);
  static bool GetPadButtonUp(PadButton button);
  // The left stick, -1 to 1 on each axis (y up), with the dead zone already taken off.
  static Vector2 padStick() { return padStick_; }

  // Engine side: start a frame (edges of the last frame end, ended touches go, releases held
  // over from the last frame come), then events.
  static void BeginFrame();
  static void MouseDown(int button, Vector2 position);
  static void MouseUp(int button, Vector2 position);
  static void MouseMove(Vector2 position);
  static void FingerDown(int fingerId, Vector2 position);
  static void FingerMove(int fingerId, Vector2 position);
  static void FingerUp(int fingerId, Vector2 position);
  static void KeyDown(KeyCode key);
  static void KeyUp(KeyCode key);
  static void PadDown(PadButton button);
  static void PadUp(PadButton button);
  static void PadStick(Vector2 stick);
  // Any of the calls above, as an event.
  static void Feed(const InputEvent& e);
  // The events fed since BeginFrame, in order.
  static const std::vector<InputEvent>& frameEvents() { return frameEvents_; }
  // Takes this frame's press of a key away from everyone who asks after this call.
  static void ConsumeKeyDown(KeyCode key) { keys_[static_cast<int>(key)].down = false; }
  static void ConsumePadButtonDown(PadButton b) { pad_[static_cast<int>(b)].down = false; }
  static void Reset();

 private:
  static void PressMouse(int button, Vector2 position);
  static void ReleaseMouse(int button);
  static void EndTouch(Touch& t, Vector2 position);
  static void ReleaseHeldOver();
  static Touch* FindTouch(int fingerId);
  static void SyncPrimaryWithTouches();

  inline static ButtonState mouse_[3];
  inline static ButtonState keys_[KeyCodeCount];
  inline static bool keyDownWithAlt_[KeyCodeCount] = {};
  inline static ButtonState pad_[PadButtonCount];
  inline static Vector2 padStick_;
  inline static Vector2 pointer_;
  inline static std::vector<Touch> touches_;
  inline static bool primaryFromTouch_ = false;
  // Releases that came in the frame of their press, for the next frame.
  inline static bool mouseUpNextFrame_[3] = {};
  inline static std::vector<int> touchEndsNextFrame_;
  inline static std::vector<InputEvent> frameEvents_;
};

}  // namespace oil

OIL_ENUM_NAMES(oil::KeyCode, {"Escape", oil::KeyCode::Escape}, {"Home", oil::KeyCode::Home},
               {"Menu", oil::KeyCode::Menu}, {"Return", oil::KeyCode::Return},
               {"Space", oil::KeyCode::Space}, {"Backspace", oil::KeyCode::Backspace},
               {"Tab", oil::KeyCode::Tab}, {"F1", oil::KeyCode::F1}, {"F11", oil::KeyCode::F11},
               {"F12", oil::KeyCode::F12}, {"P", oil::KeyCode::P}, {"S", oil::KeyCode::S},
               {"F", oil::KeyCode::F}, {"LeftShift", oil::KeyCode::LeftShift},
               {"LeftAlt", oil::KeyCode::LeftAlt}, {"RightAlt", oil::KeyCode::RightAlt},
               {"Left", oil::KeyCode::Left}, {"Right", oil::KeyCode::Right},
               {"Up", oil::KeyCode::Up}, {"Down", oil::KeyCode::Down});
OIL_ENUM_NAMES(oil::PadButton, {"A", oil::PadButton::A}, {"B", oil::PadButton::B},
               {"X", oil::PadButton::X}, {"Y", oil::PadButton::Y}, {"Back", oil::PadButton::Back},
               {"Start", oil::PadButton::Start}, {"LeftShoulder", oil::PadButton::LeftShoulder},
               {"RightShoulder", oil::PadButton::RightShoulder}, {"DpadUp", oil::PadButton::DpadUp},
               {"DpadDown", oil::PadButton::DpadDown}, {"DpadLeft", oil::PadButton::DpadLeft},
               {"DpadRight", oil::PadButton::DpadRight});
