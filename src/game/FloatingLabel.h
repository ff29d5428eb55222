#pragma once
// A short text over a point of the pool on the interface canvas "CanvasGUI": it rises by 5 %
// of the screen height, holds, and fades out during the last fifth of its life, then
// removes itself. Labels with an id are unique by it: a newer label replaces the older one.
// The size labels and the burst praise use it.
#include <cstdint>
#include <string>

#include "platform/core/Vector.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace oil {
class Text;
}

class FloatingLabel : public oil::Behaviour {
 public:
  float limitTime = 2;    // seconds of life
  float holdTime = 0.5f;  // at the end of life, seconds without moving
  float count = 0;
  oil::Vector2 startPos, finalPos;  // positions on the canvas
  oil::Ref<oil::Text> cmpTxt;

  // Shows `text` over the world point `pos`; `id` -1 is a label that never replaces another.
  // None (logged) when the scene has no "CanvasGUI".
  static FloatingLabel* Show(oil::Vector3 pos, const std::string& text, int32_t id = -1,
                             float lim = 2, float hld = 0.5f);

 protected:
  void Update() override;
};
