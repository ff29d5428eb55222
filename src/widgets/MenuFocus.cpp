/*
 * Keeps one button of the target canvas in focus and lets keys, pad and stick move and press it.
 * Each Update lists the usable buttons afresh, replaces a focus that is no longer among them, then
 * moves, then presses; OnGUI draws the ring around the result. shown_ tells whether the focus is
 * visible: using the mouse clears it, and a direction or press brings it back. The stick's repeat
 * timer lives in stickHeld_ and stickWait_, so AskedDirection should run once per frame.
 */
#include "widgets/MenuFocus.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/device/Input.h"
#include "platform/render/RenderDevice.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Gui.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ShownElements.h"
#include "widgets/FocusMove.h"
#include "widgets/FocusRing.h"
#include "widgets/MyCanvas.h"
#include "widgets/PadPointer.h"

OIL_REGISTER_COMPONENT(MenuFocus)

namespace {

using oil::Input;
using oil::KeyCode;
using oil::PadButton;

// A held stick moves the focus at once, then again after these pauses.
constexpr float STICK_FIRST_WAIT = 0.35f;
constexpr float STICK_REPEAT_WAIT = 0.18f;
constexpr float STICK_THRESHOLD = 0.5f;
constexpr float RING_GAP_MM = 0.3f;  // between the button's edge and its ring

oil::Rect ScreenRect(const oil::Selectable& s) {
  auto* r = s.gameObject().GetComponent<oil::RectTransform>();
  return r ? r->WorldBounds() : oil::Rect();
}

}  // namespace

// The order matters to Update, which falls back on the first button when none has the preferred
// name.
std::vector<oil::Selectable*> MenuFocus::Buttons(const MyCanvas& canvas) {
  std::vector<oil::Selectable*> out;
  for (oil::Selectable* s : canvas.gameObject().GetComponentsInChildren<oil::Selectable>(false)) {
    const oil::GameObject& o = s->gameObject();
    if (o.name == "FadePanel" || !s->IsInteractable() || !oil::IsShown(o)) continue;
    if (ScreenRect(*s).width <= 0) continue;
    out.push_back(s);
  }
  return out;
}

void MenuFocus::Press(oil::Selectable& s) {
  oil::PointerEventData click;
  click.position = ScreenRect(s).center();
  click.pointerPress = &s.gameObject();
  s.OnPointerClick(click);
}

// Keys and the pad's cross act only on the frame they go down, and win over the stick. A held
// stick answers at 0 s, 0.35 s and then about every 0.18 s.
oil::Vector2 MenuFocus::AskedDirection() {
  struct Way {
    KeyCode key;
    PadButton pad;
    oil::Vector2 direction;
  } ways[] = {{KeyCode::Left, PadButton::DpadLeft, {-1, 0}},
              {KeyCode::Right, PadButton::DpadRight, {1, 0}},
              {KeyCode::Up, PadButton::DpadUp, {0, 1}},
              {KeyCode::Down, PadButton::DpadDown, {0, -1}}};
  for (const Way& w : ways)
    if (Input::GetKeyDown(w.key) || Input::GetPadButtonDown(w.pad)) return w.direction;
  oil::Vector2 stick = Input::padStick();
  if (std::max(std::abs(stick.x), std::abs(stick.y)) < STICK_THRESHOLD) {
    // Back near the middle the hold ends, so the next push acts at once.
    stickHeld_ = false;
    return {};
  }
  if (stickHeld_) {
    // Unscaled time keeps the repeat going while the game's time is slowed or stopped.
    stickWait_ -= oil::Time::unscaledDeltaTime;
    if (stickWait_ > 0) return {};
    stickWait_ = STICK_REPEAT_WAIT;
  } else {
    stickHeld_ = true;
    stickWait_ = STICK_FIRST_WAIT;
  }
  // A slanted stick gives one unit step along its longer axis; an exact diagonal counts as
  // vertical.
  if (std::abs(stick.x) > std::abs(stick.y)) return {stick.x > 0 ? 1.0f : -1.0f, 0};
  return {0, stick.y > 0 ? 1.0f : -1.0f};
}

bool MenuFocus::AskedPress() const {
  return Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Space) ||
         Input::GetPadButtonDown(PadButton::A);
}

// A hidden focus is still remembered: the button is stored but told it is focused only while
// shown_ is true.
void MenuFocus::SetFocus(oil::Selectable* s) {
  if (oil::Selectable* old = focus_.Get(); old && old != s) old->SetFocused(false);
  focus_ = s;
  if (s) s->SetFocused(shown_);
}

void MenuFocus::Update() {
  // The mouse hides the focus; the pad's own pointer does not.
  oil::Vector3 mouse = Input::mousePosition();
  // A mouse position equal to the one PadPointer last placed counts as the pad's doing.
  bool byPad = oil::Vector2(mouse.x, mouse.y) == PadPointer::lastPlaced;
  if (!byPad && (!(mouse == lastMouse_) || Input::GetMouseButtonDown(0))) shown_ = false;
  lastMouse_ = mouse;
  MyCanvas* canvas = target.Get();
  std::vector<oil::Selectable*> buttons =
      canvas ? Buttons(*canvas) : std::vector<oil::Selectable*>{};
  if (buttons.empty()) {
    SetFocus(nullptr);
    lastTarget_ = canvas;
    return;
  }
  auto find = [&](const oil::Selectable* s) {
    return std::find(buttons.begin(), buttons.end(), s);
  };
  auto start = [&] {
    auto it = std::find_if(buttons.begin(), buttons.end(),
                           [](oil::Selectable* s) { return s->gameObject().name == preferred; });
    return it != buttons.end() ? *it : buttons.front();
  };
  // Comes after the exit for an empty list, since start needs a first button. From here on the
  // focus is in buttons, which the index and the press below rely on.
  if (canvas != lastTarget_.Get() || find(focus_.Get()) == buttons.end()) SetFocus(start());
  lastTarget_ = canvas;

  oil::Vector2 direction = AskedDirection();
  bool press = AskedPress();
  if (direction.SqrMagnitude() > 0) {
    // While the focus is hidden, the first direction only shows it where it is.
    if (shown_) {
      std::vector<oil::Rect> rects;
      rects.reserve(buttons.size());
      for (oil::Selectable* s : buttons) rects.push_back(ScreenRect(*s));
      int from = static_cast<int>(find(focus_.Get()) - buttons.begin());
      SetFocus(buttons[static_cast<size_t>(FocusMove::Next(rects, from, direction))]);
    }
    shown_ = true;
  }
  // The move is already done, so a direction and a press in the same frame press the new button.
  if (press) {
    // With a hidden focus the press only shows it, unless pressDefault lets it through.
    if (shown_ || pressDefault) Press(*focus_.Get());
    shown_ = true;
  }
  // Tested again because a click can run code that removes the button; this also passes on a
  // change of shown_ made above.
  if (focus_) focus_->SetFocused(shown_);
}

void MenuFocus::OnGUI() {
  oil::Selectable* s = focus_.Get();
  oil::RenderDevice* device = oil::Gui::device();
  // The button may have been hidden since Update chose it.
  if (!shown_ || !s || !device || !oil::IsShown(s->gameObject())) return;
  FocusRing::Draw(*device, ScreenRect(*s), RING_GAP_MM, oil::Time::unscaledTime, FocusRing::CORE,
                  oil::CanvasGroup::On(s->gameObject()).alpha);
}
