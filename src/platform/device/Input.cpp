/*
 * Turns mouse, finger and key events into the state that the getters read: held lasts across
 * frames, while down and up end at the next BeginFrame. A finger that lands when no other is down
 * also presses mouse button 0 and takes over the pointer; until it lifts, mouse moves and button 0
 * events leave the pointer where it is. An ended touch stays listed until the next BeginFrame, so
 * readers can still see its last phase.
 */
#include "platform/device/Input.h"

#include <algorithm>

namespace oil {
namespace {
// Keeps indexes inside the array of three; other buttons read as not pressed.
bool ValidButton(int b) { return b >= 0 && b < 3; }
}  // namespace

bool Input::GetMouseButton(int b) { return ValidButton(b) && mouse_[b].held; }
bool Input::GetMouseButtonDown(int b) { return ValidButton(b) && mouse_[b].down; }
bool Input::GetMouseButtonUp(int b) { return ValidButton(b) && mouse_[b].up; }
bool Input::GetKey(KeyCode k) { return keys_[static_cast<int>(k)].held; }
bool Input::GetKeyDown(KeyCode k) { return keys_[static_cast<int>(k)].down; }
bool Input::GetKeyUp(KeyCode k) { return keys_[static_cast<int>(k)].up; }

void Input::BeginFrame() {
  events_ = 0;
  for (auto& b : mouse_) b.down = b.up = false;
  for (auto& k : keys_) k.down = k.up = false;
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
}

void Input::MouseDown(int button, Vector2 position) {
  ++events_;
  if (!ValidButton(button)) return;
  if (button != 0 || !primaryFromTouch_) pointer_ = position;
  mouse_[button].held = mouse_[button].down = true;
}

void Input::MouseUp(int button, Vector2 position) {
  ++events_;
  if (!ValidButton(button)) return;
  if (button != 0 || !primaryFromTouch_) pointer_ = position;
  // A release without a press gives no up edge. A click within one frame leaves both down and up
  // set, with held false.
  if (mouse_[button].held) mouse_[button].up = true;
  mouse_[button].held = false;
}

void Input::MouseMove(Vector2 position) {
  ++events_;
  if (!primaryFromTouch_) pointer_ = position;
}

Touch* Input::FindTouch(int fingerId) {
  // Skipping finished touches lets a finger number be used again in the frame in which it lifted.
  for (Touch& t : touches_)
    if (t.fingerId == fingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
      return &t;
  return nullptr;
}

void Input::FingerDown(int fingerId, Vector2 position) {
  ++events_;
  if (FindTouch(fingerId)) return;
  bool first = std::none_of(touches_.begin(), touches_.end(), [](const Touch& t) {
    return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
  });
  touches_.push_back({fingerId, position, {}, TouchPhase::Began});
  if (first) {
    // Set before MouseDown, which then leaves the pointer to the line after it.
    primaryFromTouch_ = true;
    MouseDown(0, position);
    pointer_ = position;
  }
}

void Input::FingerMove(int fingerId, Vector2 position) {
  ++events_;
  Touch* t = FindTouch(fingerId);
  if (!t) return;
  // Moves within a frame add up: from x 10 to 13 to 18 gives a delta of 8.
  t->deltaPosition += position - t->position;
  t->position = position;
  // A new touch keeps Began for its whole first frame, even if it moves, so its start is not
  // missed.
  if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
  SyncPrimaryWithTouches();
}

void Input::FingerUp(int fingerId, Vector2 position) {
  ++events_;
  Touch* t = FindTouch(fingerId);
  if (!t) return;
  bool wasPrimary = primaryFromTouch_ && &touches_.front() == t;
  t->deltaPosition += position - t->position;
  t->position = position;
  t->phase = TouchPhase::Ended;
  if (wasPrimary) {
    pointer_ = position;
    if (mouse_[0].held) mouse_[0].up = true;
    mouse_[0].held = false;
    primaryFromTouch_ = false;
  }
}

// The first live touch drives the primary pointer.
void Input::SyncPrimaryWithTouches() {
  if (!primaryFromTouch_ || touches_.empty()) return;
  pointer_ = touches_.front().position;
}

void Input::KeyDown(KeyCode key) {
  ++events_;
  auto& k = keys_[static_cast<int>(key)];
  // Repeated events for a held key make no new press, so one taken by ConsumeKeyDown does not come
  // back.
  if (!k.held) k.down = true;
  k.held = true;
}

void Input::KeyUp(KeyCode key) {
  ++events_;
  auto& k = keys_[static_cast<int>(key)];
  if (k.held) k.up = true;
  k.held = false;
}

// Unlike BeginFrame this also forgets what is held, so a later release of such a key gives no up
// edge.
void Input::Reset() {
  for (auto& b : mouse_) b = {};
  for (auto& k : keys_) k = {};
  touches_.clear();
  pointer_ = {};
  primaryFromTouch_ = false;
  events_ = 0;
}

}  // namespace oil
