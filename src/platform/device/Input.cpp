/*
 * Keeps mouse, touch, key and pad state in static tables. Each event call first logs its event in
 * frameEvents_ and then changes the tables, so the log also holds events that changed nothing.
 * BeginFrame must run before a frame's events: it ends the last frame's edges and then applies the
 * releases held over. Fingers and mouse share button 0 and pointer_, and primaryFromTouch_ says
 * whether a finger has taken them over.
 */
#include "platform/device/Input.h"

#include <algorithm>
#include <utility>

namespace oil {
namespace {
bool ValidButton(int b) { return b >= 0 && b < 3; }
}  // namespace

bool Input::GetMouseButton(int b) { return ValidButton(b) && mouse_[b].held; }
bool Input::GetMouseButtonDown(int b) { return ValidButton(b) && mouse_[b].down; }
bool Input::GetMouseButtonUp(int b) { return ValidButton(b) && mouse_[b].up; }
bool Input::GetKey(KeyCode k) { return keys_[static_cast<int>(k)].held; }
bool Input::GetKeyDown(KeyCode k) { return keys_[static_cast<int>(k)].down; }
bool Input::GetKeyUp(KeyCode k) { return keys_[static_cast<int>(k)].up; }
// BeginFrame does not clear keyDownWithAlt_, so the mark counts only together with this frame's
// press. A consumed press reads false here too.
bool Input::GetKeyDownWithAlt(KeyCode k) {
  return GetKeyDown(k) && keyDownWithAlt_[static_cast<int>(k)];
}
bool Input::GetPadButton(PadButton b) { return pad_[static_cast<int>(b)].held; }
bool Input::GetPadButtonDown(PadButton b) { return pad_[static_cast<int>(b)].down; }
bool Input::GetPadButtonUp(PadButton b) { return pad_[static_cast<int>(b)].up; }

void Input::BeginFrame() {
  frameEvents_.clear();
  for (auto& b : mouse_) b.down = b.up = false;
  for (auto& k : keys_) k.down = k.up = false;
  for (auto& b : pad_) b.down = b.up = false;
  // Touches that ended in the last frame go before ReleaseHeldOver runs, so those it ends now stay
  // readable for the frame that starts.
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  // Comes after the edges are cleared, or the up edges it sets would be wiped before anyone read
  // them.
  ReleaseHeldOver();
}

// A press and its release in one frame (a quick tap on a slow frame) would leave the press
// unseen by whoever reads phases: the release waits for the next frame.
void Input::ReleaseHeldOver() {
  for (int b = 0; b < 3; ++b)
    if (std::exchange(mouseUpNextFrame_[b], false)) ReleaseMouse(b);
  // The list is emptied first because FindTouch answers null for a finger still on it.
  std::vector<int> fingers = std::move(touchEndsNextFrame_);
  touchEndsNextFrame_.clear();
  for (int id : fingers)
    if (Touch* t = FindTouch(id)) EndTouch(*t, t->position);
}

void Input::MouseDown(int button, Vector2 position) {
  frameEvents_.push_back({InputEvent::Kind::MouseDown, button, KeyCode::None, position});
  PressMouse(button, position);
}

void Input::PressMouse(int button, Vector2 position) {
  if (!ValidButton(button)) return;
  if (button != 0 || !primaryFromTouch_) pointer_ = position;
  mouse_[button].held = mouse_[button].down = true;
  // Down, up and down again in one frame leaves the button held: the new press cancels the waiting
  // release.
  mouseUpNextFrame_[button] = false;
}

void Input::ReleaseMouse(int button) {
  if (mouse_[button].held) mouse_[button].up = true;
  mouse_[button].held = false;
}

void Input::MouseUp(int button, Vector2 position) {
  frameEvents_.push_back({InputEvent::Kind::MouseUp, button, KeyCode::None, position});
  if (!ValidButton(button)) return;
  if (button != 0 || !primaryFromTouch_) pointer_ = position;
  // down is still set when the press came in this frame; the button then stays held until the next
  // BeginFrame.
  if (mouse_[button].down) mouseUpNextFrame_[button] = true;
  else ReleaseMouse(button);
}

void Input::MouseMove(Vector2 position) {
  frameEvents_.push_back({InputEvent::Kind::MouseMove, 0, KeyCode::None, position});
  if (!primaryFromTouch_) pointer_ = position;
}

// Finds a live touch. A finger whose release is waiting counts as gone, so further moves or
// releases of it are ignored.
Touch* Input::FindTouch(int fingerId) {
  if (std::find(touchEndsNextFrame_.begin(), touchEndsNextFrame_.end(), fingerId) !=
      touchEndsNextFrame_.end())
    return nullptr;
  for (Touch& t : touches_)
    if (t.fingerId == fingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
      return &t;
  return nullptr;
}

void Input::FingerDown(int fingerId, Vector2 position) {
  frameEvents_.push_back({InputEvent::Kind::FingerDown, fingerId, KeyCode::None, position});
  if (FindTouch(fingerId)) return;
  bool first = std::none_of(touches_.begin(), touches_.end(), [](const Touch& t) {
    return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
  });
  touches_.push_back({fingerId, position, {}, TouchPhase::Began});
  if (first) {
    primaryFromTouch_ = true;
    PressMouse(0, position);
    pointer_ = position;
  }
}

void Input::FingerMove(int fingerId, Vector2 position) {
  frameEvents_.push_back({InputEvent::Kind::FingerMove, fingerId, KeyCode::None, position});
  Touch* t = FindTouch(fingerId);
  if (!t) return;
  // Moves within a frame add up: from x 10 to 14 and then to 17 gives a delta of 7.
  t->deltaPosition += position - t->position;
  t->position = position;
  if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
  SyncPrimaryWithTouches();
}

void Input::FingerUp(int fingerId, Vector2 position) {
  frameEvents_.push_back({InputEvent::Kind::FingerUp, fingerId, KeyCode::None, position});
  Touch* t = FindTouch(fingerId);
  if (!t) return;
  t->deltaPosition += position - t->position;
  t->position = position;
  if (t->phase == TouchPhase::Began) touchEndsNextFrame_.push_back(fingerId);
  else EndTouch(*t, position);
}

void Input::EndTouch(Touch& t, Vector2 position) {
  bool wasPrimary = primaryFromTouch_ && &touches_.front() == &t;
  t.phase = TouchPhase::Ended;
  // Another finger still down does not take the pointer over. The mouse may move it again until a
  // finger comes down with no other live touch.
  if (wasPrimary) {
    pointer_ = position;
    ReleaseMouse(0);
    primaryFromTouch_ = false;
  }
}

// The first live touch drives the primary pointer.
void Input::SyncPrimaryWithTouches() {
  if (!primaryFromTouch_ || touches_.empty()) return;
  pointer_ = touches_.front().position;
}

void Input::KeyDown(KeyCode key) {
  frameEvents_.push_back({InputEvent::Kind::KeyDown, 0, key, {}});
  auto& k = keys_[static_cast<int>(key)];
  // Repeated downs of a held key make no new edge and keep the Alt mark of the first press.
  if (!k.held) {
    k.down = true;
    keyDownWithAlt_[static_cast<int>(key)] = GetKey(KeyCode::LeftAlt) || GetKey(KeyCode::RightAlt);
  }
  k.held = true;
}

void Input::KeyUp(KeyCode key) {
  frameEvents_.push_back({InputEvent::Kind::KeyUp, 0, key, {}});
  auto& k = keys_[static_cast<int>(key)];
  // Keys have no held-over release: a press and release in one frame leaves down and up both true
  // and held false.
  if (k.held) k.up = true;
  k.held = false;
}

void Input::PadDown(PadButton button) {
  frameEvents_.push_back({InputEvent::Kind::PadDown, static_cast<int>(button), KeyCode::None, {}});
  auto& b = pad_[static_cast<int>(button)];
  if (!b.held) b.down = true;
  b.held = true;
}

void Input::PadUp(PadButton button) {
  frameEvents_.push_back({InputEvent::Kind::PadUp, static_cast<int>(button), KeyCode::None, {}});
  auto& b = pad_[static_cast<int>(button)];
  if (b.held) b.up = true;
  b.held = false;
}

void Input::PadStick(Vector2 stick) {
  frameEvents_.push_back({InputEvent::Kind::PadStick, 0, KeyCode::None, stick});
  padStick_ = stick;
}

void Input::Feed(const InputEvent& e) {
  using K = InputEvent::Kind;
  switch (e.kind) {
    case K::MouseDown: MouseDown(e.id, e.position); break;
    case K::MouseUp: MouseUp(e.id, e.position); break;
    case K::MouseMove: MouseMove(e.position); break;
    case K::FingerDown: FingerDown(e.id, e.position); break;
    case K::FingerMove: FingerMove(e.id, e.position); break;
    case K::FingerUp: FingerUp(e.id, e.position); break;
    case K::KeyDown: KeyDown(e.key); break;
    case K::KeyUp: KeyUp(e.key); break;
    case K::PadDown:
      // PadDown indexes pad_ unchecked, so an id outside the enum is dropped here, before it is
      // logged. Mouse buttons are checked further in.
      if (e.id >= 0 && e.id < PadButtonCount) PadDown(static_cast<PadButton>(e.id));
      break;
    case K::PadUp:
      if (e.id >= 0 && e.id < PadButtonCount) PadUp(static_cast<PadButton>(e.id));
      break;
    case K::PadStick: PadStick(e.position); break;
  }
}

// Drops the frame's log and the waiting releases too. Keys held until now get no up edge, and a
// later KeyUp for them sets none.
void Input::Reset() {
  frameEvents_.clear();
  for (auto& b : mouse_) b = {};
  for (auto& k : keys_) k = {};
  for (bool& alt : keyDownWithAlt_) alt = false;
  for (auto& b : pad_) b = {};
  padStick_ = {};
  touches_.clear();
  for (bool& up : mouseUpNextFrame_) up = false;
  touchEndsNextFrame_.clear();
  pointer_ = {};
  primaryFromTouch_ = false;
}

}  // namespace oil
