#pragma once
// Fits an element's height to what it holds: the preferred height of its own parts (its
// layout group's children and padding, its text), never more than `maxHeight` (0: no limit).
// A dialog panel so grows and shrinks with its rows and leaves no empty part. The interface
// applies it each frame, after widths are laid out and before heights are.
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"

namespace oil {

class ContentSizeFitter : public Behaviour {
 public:
  bool fitHeight = true;
  float maxHeight = 0;

  static void Describe(TypeBuilder<ContentSizeFitter>& t);

  // Sets the element's height now; nothing on an object without a rectangle.
  void Fit();
};

}  // namespace oil
