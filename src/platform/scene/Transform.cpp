/*
 * Derives world position, rotation and scale by walking up the parent chain on each call. Only
 * local values are stored, so moving a parent moves its subtree with no further update.
 * Reparenting and reordering edit lists of plain pointers: the parent's children, or the scene's
 * roots when there is no parent. A transform has to stand in exactly one of these lists, because
 * the erase calls count on finding it.
 */
#include "platform/scene/Transform.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace oil {

Transform& Component::transform() const { return gameObject_->transform(); }

bool Component::isActiveAndEnabled() const {
  return gameObject_->activeInHierarchy() && IsEnabledSelf();
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // IsChildOf() also counts the transform itself, so this refuses making it its own parent too.
  if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
  // The world values and the active state depend on the parent chain, so they are taken before the
  // links change.
  Vector3 worldPos = position();
  Quaternion worldRot = rotation();
  Vector3 worldScale = lossyScale();
  bool wasActive = gameObject().activeInHierarchy();

  Scene& scene = gameObject().scene();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  } else {
    scene.RemoveRoot(this);
  }
  parent_ = newParent;
  if (parent_) parent_->children_.push_back(this);
  else scene.AddRoot(this);

  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3::one();
    // Dividing out the new parent's scale keeps the world scale: 6 under a parent of 2 becomes a
    // local 3. A parent scale of 0 cannot be divided out, so the world value is used as it is.
    auto safeDiv = [](float a, float b) { return b != 0 ? a / b : a; };
    localScale_ = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                   safeDiv(worldScale.z, parentScale.z)};
  }
  OnParentChanged(worldPositionStays);
  scene.OnHierarchyActiveChanged(gameObject(), wasActive);
}

int Transform::GetSiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : gameObject().scene().roots();
  return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : gameObject().scene().rootsMutable();
  list.erase(std::find(list.begin(), list.end(), this));
  // The index counts positions after the removal: moving A to 1 in A, B, C gives B, A, C. Clamping
  // to the shortened size allows an insert at the end, which SetAsLastSibling() uses.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
  gameObject().scene().TouchStructure();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Takes the first child that matches each name and does not go back to try a later sibling of the
// same name. An empty path gives this transform, and a missing name gives null.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty() && at) {
    size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : at->children_)
      if (c->gameObject().name == name) {
        next = c;
        break;
      }
    at = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Transform*>(at);
}

Matrix4x4 Transform::localToWorldMatrix() const {
  Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation(), localScale_);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Vector3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  return worldToLocalMatrix().MultiplyPoint3x4(world);
}

Quaternion Transform::rotation() const {
  return parent_ ? parent_->rotation() * localRotation() : localRotation();
}

void Transform::SetRotation(Quaternion world) {
  // Since world is parent * local, the parent's inverse goes on the left.
  SetLocalRotation(parent_ ? parent_->rotation().Inverse() * world : world);
}

Vector3 Transform::lossyScale() const {
  return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::Rotate(Vector3 eulerDegrees) {
  SetLocalRotation(localRotation() * Quaternion::Euler(eulerDegrees));
}

}  // namespace oil
