#pragma once
#include <span>

#include "engine/core/Handle.hpp"
#include "engine/maths/Vector2.hpp"
#include "engine/maths/Vector3.hpp"

namespace Engine {
class Transform;
}

// Vector and angle operations (angles in degrees). The random one draws from the engine's generator,
// so it runs on the main thread only; the rest are pure.
namespace Vectors {

// Reads the local position and writes it back with x (or z) replaced. A missing transform throws
// MissingReferenceError.
void SetLocalPositionX(const Engine::Handle<Engine::Transform>& transform, float x);
void SetLocalPositionZet(const Engine::Handle<Engine::Transform>& transform, float z);
Engine::Vector3 SetX(Engine::Vector3 v, float value);
Engine::Vector3 SetY(Engine::Vector3 v, float value);
Engine::Vector3 SetZ(Engine::Vector3 v, float value);
Engine::Vector3 AbsVector(Engine::Vector3 v);
// Component by component; division by a zero component gives infinity or NaN.
Engine::Vector3 MulVector(Engine::Vector3 a, Engine::Vector3 b);
Engine::Vector2 MulVector(Engine::Vector2 a, Engine::Vector2 b);
Engine::Vector3 DivVector(Engine::Vector3 a, Engine::Vector3 b);
Engine::Vector2 DivVector(Engine::Vector2 a, Engine::Vector2 b);
// v shortened to length l when longer; otherwise v.
Engine::Vector3 LimitVector(Engine::Vector3 v, float l);
Engine::Vector2 LimitVector(Engine::Vector2 v, float l);

// Into [0, 360]: -360 gives 360, 720 gives 0.
float ValidateAngle(float angle);
// Into (-180, 180]: -180 gives 180.
float ValidateAngle180(float angle);
// The signed turn from cur to target, in [-180, 180].
float GetAngleDifference(float cur, float target);
// atan2(x, y) in degrees: the angle from +y towards +x, in (-180, 180].
float Angle(Engine::Vector2 v);
// Turned counter-clockwise by the degrees.
Engine::Vector2 Rotate(Engine::Vector2 v, float degrees);
// Whether the closed outline turns clockwise (y up); false for no points. 3-vectors use x and y.
bool IsCW(std::span<const Engine::Vector2> shape);
bool IsCW(std::span<const Engine::Vector3> shape);
// A direction from three draws in [-1, 1] (x, y, z), normalised (zero when too short), scaled by one
// more draw in [0, 1] when insidePoint. Not uniform over the sphere or the ball.
Engine::Vector3 RandomNormal(bool insidePoint);

}  // namespace Vectors
