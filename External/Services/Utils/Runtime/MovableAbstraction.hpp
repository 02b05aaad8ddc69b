#pragma once
#include <any>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/LocalPosition2D.hpp"
#include "External/Services/Utils/Runtime/LocalPosition3D.hpp"
#include "External/Services/Utils/Runtime/WorldPosition2D.hpp"
#include "External/Services/Utils/Runtime/WorldPosition3D.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"
#include "engine/maths/Quaternion.hpp"
#include "engine/maths/Vector2.hpp"
#include "engine/maths/Vector3.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "support/EnumTraits.hpp"

// Something to move on screen: a plain transform, or a 2D body with its transform. Planar position
// writes (SetPosition2D, SetPosition3D, SetLocalPosition of a 2-vector) go through the body when there
// is one, so the physics side sees the move; everything else acts on the transform. The operations
// expect live objects and call through them (test with the bool conversion first). A value type;
// main thread only.
class MovableAbstraction {
 public:
  enum class Case : int32_t { UnsafeGetTransform = 0, Body2D = 1 };

  MovableAbstraction() = default;
  MovableAbstraction(Engine::Handle<Engine::Transform> unsafeGetTransform)  // NOLINT: implicit by design
      : MovableAbstraction(Case::UnsafeGetTransform, std::move(unsafeGetTransform), nullptr) {}
  MovableAbstraction(Engine::Handle<Engine::Rigidbody2D> body2D);  // NOLINT: implicit by design
  MovableAbstraction(Engine::Transform* unsafeGetTransform)  // NOLINT: implicit by design
      : MovableAbstraction(Engine::Handle<Engine::Transform>(unsafeGetTransform)) {}
  MovableAbstraction(Engine::Rigidbody2D* body2D)  // NOLINT: implicit by design
      : MovableAbstraction(Engine::Handle<Engine::Rigidbody2D>(body2D)) {}

  // In the Body2D case the body's own transform.
  Engine::Handle<Engine::Transform> unsafeGetTransform;
  Case _case = Case::UnsafeGetTransform;  // `__case`

  Quillon::Services::Functional::Option<Engine::Handle<Engine::Transform>> AsUnsafeGetTransform() const;
  Quillon::Services::Functional::Option<Engine::Handle<Engine::Rigidbody2D>> AsBody2D() const;
  // onUnsafeGetTransform(data, transform) or onBody2D(data, body); a corrupt case throws
  // ExhaustiveMatchException carrying the value.
  template <class Data, class F1, class F2>
  auto Fold(Data data, F1&& onUnsafeGetTransform, F2&& onBody2D) const {
    switch (_case) {
      case Case::UnsafeGetTransform: return onUnsafeGetTransform(data, unsafeGetTransform);
      case Case::Body2D: return onBody2D(data, body2D);
    }
    ThrowUnmatchedCase();
  }

  // Whether the held transform (or body) is live.
  explicit operator bool() const;
  // The held transform or body.
  operator Engine::Handle<Engine::Object>() const;       // NOLINT: implicit by design
  operator Engine::Handle<Engine::Component>() const;    // NOLINT: implicit by design

  // The held object's scene object name.
  const std::string& name() const;
  // The body's scene object when there is one, else the transform's.
  Engine::GameObject* sceneObject() const;
  // The body's position when there is one, else the transform's world position without z.
  WorldPosition2D position2D() const;
  WorldPosition3D position3D() const;
  float z() const;
  LocalPosition3D localPosition() const;
  LocalPosition2D localPosition2D() const;
  Engine::Vector3 localScale() const;
  void set_localScale(Engine::Vector3 value);
  Engine::Vector3 lossyScale() const;
  Engine::Quaternion rotation() const;
  Engine::Quaternion localRotation() const;
  Engine::Vector3 eulerAngles() const;
  void set_eulerAngles(Engine::Vector3 value);
  Engine::Vector3 localEulerAngles() const;
  Engine::Transform* parent() const;

  // Writes the world z only when it is not exactly z already.
  void SetPositionZ(float z, std::string_view debugTag = "") const;
  // With a body: TransformExts::SetWorldPosition3D (the transform follows only for a new z).
  Engine::Vector3 SetPosition3D(Engine::Vector3 worldPos, std::string_view debugTag = "") const;
  Engine::Vector3 SetPosition3D(const WorldPosition3D& worldPos, std::string_view debugTag = "") const;
  // With a body: the body's position; else the transform's world position keeping its world z.
  void SetPosition2D(Engine::Vector2 worldPos, std::string_view debugTag = "") const;
  void SetPosition2D(const WorldPosition2D& worldPos, std::string_view debugTag = "") const;
  // Under a live parent the point (v, current world z) is mapped to world space first; always ends in
  // SetPosition2D.
  void SetLocalPosition(Engine::Vector2 v, std::string_view debugTag = "") const;
  // Keeps the local z.
  void SetLocalPosition(const LocalPosition2D& v, std::string_view debugTag = "") const;
  void SetLocalPosition(const LocalPosition3D& v, std::string_view debugTag = "") const;
  void SetLocalPosition3D(Engine::Vector3 v, std::string_view debugTag = "") const;

  void SetLocalScale(Engine::Vector3 targetScale) const;
  void SetLossyScale(Engine::Vector3 v) const;
  Engine::Vector3 GetScaleForXFlipping() const;
  void SetLocalEulerAngles(Engine::Vector3 v) const;
  void SetLocalEulerAnglesZ(float r) const;
  void SetEulerAngles(Engine::Vector3 v) const;
  void SetWorldRotation(Engine::Vector3 v) const;
  void SetLocalRotationToIdentity() const;
  void SetWorldRotationToIdentity() const;
  void SetParentAdvanced(const Engine::Handle<Engine::Transform>& parent, bool keepLocalScale = false,
                         bool keepLocalRotation = false, bool worldPositionStays = true) const;
  Engine::Vector3 TransformPoint(Engine::Vector3 p) const;
  Engine::Vector3 InverseTransformPoint(Engine::Vector3 p0) const;
  std::string DebugPath() const;
  std::string DebugPathAndBoldLast() const;

  // Same case and the same held transform (or body).
  bool Equals(const MovableAbstraction& other) const;
  // False for an empty value or one of another type.
  bool Equals(const std::any& other) const;
  friend bool operator==(const MovableAbstraction& a, const MovableAbstraction& b) { return a.Equals(b); }
  // The held object's hash (0 when absent) XOR (case × 397), in wrapping 32-bit arithmetic.
  int32_t GetHashCode() const;
  // "MovableAbstraction(<case>, <held object's text>)".
  std::string ToString() const;

 private:
  MovableAbstraction(Case _case, Engine::Handle<Engine::Transform> unsafeGetTransform,
                     Engine::Handle<Engine::Rigidbody2D> body2D)
      : unsafeGetTransform(std::move(unsafeGetTransform)), _case(_case), body2D(std::move(body2D)) {}

  [[noreturn]] void ThrowUnmatchedCase() const;

  Engine::Handle<Engine::Rigidbody2D> body2D;
};

template <>
struct Support::EnumTraits<MovableAbstraction::Case> {
  using Case = MovableAbstraction::Case;
  static constexpr std::string_view fullName = "MovableAbstraction+Case";
  static constexpr std::array<std::pair<Case, std::string_view>, 2> members{
      {{Case::UnsafeGetTransform, "UnsafeGetTransform"}, {Case::Body2D, "Body2D"}}};
};

template <>
struct std::hash<MovableAbstraction> {
  size_t operator()(const MovableAbstraction& value) const { return static_cast<size_t>(value.GetHashCode()); }
};
