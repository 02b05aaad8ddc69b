#pragma once
#include <cstdint>
#include <memory>
#include <vector>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/ObjectList.hpp"
#include "engine/core/Space.hpp"
#include "engine/maths/Matrix4x4.hpp"
#include "engine/maths/Quaternion.hpp"
#include "engine/maths/Vector3.hpp"

namespace Engine {

// Position, rotation and scale of a GameObject, and its place in the hierarchy. World values are
// cached and recomputed after a change of the transform or of an ancestor. Euler angles are degrees,
// applied z, then x, then y; read back in [0, 360). Kinds of transform (RectTransform) derive from
// it; adding one to an object replaces its plain Transform in place (Lifecycle::AddComponent).
class Transform : public Component {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "Transform";
  static constexpr bool isTransformKind = true;

  Vector3 localPosition() const { return localPosition_; }
  void set_localPosition(Vector3 position);
  Quaternion localRotation() const { return localRotation_; }
  void set_localRotation(Quaternion rotation);
  Vector3 localScale() const { return localScale_; }
  void set_localScale(Vector3 scale);
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void set_localEulerAngles(Vector3 euler) { set_localRotation(Quaternion::Euler(euler)); }

  Vector3 position() const;
  void set_position(Vector3 position);
  Quaternion rotation() const;
  void set_rotation(Quaternion rotation);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void set_eulerAngles(Vector3 euler) { set_rotation(Quaternion::Euler(euler)); }
  // The diagonal of R⁻¹·M (M the world 3×3, R the world rotation): exact without skew.
  Vector3 lossyScale() const;
  Vector3 right() const { return rotation() * Vector3::right; }
  Vector3 up() const { return rotation() * Vector3::up; }
  Vector3 forward() const { return rotation() * Vector3::forward; }
  const Matrix4x4& localToWorldMatrix() const;
  const Matrix4x4& worldToLocalMatrix() const;
  void SetPositionAndRotation(Vector3 position, Quaternion rotation);

  Vector3 TransformPoint(Vector3 point) const { return localToWorldMatrix().MultiplyPoint3x4(point); }
  Vector3 TransformDirection(Vector3 direction) const { return rotation() * direction; }
  Vector3 TransformVector(Vector3 vector) const { return localToWorldMatrix().MultiplyVector(vector); }
  Vector3 InverseTransformPoint(Vector3 point) const { return worldToLocalMatrix().MultiplyPoint3x4(point); }
  Vector3 InverseTransformDirection(Vector3 direction) const { return Quaternion::Inverse(rotation()) * direction; }
  Vector3 InverseTransformVector(Vector3 vector) const { return worldToLocalMatrix().MultiplyVector(vector); }

  void Translate(Vector3 translation, Space relativeTo = Space::Self);
  void Translate(float x, float y, float z, Space relativeTo = Space::Self) { Translate({x, y, z}, relativeTo); }
  void Rotate(Vector3 eulers, Space relativeTo = Space::Self);
  void Rotate(float x, float y, float z, Space relativeTo = Space::Self) { Rotate({x, y, z}, relativeTo); }
  void Rotate(Vector3 axis, float angle, Space relativeTo = Space::Self);
  void RotateAround(Vector3 point, Vector3 axis, float angle);
  // Points forward at the target; a target at the own position changes nothing.
  void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up);
  void LookAt(const Transform& target, Vector3 worldUp = Vector3::up) { LookAt(target.position(), worldUp); }

  Transform* parent() const;
  void set_parent(Transform* parent) { SetParent(parent, true); }
  // Keeping the world pose: local position from the parent's inverse matrix, local rotation =
  // parent rotation⁻¹ × rotation, local scale = lossy scale ÷ the parent's lossy scale per axis.
  // A parent inside the own subtree is a console error and no change.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root() const;
  int32_t childCount() const;
  // Throws OutOfRangeError outside [0, childCount()).
  Transform* GetChild(int32_t index) const;
  // A relative slash path ("A/B C/D"): direct children per segment, first match; null when missing.
  Transform* Find(std::string_view path) const;
  // True for the parent itself and for any ancestor.
  bool IsChildOf(const Transform& parent) const;
  int32_t GetSiblingIndex() const;
  void SetSiblingIndex(int32_t index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(childCountOfParentOrScene() - 1); }
  void DetachChildren();

  // Set by any change of this transform or of an ancestor; cleared only by code.
  bool hasChanged() const { return hasChanged_; }
  void set_hasChanged(bool value) { hasChanged_ = value; }
  // Added for the caches of world poses (the 2D physics shapes): a count of the world-pose changes of
  // every transform of the process, and its value at this transform's last change (of its own pose
  // or an ancestor's). Nothing moved while poseChanges() stays the same. Main thread only.
  static uint64_t poseChanges() { return poseChanges_; }
  uint64_t poseStamp() const { return poseStamp_; }

 protected:
  // After a write of the local pose or a change of parent, before the world values are read again.
  virtual void OnLocalPoseChanged() {}
  // Writes the local position without OnLocalPoseChanged (a kind that derives it from its own data).
  void SetLocalPositionSilently(Vector3 position);

 private:
  friend class Lifecycle;

  void Changed();
  void MarkWorldDirty();
  void UpdateWorld() const;
  int32_t childCountOfParentOrScene() const;
  // The list the object sits in: its parent's children or its scene's roots.
  static ObjectList& Siblings(GameObject& object);

  static inline uint64_t poseChanges_ = 0;

  Vector3 localPosition_;
  Quaternion localRotation_ = Quaternion::identity;
  Vector3 localScale_ = Vector3::one;
  bool hasChanged_ = true;
  uint64_t poseStamp_ = ++poseChanges_;
  mutable bool worldDirty_ = true;
  mutable bool inverseDirty_ = true;
  mutable Matrix4x4 localToWorld_;
  mutable Matrix4x4 worldToLocal_;
  mutable Quaternion rotation_ = Quaternion::identity;
};

}  // namespace Engine
