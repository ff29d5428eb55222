/*
 * Reads a physics section over existing settings, stopping at the first bad key or value, and
 * turns the gravity direction and strength into an acceleration in the plane.
 */
#include "platform/physics/PhysicsSettings.h"

#include "platform/scene/ContentError.h"
#include "platform/scene/FieldCodec.h"

namespace oil {

// The height part is dropped before normalizing, so it does not weaken the pull: (0, -3, -4) at
// strength 1.2 gives (0, -1.2).
Vector2 PhysicsSettings::PlaneGravity() const {
  return Vector2(gravityDirection.x, gravityDirection.z).Normalized() * gravityStrength;
}

Result<PhysicsSettings> PhysicsSettings::Parse(const Json& section, const PhysicsSettings& base,
                                               const std::string& file, const std::string& place) {
  if (!section.is_object()) return Error{ContentError(file, place, "expected an object")};
  // Work goes on in a copy, so an error halfway leaves base whole, and keys not in the section
  // keep base's values.
  PhysicsSettings s = base;
  BindContext ctx;
  for (auto& [key, value] : section.items()) {
    std::string at = place + "/" + key;
    if (key == "gravityDirection") {
      // Checked before binding, which is why the result of Bind can be dropped.
      if (!FieldCodec<Vector3>::Check(value))
        return Error{
            ContentError(file, at, std::string("expected ") + FieldCodec<Vector3>::expected)};
      (void)FieldCodec<Vector3>::Bind(value, s.gravityDirection, ctx);
      continue;
    }
    float* target = key == "gravityStrength" ? &s.gravityStrength
                    : key == "drag"          ? &s.drag
                    : key == "angularDrag"   ? &s.angularDrag
                    : key == "friction"      ? &s.friction
                    : key == "bounciness"    ? &s.bounciness
                                             : nullptr;
    if (!target)
      return Error{ContentError(
          file, at,
          "unknown key (expected gravityDirection, gravityStrength, drag, angularDrag, "
          "friction or bounciness)")};
    // The order matters: get<float> runs only on a value that NumberFits has accepted.
    if (!detail::NumberFits<float>(value) || value.get<float>() < 0)
      return Error{ContentError(file, at, "expected a number of 0 or more")};
    *target = value.get<float>();
  }
  return s;
}

}  // namespace oil
