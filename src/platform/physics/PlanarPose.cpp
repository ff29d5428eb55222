/*
 * Reads a parented object's world pose, and turns yaw in degrees into plane radians and back by
 * negating: yaw 90 becomes -pi/2.
 */
#include "platform/physics/PlanarPose.h"

#include "platform/core/Mathf.h"

namespace oil {

PlanarPose PlanarPose::OfChild(const Transform& t) {
  Vector3 e = t.rotation().EulerAngles();
  return {t.position(), e.y, {e.x, e.z}, t.lossyScale()};
}

float PlanarPose::planeAngle() const { return -yaw * Mathf::Deg2Rad; }

float PlanarPose::YawFromPlaneAngle(float radians) { return -radians * Mathf::Rad2Deg; }

}  // namespace oil
