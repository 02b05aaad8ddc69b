#pragma once
#include <string>

#include "engine/maths/Vector2.hpp"
#include "engine/maths/Vector3.hpp"

// Small pure helpers on the engine's vectors. Thread-free.
namespace VectorExts {

Engine::Vector3 WithX(Engine::Vector3 v, float f);
Engine::Vector3 WithY(Engine::Vector3 v, float f);
Engine::Vector3 WithZ(Engine::Vector3 v, float f);
Engine::Vector2 WithX(Engine::Vector2 v, float f);
Engine::Vector2 WithY(Engine::Vector2 v, float f);
// (x, y, f).
Engine::Vector3 WithZ(Engine::Vector2 v, float f);
Engine::Vector2 XY(Engine::Vector3 v);
Engine::Vector2 XZ(Engine::Vector3 v);
// Component by component.
Engine::Vector3 Multiply(Engine::Vector3 v, Engine::Vector3 other);
Engine::Vector3 MultiplyX(Engine::Vector3 v, float x);
Engine::Vector3 Abs(Engine::Vector3 v);
Engine::Vector2 Abs(Engine::Vector2 v);
// Every component differs by strictly less than 0.0001.
bool Approx(Engine::Vector3 v, Engine::Vector3 other);

// Where the vector's projection falls on the line from a (0) to b (1), unclamped or clamped to 0..1;
// 0 when a == b, as for numbers.
float InverseLerpUnclamped(Engine::Vector3 vector, Engine::Vector3 a, Engine::Vector3 b);
float InverseLerpUnclamped(Engine::Vector2 vector, Engine::Vector2 a, Engine::Vector2 b);
float InverseLerp(Engine::Vector3 vector, Engine::Vector3 a, Engine::Vector3 b);
float InverseLerp(Engine::Vector2 vector, Engine::Vector2 a, Engine::Vector2 b);
// |x · y|.
float RectangleArea(Engine::Vector2 v);
// Writes the point of the segment a..b nearest to p into closestPoint (an end when p projects
// outside, which answers false; true when the projection falls on the segment, a == b included).
bool ClosestPointToLineSegment(Engine::Vector3 p, Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3& closestPoint);
bool ClosestPointToLineSegment(Engine::Vector2 p, Engine::Vector2 a, Engine::Vector2 b, Engine::Vector2& closestPoint);

// "(x, y, z)" with six decimals each.
std::string ToStringPrecise(Engine::Vector3 v);
std::string ToStringPrecise(Engine::Vector2 v);
// "((v)) => (other)" with the characters of other's six-decimal texts that differ from v's wrapped in
// "<color=red>…</color>"; where other's text is longer, its extra characters count as different.
std::string ToStringCompared(Engine::Vector3 v, Engine::Vector3 other);

}  // namespace VectorExts
