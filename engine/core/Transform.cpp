/*
 * Stores a pose relative to the parent and derives the world matrix, its inverse and the world
 * rotation from it on demand. A write of the local pose marks the whole subtree dirty, and a later
 * read recomputes through UpdateWorld, which climbs to the nearest clean ancestor. World-space
 * setters convert their value into the parent's space and end in a local setter. The hierarchy is
 * read from the GameObject's parent link and child list, or from its scene's roots.
 */
#include "engine/core/Transform.hpp"

#include <algorithm>
#include <string>

#include "engine/console/Console.hpp"
#include "engine/core/Errors.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneData.hpp"
#include "engine/core/World.hpp"

namespace Engine {

namespace {
// A parent flattened to scale 0 on an axis gives a local scale of 0 there, not infinity or NaN.
float DivideOrZero(float a, float b) { return b == 0 ? 0.0f : a / b; }
}  // namespace

void Transform::set_localPosition(Vector3 position) {
  localPosition_ = position;
  Changed();
}

void Transform::set_localRotation(Quaternion rotation) {
  localRotation_ = rotation;
  Changed();
}

void Transform::set_localScale(Vector3 scale) {
  localScale_ = scale;
  Changed();
}

Vector3 Transform::position() const {
  const Matrix4x4& m = localToWorldMatrix();
  return {m.m03, m.m13, m.m23};
}

void Transform::set_position(Vector3 position) {
  Transform* p = parent();
  // With an unrotated parent at (10, 0, 0) of scale 2, the world point (14, 0, 0) becomes the
  // local (2, 0, 0).
  set_localPosition(p ? p->worldToLocalMatrix().MultiplyPoint3x4(position) : position);
}

Quaternion Transform::rotation() const {
  UpdateWorld();
  return rotation_;
}

void Transform::set_rotation(Quaternion rotation) {
  Transform* p = parent();
  set_localRotation(p ? Quaternion::Inverse(p->rotation()) * rotation : rotation);
}

Vector3 Transform::lossyScale() const {
  Matrix4x4 unrotated = Matrix4x4::Rotate(Quaternion::Inverse(rotation())) * localToWorldMatrix();
  return {unrotated.m00, unrotated.m11, unrotated.m22};
}

const Matrix4x4& Transform::localToWorldMatrix() const {
  UpdateWorld();
  return localToWorld_;
}

const Matrix4x4& Transform::worldToLocalMatrix() const {
  UpdateWorld();
  // The inverse has its own flag, so it is computed only when asked for; UpdateWorld must run
  // first, as it refreshes the matrix being inverted.
  if (inverseDirty_) {
    worldToLocal_ = localToWorld_.inverse();
    inverseDirty_ = false;
  }
  return worldToLocal_;
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
  set_position(position);
  set_rotation(rotation);
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
  // TransformDirection rotates without scaling, so a Self step keeps its length in world units.
  set_position(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(Vector3 eulers, Space relativeTo) {
  Quaternion turn = Quaternion::Euler(eulers);
  // A turn multiplied on the right acts about the object's own axes, one on the left about the
  // world's.
  if (relativeTo == Space::Self)
    set_localRotation(localRotation_ * turn);
  else
    set_rotation(turn * rotation());
}

void Transform::Rotate(Vector3 axis, float angle, Space relativeTo) {
  Vector3 worldAxis = relativeTo == Space::Self ? TransformDirection(axis) : axis;
  set_rotation(Quaternion::AngleAxis(angle, worldAxis) * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float angle) {
  Quaternion turn = Quaternion::AngleAxis(angle, axis);
  // Turns the offset from the point: (1, 0, 0) about the origin, by 180 degrees around y, lands on
  // (-1, 0, 0).
  set_position(point + turn * (position() - point));
  set_rotation(turn * rotation());
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
  Vector3 direction = worldPosition - position();
  if (direction == Vector3::zero) return;
  set_rotation(Quaternion::LookRotation(direction, worldUp));
}

Transform* Transform::parent() const {
  GameObject* p = gameObject()->parent_;
  return p ? p->transform_ : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  // IsChildOf also counts the transform itself. A cycle would make the walks up the parent links
  // endless.
  if (newParent && newParent->IsChildOf(*this)) {
    Console::Error("SetParent: \"" + name() + "\" cannot be put under itself or one of its descendants.",
                   ToString());
    return;
  }
  // Read before Reparent, while the parent chain still is the one that gives the old world pose.
  Vector3 worldPosition = position();
  Quaternion worldRotation = rotation();
  Vector3 worldScale = lossyScale();
  GameObject* parentObject = newParent ? newParent->gameObject() : nullptr;
  if (!world().lifecycle().Reparent(*gameObject(), parentObject, nullptr)) return;
  // Writes the fields directly, so that Changed runs once, after all three. A world scale of 6
  // under a parent scale of 2 becomes 3.
  if (worldPositionStays && newParent) {
    Vector3 parentScale = newParent->lossyScale();
    localPosition_ = newParent->worldToLocalMatrix().MultiplyPoint3x4(worldPosition);
    localRotation_ = Quaternion::Inverse(newParent->rotation()) * worldRotation;
    localScale_ = {DivideOrZero(worldScale.x, parentScale.x), DivideOrZero(worldScale.y, parentScale.y),
                   DivideOrZero(worldScale.z, parentScale.z)};
  } else if (worldPositionStays) {
    localPosition_ = worldPosition;
    localRotation_ = worldRotation;
    localScale_ = worldScale;
  }
  // Needed even when the local pose is kept, because a new parent changes the world pose.
  Changed();
}

Transform* Transform::root() const {
  const GameObject* g = gameObject();
  while (g->parent_) g = g->parent_;
  return g->transform_;
}

int32_t Transform::childCount() const { return static_cast<int32_t>(gameObject()->children_.size()); }

Transform* Transform::GetChild(int32_t index) const {
  if (index < 0 || index >= childCount()) throw OutOfRangeError("index", "Transform child out of bounds");
  return gameObject()->children_[static_cast<size_t>(index)]->transform_;
}

Transform* Transform::Find(std::string_view path) const {
  if (path.empty()) return nullptr;
  const Transform* current = this;
  while (current) {
    // For "A/B" the first pass takes "A" and leaves "B"; without a slash, npos makes substr take
    // the whole rest.
    size_t slash = path.find('/');
    std::string_view segment = path.substr(0, slash);
    const Transform* next = nullptr;
    for (const auto& child : current->gameObject()->children_)
      if (child->name() == segment) {
        next = child->transform_;
        break;
      }
    // Ends at a miss or at the last segment. There is no way back to a later sibling of the same
    // name.
    if (!next || slash == std::string_view::npos) return const_cast<Transform*>(next);
    current = next;
    path.remove_prefix(slash + 1);
  }
  return nullptr;
}

bool Transform::IsChildOf(const Transform& parent) const {
  for (const GameObject* g = gameObject(); g; g = g->parent_)
    if (g == parent.gameObject()) return true;
  return false;
}

int32_t Transform::GetSiblingIndex() const {
  GameObject& self = *gameObject();
  auto& siblings = Siblings(self);
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& g) { return g.get() == &self; });
  return static_cast<int32_t>(it - siblings.begin());
}

void Transform::SetSiblingIndex(int32_t index) {
  GameObject& self = *gameObject();
  auto& siblings = Siblings(self);
  auto from = siblings.begin() + GetSiblingIndex();
  auto to = siblings.begin() + std::clamp<int32_t>(index, 0, static_cast<int32_t>(siblings.size()) - 1);
  // Siblings in between keep their order: in A B C D, moving A to 2 gives B C A D, and moving D to
  // 1 gives A D B C.
  if (from < to)
    std::rotate(from, from + 1, to + 1);
  else
    std::rotate(to, from, from + 1);
}

int32_t Transform::childCountOfParentOrScene() const {
  GameObject& self = *gameObject();
  return static_cast<int32_t>(Siblings(self).size());
}

void Transform::DetachChildren() {
  // Collected first, because each SetParent below changes the child list.
  std::vector<Transform*> children;
  for (const auto& child : gameObject()->children_) children.push_back(child->transform_);
  for (Transform* child : children) child->SetParent(nullptr, true);
}

void Transform::Changed() {
  // Comes before the hook, so an override that reads world values gets recomputed ones.
  MarkWorldDirty();
  OnLocalPoseChanged();
}

// Descends even into children that are already dirty, since hasChanged_ and the stamp must record
// this change too. With the count at 10, a transform with two childless children gets 11 and they
// get 12 and 13.
void Transform::MarkWorldDirty() {
  hasChanged_ = true;
  poseStamp_ = ++poseChanges_;
  worldDirty_ = true;
  inverseDirty_ = true;
  for (const auto& child : gameObject()->children_) child->transform_->MarkWorldDirty();
}

void Transform::SetLocalPositionSilently(Vector3 position) {
  localPosition_ = position;
  MarkWorldDirty();
}

void Transform::UpdateWorld() const {
  if (!worldDirty_) return;
  Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  if (const Transform* p = parent()) {
    // Asking the parent for its matrix brings the ancestors up to date first. The rotation is
    // chained separately as quaternions, so scale in the matrices does not enter it.
    localToWorld_ = p->localToWorldMatrix() * local;
    rotation_ = p->rotation() * localRotation_;
  } else {
    localToWorld_ = local;
    rotation_ = localRotation_;
  }
  worldDirty_ = false;
}

ObjectList& Transform::Siblings(GameObject& object) {
  return object.parent_ ? object.parent_->children_ : object.scene_->roots;
}

}  // namespace Engine
