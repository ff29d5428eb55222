#include "widgets/PadPointer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/device/Input.h"
#include "platform/device/InputQueue.h"
#include "platform/device/Screen.h"
#include "platform/render/RenderDevice.h"
#include "platform/ui/Gui.h"

OIL_REGISTER_COMPONENT(PadPointer)

namespace {

using oil::Input;
using oil::PadButton;
using oil::ScriptEvent;

void Queue(ScriptEvent::Kind kind, oil::Vector2 at) {
  PadPointer::lastPlaced = at;
  ScriptEvent e;
  e.kind = kind;
  e.position = at;
  oil::InputQueue::Push(e);
}

}  // namespace

void PadPointer::Update() {
  oil::Vector3 mouse = Input::mousePosition();
  bool mouseMoved = !(mouse == lastMouse_) && !(oil::Vector2(mouse.x, mouse.y) == lastPlaced);
  lastMouse_ = mouse;
  if (!active) {
    if (held_) Queue(ScriptEvent::Kind::Release, position_);
    held_ = shown_ = false;
    return;
  }
  oil::Vector2 stick = Input::padStick();
  bool pressed = Input::GetPadButtonDown(PadButton::A);
  bool released = Input::GetPadButtonUp(PadButton::A);
  bool moving = stick.SqrMagnitude() > 0;
  if (!placed_) {
    position_ = {static_cast<float>(oil::Screen::width) / 2,
                 static_cast<float>(oil::Screen::height) / 2};
    placed_ = true;
  }
  if (moving || pressed) shown_ = true;
  else if (mouseMoved && !held_) shown_ = false;
  if (!shown_) return;
  if (moving) {
    // Gentle near the middle of the stick, quick at its edge.
    float speed = SPEED * static_cast<float>(oil::Screen::height) * stick.Magnitude();
    oil::Vector2 step = stick.Normalized() * (speed * oil::Time::unscaledDeltaTime);
    position_.x =
        std::clamp(position_.x + step.x, 0.0f, static_cast<float>(oil::Screen::width - 1));
    position_.y =
        std::clamp(position_.y + step.y, 0.0f, static_cast<float>(oil::Screen::height - 1));
    Queue(ScriptEvent::Kind::Move, position_);
  }
  if (pressed && !held_) {
    Queue(ScriptEvent::Kind::Press, position_);
    held_ = true;
  }
  // A tap quicker than a frame brings its down and up together: it is still a tap.
  if (released && held_) {
    Queue(ScriptEvent::Kind::Release, position_);
    held_ = false;
  }
}

void PadPointer::OnGUI() {
  oil::RenderDevice* device = oil::Gui::device();
  if (!active || !shown_ || !device) return;
  float r = std::max(6.0f, static_cast<float>(device->height()) / 90);
  float t = std::max(2.0f, r / 4);
  const oil::Color ring = held_ ? oil::Color{1, 0.85f, 0.4f, 0.95f} : oil::Color{1, 1, 1, 0.9f};
  oil::Vector2 p = position_;
  // A square ring with a dot: drawn with rectangles, readable on water and drops alike.
  device->DrawRect({p.x - r, p.y - r, 2 * r, t}, ring);
  device->DrawRect({p.x - r, p.y + r - t, 2 * r, t}, ring);
  device->DrawRect({p.x - r, p.y - r + t, t, 2 * r - 2 * t}, ring);
  device->DrawRect({p.x + r - t, p.y - r + t, t, 2 * r - 2 * t}, ring);
  device->DrawRect({p.x - t, p.y - t, 2 * t, 2 * t}, oil::Color{0.1f, 0.2f, 0.25f, 0.9f});
}
