/*
 * Turns each frame's touches and mouse state into pointer events on interface objects. Process
 * runs the fingers, then the mouse, through ProcessPointer, which raycasts the draw list, updates
 * hover, then handles press, drag and release in that order. What a pointer hovers, pressed and
 * drags is kept in pointers_ between calls, so deltas and releases depend on the previous call.
 * FindHandler picks the target for presses, clicks and drags, and Send delivers an event to that
 * object's components.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <set>
#include <vector>

#include "platform/device/Input.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiDrawList.h"

namespace oil {

bool EventSystem::IsPointerOverGameObject(int pointerId) {
  return PointerOver(pointerId) != nullptr;
}

// Answers from the hit stored by the last routing, without a new raycast; an id that is not
// tracked gives none.
GameObject* EventSystem::PointerOver(int pointerId) {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : it->second.over.Get();
}

// Forgets presses, drags and hovers silently: no up, end-drag or exit is sent.
void EventSystem::Reset() {
  pointers_.clear();
  selected_.Reset();
}

void EventSystem::Process(const UiDrawList& list) {
  const auto& touches = Input::touches();
  std::set<int> live;
  for (const Touch& t : touches) {
    live.insert(t.fingerId);
    auto [it, made] = pointers_.try_emplace(t.fingerId);
    // A new finger starts at its own position, so its first delta is zero.
    if (made) {
      it->second.data.pointerId = t.fingerId;
      it->second.data.position = t.position;
    }
    bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    ProcessPointer(it->second, t.position, t.phase == TouchPhase::Began, released, true, list);
  }
  // A lifted finger is still listed in the frame it ends, so its entry goes only once the touches
  // no longer name it. The id test spares the mouse, which is -1.
  std::erase_if(pointers_, [&](const auto& p) { return p.first >= 0 && !live.count(p.first); });

  auto [it, made] = pointers_.try_emplace(-1);
  Pointer& mouse = it->second;
  if (made) mouse.data.position = Input::mousePosition().xy();
  Vector2 at = Input::mousePosition().xy();
  if (!touches.empty()) {
    // The primary pointer follows the first finger: it answers queries but routes nothing.
    mouse.data.position = at;
    mouse.over = list.Raycast(at);
    Hover(mouse.data, nullptr);
    return;
  }
  // Tests the held state as well as the up event: frames with touches return before this line, so
  // a button let go during them is released here afterwards.
  bool released = mouse.data.pressed && (Input::GetMouseButtonUp(0) || !Input::GetMouseButton(0));
  ProcessPointer(mouse, at, Input::GetMouseButtonDown(0), released, false, list);
}

void EventSystem::ProcessPointer(Pointer& p, Vector2 position, bool pressed, bool released,
                                 bool leavesOnRelease, const UiDrawList& list) {
  PointerEventData& d = p.data;
  // Must come before the position is overwritten, or every delta would be zero.
  d.delta = position - d.position;
  d.position = position;
  GameObject* hit = list.Raycast(position);
  p.over = hit;
  Hover(d, hit);
  if (pressed) Press(p, hit);
  if (d.pressed) {
    GameObject* drag = d.pointerDrag.Get();
    bool began = false;
    // Measured from where the press began, not from the last frame, so slow movement adds up. With
    // threshold 10, a press at (100, 100) becomes a drag at (106, 108), an offset of (6, 8) and
    // length 10.
    if (drag && !d.dragging && (position - d.pressPosition).Magnitude() >= dragThreshold) {
      d.dragging = began = true;
      Send(drag, kBeginDrag, d);
      // The press becomes a drag: whatever took the press lets go and will not click.
      if (GameObject* press = d.pointerPress.Get(); press && press != drag)
        Send(press, kPointerUp, d);
      // Cleared so that Release does not send this element a second up; a drag handler that also
      // took the press still gets its up there.
      if (d.pointerPress.Get() != drag) d.pointerPress.Reset();
      d.eligibleForClick = false;
    }
    // The frame that begins a drag also sends a drag, even without movement; later frames send one
    // only if the pointer moved.
    if (d.dragging && drag && (began || !(d.delta == Vector2()))) Send(drag, kDrag, d);
  }
  if (released && d.pressed) Release(p, hit);
  // A lifted finger hovers over nothing, so exits follow the up and click. The mouse stays where
  // it is and keeps its hover.
  if (released && leavesOnRelease) Hover(d, nullptr);
}

void EventSystem::Press(Pointer& p, GameObject* hit) {
  PointerEventData& d = p.data;
  d.pressed = true;
  d.dragging = false;
  d.eligibleForClick = true;
  d.pressPosition = d.position;
  GameObject* down = FindHandler(hit, kPointerDown);
  GameObject* click = FindHandler(hit, kPointerClick);
  d.pointerPress = down ? down : click;
  // Kept apart from pointerPress because the click handler may sit higher up than the object that
  // took the down.
  p.click = click;
  d.pointerDrag = FindHandler(hit, kDrag);
  GameObject* selectable = nullptr;
  for (Transform* t = hit ? &hit->transform() : nullptr; t && !selectable; t = t->parent())
    if (t->gameObject().GetComponent<Selectable>()) selectable = &t->gameObject();
  // Pressing where there is no Selectable clears the selection. It is set before the down event,
  // so a handler can still change it.
  selected_ = selectable;
  if (down) Send(down, kPointerDown, d);
}

void EventSystem::Release(Pointer& p, GameObject* hit) {
  PointerEventData& d = p.data;
  if (GameObject* press = d.pointerPress.Get()) Send(press, kPointerUp, d);
  GameObject* click = FindHandler(hit, kPointerClick);
  // Compares handlers, not raw hits: pressing a button's label and releasing on its icon still
  // clicks the button.
  if (d.eligibleForClick && click && click == p.click.Get()) Send(click, kPointerClick, d);
  if (d.dragging)
    if (GameObject* drag = d.pointerDrag.Get()) Send(drag, kEndDrag, d);
  d.pressed = d.dragging = d.eligibleForClick = false;
  d.pointerPress.Reset();
  d.pointerDrag.Reset();
  p.click.Reset();
}

void EventSystem::Hover(PointerEventData& d, GameObject* hit) {
  GameObject* old = d.pointerEnter.Get();
  if (old == hit) return;
  auto chain = [](GameObject* o) {
    std::vector<GameObject*> out;
    for (Transform* t = o ? &o->transform() : nullptr; t; t = t->parent())
      out.push_back(&t->gameObject());
    return out;
  };
  std::vector<GameObject*> from = chain(old), to = chain(hit);
  // Objects above both keep the pointer: they hear neither exit nor enter.
  auto shared = [](const std::vector<GameObject*>& v, GameObject* o) {
    return std::find(v.begin(), v.end(), o) != v.end();
  };
  // Updated before sending, so handlers already see the new element. Moving from A to its sibling
  // B under panel P sends exit to A and enter to B, and nothing to P.
  d.pointerEnter = hit;
  for (GameObject* o : from)
    if (!shared(to, o)) Send(o, kPointerExit, d);
  for (GameObject* o : to)
    if (!shared(from, o)) Send(o, kPointerEnter, d);
}

GameObject* EventSystem::FindHandler(GameObject* from, PointerEvent event) {
  for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent())
    for (const auto& c : t->gameObject().components()) {
      auto* h = dynamic_cast<PointerHandler*>(c.get());
      if (h && (h->HandledPointerEvents() & event) && c->isActiveAndEnabled())
        return &t->gameObject();
    }
  return nullptr;
}

void EventSystem::Send(GameObject* target, PointerEvent event, PointerEventData& d) {
  if (!target) return;
  // A handler may destroy the target, so this reference is tested before the target is used again.
  Ref<GameObject> alive = target;
  // Index loop: a handler may add components.
  for (size_t i = 0; alive && i < target->components().size(); ++i) {
    Component* c = target->components()[i].get();
    auto* h = dynamic_cast<PointerHandler*>(c);
    if (!h || !(h->HandledPointerEvents() & event) || !c->isActiveAndEnabled()) continue;
    switch (event) {
      case kPointerDown: h->OnPointerDown(d); break;
      case kPointerUp: h->OnPointerUp(d); break;
      case kPointerEnter: h->OnPointerEnter(d); break;
      case kPointerExit: h->OnPointerExit(d); break;
      case kPointerClick: h->OnPointerClick(d); break;
      case kBeginDrag: h->OnBeginDrag(d); break;
      case kDrag: h->OnDrag(d); break;
      case kEndDrag: h->OnEndDrag(d); break;
    }
  }
}

}  // namespace oil
