/*
 * Fills static selections by casting camera rays each frame, first for the primary pointer and
 * then, if enabled, for the finger slots, so other code can read them without an instance. A
 * pointer over an interface element selects nothing. Awake sizes the finger table and so must run
 * before fingers are tracked; several instances would write to the same statics. The particle
 * effect runs last and reads the pointer itself, not the selections.
 */
#include "widgets/MyTouch.h"

#include "platform/core/Random.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/EventSystem.h"
#include "presentation/MUI.h"

namespace {

constexpr float RAY_LENGTH = 100;
constexpr int EFFECT_PRESS_PARTICLES = 20;
constexpr int EFFECT_HOLD_PERCENT = 20;
// The pointer id that stands for the mouse in EventSystem queries. It equals the free-slot mark in
// TouchStatus but is never stored there as a pointer.
constexpr int MOUSE_POINTER = -1;

oil::Vector2 PointerScreen() {
  oil::Vector3 m = oil::Input::mousePosition();
  return {m.x, m.y};
}

}  // namespace

void MyTouch::Describe(oil::TypeBuilder<MyTouch>& t) {
  t.Field("useMultiTouch", &MyTouch::useMultiTouch)
      .Field("useEffect", &MyTouch::useEffect)
      .Field("fixedPosition", &MyTouch::fixedPosition)
      .Field("maxFingers", &MyTouch::maxFingers);
}
OIL_REGISTER_COMPONENT(MyTouch)

bool MyTouch::IsPointerOverGameObjectAll() {
  for (const oil::Touch& t : oil::Input::touches())
    if (oil::EventSystem::IsPointerOverGameObject(t.fingerId)) return true;
  return oil::EventSystem::IsPointerOverGameObject(MOUSE_POINTER);
}

bool MyTouch::IsPointerOverGameObjectAll_Single() {
  if (oil::Input::touchCount() > 0 &&
      oil::EventSystem::IsPointerOverGameObject(oil::Input::GetTouch(0).fingerId))
    return true;
  return oil::EventSystem::IsPointerOverGameObject(MOUSE_POINTER);
}

// A null obj matches the first slot that has no selection.
int32_t MyTouch::GetTouchGameObjectIndex(const oil::GameObject* obj) {
  for (size_t i = 0; i < status.size(); ++i)
    if (status[i].selectedGameObject.Get() == obj) return static_cast<int32_t>(i);
  return -1;
}

oil::Vector3 MyTouch::PointerWorldPoint(float height) {
  const oil::Camera* cam = oil::Camera::main();
  // Without a main camera the point is the origin raised to height.
  if (!cam) return {0, height, 0};
  oil::Vector3 p = cam->ScreenToWorldPoint(oil::Input::mousePosition());
  return {p.x, height, p.z};
}

void MyTouch::Awake() {
  max = maxFingers;
  // A negative maxFingers gives an empty table; cast directly to size_t it would become a huge
  // count.
  status.assign(static_cast<size_t>(max < 0 ? 0 : max), TouchStatus{});
  par = gameObject().GetComponent<oil::ParticleSystem>();
  // Every finger is always reported here, so multi-touch needs no switching on.
}

void MyTouch::Update() {
  SelectPrimary();
  if (useMultiTouch) UpdateFingers();
  if (useEffect && par) UpdateEffect();
}

void MyTouch::Select(oil::Vector2 screen, bool began, oil::Ref<oil::GameObject>& selected,
                     oil::Ref<oil::GameObject>& selectedDown, oil::Vector3& hit) {
  oil::RaycastHit rayHit;
  const oil::Camera* cam = oil::Camera::main();
  // A hit without a game object counts as a miss, so the old selection is cleared and not left
  // standing.
  if (cam && oil::Physics::Raycast(*cam, screen, RAY_LENGTH, rayHit) && rayHit.gameObject()) {
    selected = rayHit.gameObject();
    // Later frames of the same press pass began as false, which clears the pressed object again.
    selectedDown = began ? rayHit.gameObject() : nullptr;
    hit = rayHit.point;
    return;
  }
  selected.Reset();
  selectedDown.Reset();
  hit = {};
}

// Only while the primary button is held; otherwise the last held frame's values stay.
void MyTouch::SelectPrimary() {
  if (!oil::Input::GetMouseButton(0)) return;
  if (IsPointerOverGameObjectAll_Single()) {
    selectedGameObject.Reset();
    selectedGameObjectDown.Reset();
    selectedHit = {};
    return;
  }
  Select(PointerScreen(), oil::Input::GetMouseButtonDown(0), selectedGameObject,
         selectedGameObjectDown, selectedHit);
}

void MyTouch::UpdateFingers() {
  if (oil::Input::touchCount() == 0) {
    UpdateFingersFromMouse();
    return;
  }
  // Marks the slots matched by this frame's touches; the second loop frees the others.
  std::vector<bool> seen(status.size(), false);
  for (const oil::Touch& t : oil::Input::touches()) {
    // A finger over an interface element is left unmarked, so it loses its slot until it moves
    // off.
    if (oil::EventSystem::IsPointerOverGameObject(t.fingerId)) continue;
    // The finger's own slot is sought before a free one, so its index stays the same while it is
    // down. In a single search, finger 4 in slot 1 would move to slot 0 as soon as that became
    // free.
    TouchStatus* slot = nullptr;
    for (TouchStatus& s : status)
      if (s.fingerId == t.fingerId) {
        slot = &s;
        break;
      }
    if (!slot)
      for (TouchStatus& s : status)
        if (s.fingerId == -1) {
          slot = &s;
          slot->fingerId = t.fingerId;
          break;
        }
    if (!slot) continue;  // no free slot: this finger waits for one
    slot->touch = t;
    slot->phase = t.phase;
    slot->position = t.position;
    seen[static_cast<size_t>(slot - status.data())] = true;
  }
  for (size_t i = 0; i < status.size(); ++i) {
    TouchStatus& s = status[i];
    // A slot lives as long as touches lists its finger, with the last phase included, and is freed
    // in the first frame without it.
    if (seen[i]) {
      Select(s.position, s.phase == oil::TouchPhase::Began, s.selectedGameObject,
             s.selectedGameObjectDown, s.selectedHit);
      continue;
    }
    s.fingerId = -1;
    s.selectedGameObject.Reset();
    s.selectedGameObjectDown.Reset();
    s.selectedHit = {};
  }
}

// Without touches the mouse drives slot 0; the other slots stay as they are.
void MyTouch::UpdateFingersFromMouse() {
  if (status.empty()) return;
  TouchStatus& s = status[0];
  if (oil::EventSystem::IsPointerOverGameObject(MOUSE_POINTER)) {
    s.fingerId = -1;
    s.selectedGameObject.Reset();
    s.selectedGameObjectDown.Reset();
    return;
  }
  oil::TouchPhase phase;
  // Down and up are tested before held, because the button also counts as held in the frame it
  // goes down and Began would never be reached.
  if (oil::Input::GetMouseButtonDown(0)) {
    phase = oil::TouchPhase::Began;
  } else if (oil::Input::GetMouseButtonUp(0)) {
    phase = oil::TouchPhase::Ended;
  } else if (oil::Input::GetMouseButton(0)) {
    phase = oil::TouchPhase::Moved;
  } else {
    s.fingerId = -1;
    s.selectedGameObject.Reset();
    s.selectedGameObjectDown.Reset();
    s.selectedHit = {};
    return;
  }
  s.phase = phase;
  s.position = PointerScreen();
  // Any id but -1 marks the slot as taken. The mouse sets phase, position and id, while touch
  // keeps its earlier content.
  s.fingerId = 0;
  Select(s.position, phase == oil::TouchPhase::Began, s.selectedGameObject,
         s.selectedGameObjectDown, s.selectedHit);
}

void MyTouch::UpdateEffect() {
  if (!oil::Input::GetMouseButton(0)) return;
  const oil::Camera* cam = oil::Camera::main();
  if (!cam) return;
  oil::Vector3 p = cam->ScreenToWorldPoint(oil::Input::mousePosition());
  // fixedPosition replaces y in the XZ plane and z otherwise: a point (2, 7, 3) with the default 5
  // becomes (2, 5, 3) or (2, 7, 5).
  oil::Vector3 place = MUI::planeMode == MUI::PLANE::XZ ? oil::Vector3{p.x, fixedPosition, p.z}
                                                        : oil::Vector3{p.x, p.y, fixedPosition};
  par->transform().SetPosition(place);
  if (oil::Input::GetMouseButtonDown(0)) {
    par->Emit(EFFECT_PRESS_PARTICLES);
  } else if (oil::Random::Range(0, 100) < EFFECT_HOLD_PERCENT) {
    par->Emit(1);
  }
}
