#pragma once
#include <cstdint>
#include <span>

#include "engine/maths/Vector2.hpp"
#include "engine/maths/Vector3.hpp"

// Hermite interpolation between the middle two of four values; the outer two shape the tangents.
// Tension tightens the curve (1: straight tangents of zero length), bias pulls it towards the first
// (positive) or the last segment.
namespace Quillon::Services::Utils::Hermite {

// The curve from y1 (mu 0) to y2 (mu 1).
float Hermite0123(float y0, float y1, float y2, float y3, float mu, float tension, float bias);
// Per component over points[offset .. offset + 3]; z = 0. Throws ArgumentOutOfRangeException when
// those points do not exist.
Engine::Vector3 Hermite2D(std::span<const Engine::Vector2> points, int32_t offset, float mu, float tension = 0.05f,
                          float bias = 0.5f);
// Per component over points[offset .. offset + 3]; the same failure.
Engine::Vector3 Hermite3D(std::span<const Engine::Vector3> points, int32_t offset, float mu, float tension = 0.05f,
                          float bias = 0.5f);
// Like Hermite3D with offset + 1 .. offset + 3 taken modulo the number of points (offset itself must
// be an index of points).
Engine::Vector3 Hermite3DLoop(std::span<const Engine::Vector3> points, int32_t offset, float mu,
                              float tension = 0.05f, float bias = 0.5f);

}  // namespace Quillon::Services::Utils::Hermite
