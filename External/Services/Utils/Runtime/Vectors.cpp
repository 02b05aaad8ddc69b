/*
 * Replaces or combines vector components, normalises angles, tests the winding of outlines and
 * draws random directions. The angle functions build on each other: ValidateAngle brings a value
 * into one turn, and ValidateAngle180 and GetAngleDifference start from its result.
 */
#include "External/Services/Utils/Runtime/Vectors.hpp"

#include <cmath>

#include "engine/core/Transform.hpp"
#include "engine/random/Random.hpp"

namespace Vectors {

using Engine::Vector2;
using Engine::Vector3;

void SetLocalPositionX(const Engine::Handle<Engine::Transform>& transform, float x) {
  Vector3 position = transform->localPosition();
  position.x = x;
  transform->set_localPosition(position);
}

void SetLocalPositionZet(const Engine::Handle<Engine::Transform>& transform, float z) {
  Vector3 position = transform->localPosition();
  position.z = z;
  transform->set_localPosition(position);
}

Vector3 SetX(Vector3 v, float value) { return {value, v.y, v.z}; }
Vector3 SetY(Vector3 v, float value) { return {v.x, value, v.z}; }
Vector3 SetZ(Vector3 v, float value) { return {v.x, v.y, value}; }
Vector3 AbsVector(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
Vector3 MulVector(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
Vector2 MulVector(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
Vector3 DivVector(Vector3 a, Vector3 b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }
Vector2 DivVector(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }

Vector3 LimitVector(Vector3 v, float l) { return l < v.magnitude() ? v.normalized() * l : v; }
Vector2 LimitVector(Vector2 v, float l) { return l < v.magnitude() ? v.normalized() * l : v; }

// fmod keeps the sign of the angle, so -390 becomes -30 and then 330. Exactly 360 passes through
// unchanged, so 0 and 360 both remain possible results.
float ValidateAngle(float angle) {
  if (angle < 0) return std::fmod(angle, 360.0f) + 360.0f;
  if (angle > 360) return std::fmod(angle, 360.0f);
  return angle;
}

float ValidateAngle180(float angle) {
  float valid = ValidateAngle(angle);
  return valid > 180 ? valid - 360.0f : valid;
}

// Takes the shorter way round: from 350 to 10 the raw difference is -340, which becomes 20. At
// exactly half a turn the sign follows the raw difference, so 0 to 180 gives 180 and 180 to 0
// gives -180.
float GetAngleDifference(float cur, float target) {
  cur = ValidateAngle(cur);
  target = ValidateAngle(target);
  float d = target - cur;
  if (cur <= target && d > 180) return d - 360.0f;
  if (cur > target && d < -180) return d + 360.0f;
  return d;
}

// x comes first, so (0, 1) gives 0 and (1, 0) gives 90. This grows clockwise, opposite to Rotate:
// turning (1, 0) by 90 there brings this angle down to 0.
float Angle(Vector2 v) { return std::atan2(v.x, v.y) * 57.29578f; }

Vector2 Rotate(Vector2 v, float degrees) {
  float r = degrees * 0.017453292f;
  float cos = std::cos(r), sin = std::sin(r);
  return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

namespace {

// Sums the cross products of neighbouring points, which is twice the signed area and negative for
// a clockwise outline. (0, 0), (0, 1), (1, 1) sums to -1, so true.
template <class V>
bool Clockwise(std::span<const V> shape) {
  if (shape.empty()) return false;
  float sum = 0;
  // Starting from the last point includes the closing edge.
  const V* prev = &shape.back();
  for (const V& cur : shape) {
    sum += prev->x * cur.y - prev->y * cur.x;
    prev = &cur;
  }
  return sum < 0;
}

}  // namespace

bool IsCW(std::span<const Vector2> shape) { return Clockwise(shape); }
bool IsCW(std::span<const Vector3> shape) { return Clockwise(shape); }

Vector3 RandomNormal(bool insidePoint) {
  // Separate statements fix the order of the draws; as call arguments their order would be
  // unspecified. The fourth draw happens only for insidePoint, so the flag also changes how far
  // the generator advances.
  float x = Engine::Random::Range(-1.0f, 1.0f);
  float y = Engine::Random::Range(-1.0f, 1.0f);
  float z = Engine::Random::Range(-1.0f, 1.0f);
  Vector3 direction = Vector3(x, y, z).normalized();
  return insidePoint ? direction * Engine::Random::Range(0.0f, 1.0f) : direction;
}

}  // namespace Vectors
