/*
 * Gives callers one value for reading and moving either a plain transform or a 2D body. The
 * constructors fill a transform handle even for a body, so rotation, scale, parenting and z go
 * straight to that transform without looking at the case. Two different tests pick the route
 * elsewhere: conversions, equality, hashing and text go by the stored case, while position2D,
 * sceneObject and the SetPosition2D and SetPosition3D writers go by whether the body handle is
 * live. Most of the writing itself is handed to TransformExts.
 */
#include "External/Services/Utils/Runtime/MovableAbstraction.hpp"

#include "External/Services/Utils/Runtime/TransformExts.hpp"
#include "engine/core/GameObject.hpp"
#include "support/Exceptions.hpp"

using Quillon::Services::Functional::None;
using Quillon::Services::Functional::Option;

// A null body still yields the Body2D case, with an empty transform beside it, so the value tests
// false rather than turning into a transform case. The transform is looked up once, here, and kept
// for the life of the value.
MovableAbstraction::MovableAbstraction(Engine::Handle<Engine::Rigidbody2D> body2D)
    : MovableAbstraction(Case::Body2D, body2D ? body2D->transform() : nullptr, body2D) {}

// Decided by the case alone, not by liveness: Some can hold a handle whose object is gone, so
// callers still have to test it.
Option<Engine::Handle<Engine::Transform>> MovableAbstraction::AsUnsafeGetTransform() const {
  if (_case == Case::UnsafeGetTransform) return Option<Engine::Handle<Engine::Transform>>::Some(unsafeGetTransform);
  return None::_;
}

// None for a value built from a transform, even if that object also carries a body; nothing here
// searches for one.
Option<Engine::Handle<Engine::Rigidbody2D>> MovableAbstraction::AsBody2D() const {
  if (_case == Case::Body2D) return Option<Engine::Handle<Engine::Rigidbody2D>>::Some(body2D);
  return None::_;
}

// With a body, the body alone is tested. Once it is destroyed the value is false, even if its
// transform lives on.
MovableAbstraction::operator bool() const {
  return _case == Case::Body2D ? body2D.alive() : unsafeGetTransform.alive();
}

// Goes through the Component conversion so that the choice between body and transform is made in
// one place.
MovableAbstraction::operator Engine::Handle<Engine::Object>() const {
  return Engine::Handle<Engine::Component>(*this);
}

MovableAbstraction::operator Engine::Handle<Engine::Component>() const {
  if (_case == Case::Body2D) return body2D;
  return unsafeGetTransform;
}

const std::string& MovableAbstraction::name() const {
  return _case == Case::Body2D ? body2D->gameObject()->name() : unsafeGetTransform->gameObject()->name();
}

// Chosen by the body's liveness, not by the case, so it still answers through the transform after
// the body alone has been destroyed.
Engine::GameObject* MovableAbstraction::sceneObject() const {
  return body2D ? body2D->gameObject() : unsafeGetTransform->gameObject();
}

WorldPosition2D MovableAbstraction::position2D() const {
  if (body2D) return WorldPosition2D(body2D->position());
  Engine::Vector3 p = unsafeGetTransform->position();
  return WorldPosition2D(p.x, p.y);
}

// Reads x and y from the transform even when there is a body, whereas position2D asks the body for
// them.
WorldPosition3D MovableAbstraction::position3D() const { return WorldPosition3D(unsafeGetTransform->position()); }
float MovableAbstraction::z() const { return unsafeGetTransform->position().z; }
LocalPosition3D MovableAbstraction::localPosition() const { return LocalPosition3D(unsafeGetTransform->localPosition()); }

LocalPosition2D MovableAbstraction::localPosition2D() const {
  Engine::Vector3 p = unsafeGetTransform->localPosition();
  return LocalPosition2D(p.x, p.y);
}

Engine::Vector3 MovableAbstraction::localScale() const { return unsafeGetTransform->localScale(); }
// Assigns on the transform directly, while SetLocalScale goes through TransformExts.
void MovableAbstraction::set_localScale(Engine::Vector3 value) { unsafeGetTransform->set_localScale(value); }
Engine::Vector3 MovableAbstraction::lossyScale() const { return unsafeGetTransform->lossyScale(); }
Engine::Quaternion MovableAbstraction::rotation() const { return unsafeGetTransform->rotation(); }
Engine::Quaternion MovableAbstraction::localRotation() const { return unsafeGetTransform->localRotation(); }
Engine::Vector3 MovableAbstraction::eulerAngles() const { return unsafeGetTransform->eulerAngles(); }
void MovableAbstraction::set_eulerAngles(Engine::Vector3 value) { unsafeGetTransform->set_eulerAngles(value); }
Engine::Vector3 MovableAbstraction::localEulerAngles() const { return unsafeGetTransform->localEulerAngles(); }
Engine::Transform* MovableAbstraction::parent() const { return unsafeGetTransform->parent(); }

// Works on the transform in both cases and writes its current x and y back unchanged. The
// comparison is exact: a stored z of 5 is left alone for 5 but rewritten for 5.0001. The tag is
// not used.
void MovableAbstraction::SetPositionZ(float z, std::string_view /*debugTag*/) const {
  Engine::Vector3 p = unsafeGetTransform->position();
  if (p.z != z) unsafeGetTransform->set_position({p.x, p.y, z});
}

Engine::Vector3 MovableAbstraction::SetPosition3D(Engine::Vector3 worldPos, std::string_view debugTag) const {
  if (body2D) return TransformExts::SetWorldPosition3D(body2D, worldPos, debugTag);
  return TransformExts::SetWorldPosition(unsafeGetTransform, worldPos, debugTag);
}

Engine::Vector3 MovableAbstraction::SetPosition3D(const WorldPosition3D& worldPos, std::string_view debugTag) const {
  return SetPosition3D(worldPos.toVector(), debugTag);
}

// The debug tag is passed on for a transform only; the body route drops it.
void MovableAbstraction::SetPosition2D(Engine::Vector2 worldPos, std::string_view debugTag) const {
  if (body2D)
    TransformExts::SetWorldPosition2D(body2D, worldPos);
  else
    TransformExts::SetWorldPosition2D(unsafeGetTransform, worldPos, debugTag);
}

void MovableAbstraction::SetPosition2D(const WorldPosition2D& worldPos, std::string_view debugTag) const {
  SetPosition2D(worldPos.toVector(), debugTag);
}

// Converts to world space so that the write can go through the body. With an unrotated, unscaled
// parent at (10, 0, 0), v = (2, 3) becomes (12, 3). Just x and y of the mapped point are used.
// Without a parent, local and world coordinates coincide, so v is passed on as it is.
void MovableAbstraction::SetLocalPosition(Engine::Vector2 v, std::string_view debugTag) const {
  if (Engine::Transform* p = unsafeGetTransform->parent()) {
    Engine::Vector3 target = p->TransformPoint({v.x, v.y, unsafeGetTransform->position().z});
    SetPosition2D(Engine::Vector2(target.x, target.y), debugTag);
  } else {
    SetPosition2D(v, debugTag);
  }
}

// Unlike the Engine::Vector2 overload, this writes the transform even when there is a body, so the
// argument's type decides which route a local move takes.
void MovableAbstraction::SetLocalPosition(const LocalPosition2D& v, std::string_view debugTag) const {
  TransformExts::SetLocalPosition2D(unsafeGetTransform, v.toVector(), debugTag);
}

void MovableAbstraction::SetLocalPosition(const LocalPosition3D& v, std::string_view debugTag) const {
  TransformExts::SetLocalPosition(unsafeGetTransform, v, debugTag);
}

void MovableAbstraction::SetLocalPosition3D(Engine::Vector3 v, std::string_view debugTag) const {
  TransformExts::SetLocalPosition(unsafeGetTransform, v, debugTag);
}

void MovableAbstraction::SetLocalScale(Engine::Vector3 targetScale) const {
  TransformExts::SetLocalScale(unsafeGetTransform, targetScale);
}
void MovableAbstraction::SetLossyScale(Engine::Vector3 v) const { TransformExts::SetLossyScale(unsafeGetTransform, v); }
Engine::Vector3 MovableAbstraction::GetScaleForXFlipping() const {
  return TransformExts::GetScaleForXFlipping(unsafeGetTransform);
}
void MovableAbstraction::SetLocalEulerAngles(Engine::Vector3 v) const {
  TransformExts::SetLocalEulerAngles(unsafeGetTransform, v);
}
void MovableAbstraction::SetLocalEulerAnglesZ(float r) const { TransformExts::SetLocalEulerAnglesZ(unsafeGetTransform, r); }
// Makes the same call as SetWorldRotation; set_eulerAngles instead assigns on the transform
// directly.
void MovableAbstraction::SetEulerAngles(Engine::Vector3 v) const { TransformExts::SetWorldRotation(unsafeGetTransform, v); }
void MovableAbstraction::SetWorldRotation(Engine::Vector3 v) const { TransformExts::SetWorldRotation(unsafeGetTransform, v); }
void MovableAbstraction::SetLocalRotationToIdentity() const { TransformExts::SetLocalRotationToIdentity(unsafeGetTransform); }
void MovableAbstraction::SetWorldRotationToIdentity() const { TransformExts::SetWorldRotationToIdentity(unsafeGetTransform); }

void MovableAbstraction::SetParentAdvanced(const Engine::Handle<Engine::Transform>& parent, bool keepLocalScale,
                                           bool keepLocalRotation, bool worldPositionStays) const {
  TransformExts::SetParentAdvanced(unsafeGetTransform, parent, keepLocalScale, keepLocalRotation, worldPositionStays);
}

Engine::Vector3 MovableAbstraction::TransformPoint(Engine::Vector3 p) const { return unsafeGetTransform->TransformPoint(p); }
Engine::Vector3 MovableAbstraction::InverseTransformPoint(Engine::Vector3 p0) const {
  return unsafeGetTransform->InverseTransformPoint(p0);
}
std::string MovableAbstraction::DebugPath() const { return TransformExts::DebugPath(unsafeGetTransform, 999); }
std::string MovableAbstraction::DebugPathAndBoldLast() const {
  return TransformExts::DebugPathAndBoldLast(unsafeGetTransform, 999);
}

// The case is compared first, so a value built from a body never equals one built from that body's
// own transform, although both move the same object. For two bodies the transforms are not
// compared.
bool MovableAbstraction::Equals(const MovableAbstraction& other) const {
  if (_case != other._case) return false;
  return _case == Case::Body2D ? body2D == other.body2D : unsafeGetTransform == other.unsafeGetTransform;
}

bool MovableAbstraction::Equals(const std::any& other) const {
  // The pointer form of any_cast gives null for an empty or differently typed value instead of
  // throwing.
  const auto* value = std::any_cast<MovableAbstraction>(&other);
  return value != nullptr && Equals(*value);
}

// Uses the same case and handle as Equals; keep the two in step, since std::hash relies on this. A
// held hash of 1000 stays 1000 for a transform (case 0) and becomes 1000 XOR 397 = 613 for a body
// (case 1). The unsigned arithmetic makes the wrapping well defined.
int32_t MovableAbstraction::GetHashCode() const {
  const int32_t held = _case == Case::Body2D ? body2D.GetHashCode() : unsafeGetTransform.GetHashCode();
  const uint32_t mixed = static_cast<uint32_t>(static_cast<int32_t>(_case)) * 397u;
  return static_cast<int32_t>(static_cast<uint32_t>(held) ^ mixed);
}

// A case value outside the enum matches neither test and leaves the part after the comma empty.
std::string MovableAbstraction::ToString() const {
  std::string text = "MovableAbstraction(" + Support::EnumName(_case) + ", ";
  if (_case == Case::UnsafeGetTransform) text += unsafeGetTransform.ToString();
  if (_case == Case::Body2D) text += body2D.ToString();
  return text + ")";
}

// Fold reaches this after a switch that handles both cases; being noreturn, it lets Fold end
// without a value to return.
void MovableAbstraction::ThrowUnmatchedCase() const { throw Support::ExhaustiveMatchException(Support::EnumName(_case)); }
