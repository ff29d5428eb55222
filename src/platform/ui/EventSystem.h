#pragma once
// Routes the pointer (the mouse, id -1) and each finger (by finger id) to interface
// elements. Each frame, before any Start or Update, the interface asks the draw list what
// lies under every pointer and hands out, to the nearest handler from that element upwards:
// enter and exit as the pointer moves between elements, down on a press, up on the release
// to the element that took the press, click when the release lands on the element that
// pressed, and begin-drag, drag and end-drag to the nearest drag handler once a press has
// moved dragThreshold pixels (a press that turns into a drag clicks nothing).
// While fingers touch the screen the mouse presses nothing (the first finger also drives
// the primary pointer).
#include <map>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/PointerHandler.h"

namespace oil {

class UiDrawList;

class EventSystem {
 public:
  inline static float dragThreshold = 10;  // pixels

  // Whether the pointer (-1) or the finger with this id was over a raycast target when
  // input was last routed (in the frame a finger lifts, still the element it lifted from).
  static bool IsPointerOverGameObject(int pointerId = -1);
  // The element under a pointer when input was last routed, or none.
  static GameObject* PointerOver(int pointerId = -1);
  // The pressable element last pressed, or none; game code may set it to none.
  static GameObject* currentSelectedGameObject() { return selected_.Get(); }
  static void SetSelectedGameObject(GameObject* object) { selected_ = object; }

  // Engine side: route this frame's input over the listed interface; forget all pointers.
  static void Process(const UiDrawList& list);
  static void Reset();

 private:
  struct Pointer {
    PointerEventData data;
    Ref<GameObject> over;   // last raycast hit
    Ref<GameObject> click;  // click handler found at the press
  };
  static void ProcessPointer(Pointer& p, Vector2 position, bool pressed, bool released,
                             bool leavesOnRelease, const UiDrawList& list);
  static void Press(Pointer& p, GameObject* hit);
  static void Release(Pointer& p, GameObject* hit);
  static void Hover(PointerEventData& data, GameObject* hit);
  // The nearest object from `from` upwards with an enabled handler of the event, or none.
  static GameObject* FindHandler(GameObject* from, PointerEvent event);
  static void Send(GameObject* target, PointerEvent event, PointerEventData& data);

  inline static std::map<int, Pointer> pointers_;
  inline static Ref<GameObject> selected_;
};

}  // namespace oil
