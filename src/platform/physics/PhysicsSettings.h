#pragma once
// The pool's physics as scene content, the "physics" section of a scene file:
//   {"gravityDirection": [0, 0, -1], "gravityStrength": 1.2, "drag": 1.4, "angularDrag": 2,
//    "friction": 0.05, "bounciness": 0.1}
// Gravity pulls along the direction's part in the pool plane (a slightly tilted pool); drag
// values are what new Rigidbodies start with; friction and bounciness apply to every contact.
#include <string>

#include "platform/core/Json.h"
#include "platform/core/Result.h"
#include "platform/core/Vector.h"

namespace oil {

struct PhysicsSettings {
  Vector3 gravityDirection{0, 0, -1};
  float gravityStrength = 0;  // world units per second squared
  float drag = 0;
  float angularDrag = 0.05f;
  float friction = 0.2f;
  float bounciness = 0;

  // Acceleration in the physics plane (world x, world z).
  Vector2 PlaneGravity() const;

  // Reads a section over the present values; unknown keys and wrong values are errors that
  // name the place, and leave the settings as they were.
  static Result<PhysicsSettings> Parse(const Json& section, const PhysicsSettings& base,
                                       const std::string& file, const std::string& place);
};

}  // namespace oil
