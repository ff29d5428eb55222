#pragma once
// Position, rotation (Euler degrees) and scale of a game object relative to its parent, and
// the ordered list of its children. World values are derived from the chain of parents.
#include <string_view>
#include <vector>

#include "platform/core/Quaternion.h"
#include "platform/core/Vector.h"
#include "platform/scene/Component.h"

namespace oil {

class Transform : public Component {
 public:
  Transform* parent() const { return parent_; }
  // Reparents; with worldPositionStays the world position, rotation and scale are kept,
  // otherwise the local values are. A null parent makes this a root of the scene.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  Transform* root();

  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const { return children_.at(static_cast<size_t>(index)); }
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // Direct child by name, or a path of names separated by '/'; inactive children included.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform* ancestor) const;

  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    OnLocalPositionChanged();
  }
  Vector3 localEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vector3 e) { localEuler_ = e; }
  Quaternion localRotation() const { return Quaternion::Euler(localEuler_); }
  void SetLocalRotation(Quaternion q) { localEuler_ = q.EulerAngles(); }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) { localScale_ = s; }

  Vector3 position() const;
  void SetPosition(Vector3 world);
  Quaternion rotation() const;
  void SetRotation(Quaternion world);
  Vector3 eulerAngles() const { return rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
  // World scale, ignoring any skew from rotated parents.
  Vector3 lossyScale() const;

  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
  Vector3 TransformPoint(Vector3 local) const {
    return localToWorldMatrix().MultiplyPoint3x4(local);
  }
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
  Vector3 InverseTransformDirection(Vector3 d) const { return rotation().Inverse() * d; }
  Vector3 up() const { return TransformDirection(Vector3::up()); }
  Vector3 forward() const { return TransformDirection(Vector3::forward()); }
  Vector3 right() const { return TransformDirection(Vector3::right()); }

  void Translate(Vector3 delta) { SetLocalPosition(localPosition_ + delta); }
  void Rotate(Vector3 eulerDegrees);  // in local space, after the present rotation

 protected:
  // Lets a rectangle transform keep its own layout values across a reparent.
  virtual void OnParentChanged(bool /*worldPositionStays*/) {}
  // Lets a rectangle transform follow positions written through the plain transform calls.
  virtual void OnLocalPositionChanged() {}

 private:
  friend class Scene;
  friend class RectTransform;  // binds the inherited rotation and scale as content fields
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_;
  Vector3 localEuler_;
  Vector3 localScale_ = Vector3::one();
};

}  // namespace oil
