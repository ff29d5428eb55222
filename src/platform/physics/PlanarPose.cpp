#include "platform/physics/PlanarPose.h"

#include "platform/core/Mathf.h"
#include "platform/scene/Transform.h"

namespace oil {

PlanarPose PlanarPose::Of(const Transform& t) {
  PlanarPose p;
  if (!t.parent()) {
    Vector3 e = t.localEulerAngles();
    p.position = t.localPosition();
    p.yaw = e.y;
    p.tilt = {e.x, e.z};
    p.scale = t.localScale();
  } else {
    Vector3 e = t.rotation().EulerAngles();
    p.position = t.position();
    p.yaw = e.y;
    p.tilt = {e.x, e.z};
    p.scale = t.lossyScale();
  }
  return p;
}

float PlanarPose::planeAngle() const { return -yaw * Mathf::Deg2Rad; }

float PlanarPose::YawFromPlaneAngle(float radians) { return -radians * Mathf::Rad2Deg; }

}  // namespace oil
