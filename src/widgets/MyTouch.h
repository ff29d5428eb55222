#pragma once
// The game's pointer and touch tracker. Every frame it finds the scene object under the
// primary pointer (a physics ray from the main camera), optionally keeps a table of up to
// `maxFingers` fingers with the object under each, and optionally drags a particle touch
// effect along. Its static queries tell the game whether a pointer is over an interface
// element, so that game input is suppressed while a button or dialog is pressed.
#include <cstdint>
#include <vector>

#include "platform/core/Vector.h"
#include "platform/device/Input.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace oil {
class ParticleSystem;
}

class MyTouch : public oil::Behaviour {
 public:
  struct TouchStatus {
    int32_t fingerId = -1;  // -1: free slot
    oil::Touch touch;
    oil::TouchPhase phase = oil::TouchPhase::Began;
    oil::Vector2 position;
    oil::Ref<oil::GameObject> selectedGameObject;
    oil::Ref<oil::GameObject> selectedGameObjectDown;  // only in the frame the finger began
    oil::Vector3 selectedHit;
  };

  bool useMultiTouch = false;
  bool useEffect = false;
  float fixedPosition = 5;  // depth at which the touch effect is placed
  int32_t maxFingers = 5;

  // The object under the primary pointer; others may set none to drop a selection.
  inline static oil::Ref<oil::GameObject> selectedGameObject;
  // The same, only in the frame the primary button went down.
  inline static oil::Ref<oil::GameObject> selectedGameObjectDown;
  inline static oil::Vector3 selectedHit;
  inline static int32_t max = 5;
  inline static std::vector<TouchStatus> status;

  static void Describe(oil::TypeBuilder<MyTouch>& t);

  // Any finger of the touch list over an interface element, else the mouse.
  static bool IsPointerOverGameObjectAll();
  // Only the first finger (if any), else the mouse.
  static bool IsPointerOverGameObjectAll_Single();
  // First slot whose selection is `obj`; -1 when none holds it.
  static int32_t GetTouchGameObjectIndex(const oil::GameObject* obj);
  // The world point under the primary pointer, at the given height above the pool.
  static oil::Vector3 PointerWorldPoint(float height);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void SelectPrimary();
  void UpdateFingers();
  void UpdateFingersFromMouse();
  void UpdateEffect();
  // A ray from the main camera through `screen` into one selection (hit object, object on
  // `began`, hit point), none and zero without a hit.
  static void Select(oil::Vector2 screen, bool began, oil::Ref<oil::GameObject>& selected,
                     oil::Ref<oil::GameObject>& selectedDown, oil::Vector3& hit);

  oil::Ref<oil::ParticleSystem> par;
};
