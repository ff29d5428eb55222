#pragma once
// Touch input: which scene object each finger and the primary pointer are over. The tracker
// comes with the touch module; the game controller so far only clears the selection.
#include "platform/GameObject.h"
#include "platform/Ref.h"

class MyTouch {
 public:
  // The object under the primary pointer; others may set none to drop a selection.
  inline static oil::Ref<oil::GameObject> selectedGameObject;
};
