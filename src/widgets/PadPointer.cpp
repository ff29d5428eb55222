/*
 * Moves a screen pointer with the pad and feeds it to the program as queued move, press and
 * release events. Update decides whether the pointer is shown, moves it and queues the events;
 * OnGUI only draws the result. The flag held_ pairs each queued press with one release, and
 * lastPlaced tells the pad's own moves from those of the mouse.
 */
#include "widgets/PadPointer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Time.h"
#include "platform/device/Input.h"
#include "platform/device/InputQueue.h"
#include "platform/device/Screen.h"
#include "platform/render/RenderDevice.h"
#include "platform/ui/Gui.h"
#include "widgets/FocusRing.h"

OIL_REGISTER_COMPONENT(PadPointer)

namespace {

using oil::Input;
using oil::PadButton;
using oil::ScriptEvent;

constexpr float RING_RADIUS_MM = 2.2f, DOT_RADIUS_MM = 0.4f;

void Queue(ScriptEvent::Kind kind, oil::Vector2 at) {
  // Recorded for every event, so that Update does not take the mouse position arriving here for a
  // real mouse move and hide the pointer.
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
    // If the pad is taken away while A is down, the press must still end, or the program would go
    // on seeing a held button.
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
  // The mouse cannot hide the pointer during a press, so the return below never skips a release
  // that is still owed.
  if (moving || pressed) shown_ = true;
  else if (mouseMoved && !held_) shown_ = false;
  if (!shown_) return;
  if (moving) {
    // Gentle near the middle of the stick, quick at its edge.
    float speed = SPEED * static_cast<float>(oil::Screen::height) * stick.Magnitude();
    // On a screen 1000 high, half tilt for 0.02 seconds moves 0.7 * 1000 * 0.5 * 0.02 = 7 pixels.
    // Unscaled time keeps the speed independent of the game's time scale.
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
  // A round ring as the focus's, warm while A is held, with a dark dot where it points.
  const oil::Rect at{position_.x, position_.y, 0, 0};
  FocusRing::Draw(*device, at, RING_RADIUS_MM, oil::Time::unscaledTime,
                  held_ ? FocusRing::HELD : FocusRing::CORE);
  static std::vector<oil::Vertex> vertices;
  static std::vector<int> indices;
  vertices.clear();
  indices.clear();
  // At least 1.5 pixels, so the dot stays visible on coarse screens and its radii stay in rising
  // order; the last band fades out over one pixel to soften the edge.
  const float dot = std::max(1.5f, FocusRing::Pixels(DOT_RADIUS_MM));
  const FocusRing::Stop stops[] = {
      {0.5f, FocusRing::EDGE},
      {dot, FocusRing::EDGE},
      {dot + 1, {FocusRing::EDGE.r, FocusRing::EDGE.g, FocusRing::EDGE.b, 0}}};
  FocusRing::AddBands(at, stops, vertices, indices);
  device->DrawTriangles(nullptr, oil::BlendMode::Alpha, vertices, indices);
}
