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
};
inline constexpr int KeyCodeCount = static_cast<int>(KeyCode::RightAlt) + 1;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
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

  // Engine side: start a frame (edges of the last frame end, ended touches go), then events.
  static void BeginFrame();
  static void MouseDown(int button, Vector2 position);
  static void MouseUp(int button, Vector2 position);
  static void MouseMove(Vector2 position);
  static void FingerDown(int fingerId, Vector2 position);
  static void FingerMove(int fingerId, Vector2 position);
  static void FingerUp(int fingerId, Vector2 position);
  static void KeyDown(KeyCode key);
  static void KeyUp(KeyCode key);
  // Takes this frame's press of a key away from everyone who asks after this call.
  static void ConsumeKeyDown(KeyCode key) { keys_[static_cast<int>(key)].down = false; }
  static void Reset();
  // Events given since the frame began (any of the calls above but Reset).
  static int eventsThisFrame() { return events_; }

 private:
  static Touch* FindTouch(int fingerId);
  static void SyncPrimaryWithTouches();

  inline static ButtonState mouse_[3];
  inline static ButtonState keys_[KeyCodeCount];
  inline static Vector2 pointer_;
  inline static std::vector<Touch> touches_;
  inline static bool primaryFromTouch_ = false;
  inline static int events_ = 0;
};

}  // namespace oil

OIL_ENUM_NAMES(oil::KeyCode, {"Escape", oil::KeyCode::Escape}, {"Home", oil::KeyCode::Home},
               {"Menu", oil::KeyCode::Menu}, {"Return", oil::KeyCode::Return},
               {"Space", oil::KeyCode::Space}, {"Backspace", oil::KeyCode::Backspace},
               {"Tab", oil::KeyCode::Tab}, {"F1", oil::KeyCode::F1}, {"F11", oil::KeyCode::F11},
               {"F12", oil::KeyCode::F12}, {"P", oil::KeyCode::P}, {"S", oil::KeyCode::S},
               {"F", oil::KeyCode::F}, {"LeftShift", oil::KeyCode::LeftShift},
               {"LeftAlt", oil::KeyCode::LeftAlt}, {"RightAlt", oil::KeyCode::RightAlt});
