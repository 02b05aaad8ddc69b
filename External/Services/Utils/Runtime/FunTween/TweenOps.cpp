/*
 * Supplies the lerp and difference pairs used to tween floats, vectors, quaternions, colours and
 * ints. The vector, colour and int lerps compute s + (e - s) * y with y taken as given, so a y
 * outside 0..1 goes past the ends. The int variants share one float lerp and differ only in how
 * its result becomes an int.
 */
#include "External/Services/Utils/Runtime/FunTween/TweenOps.hpp"

#include <cmath>

namespace Fablet::engine::Tween::fun_tween::TweenOps {
namespace {

// The interpolation runs in float so that the fraction survives for the caller's rounding: 10 to
// 20 at y = 0.25 gives 12.5, and at y = 1.5 gives 25.
float LerpFloat(int32_t start, int32_t end, float y) {
  return static_cast<float>(start) + static_cast<float>(end - start) * y;
}

}  // namespace

// Qualified because the plain name would find the int32_t helper above.
const fun_tween::Tween<float>::Ops float_{&fun_tween::detail::LerpFloat,
                                          [](const float& a1, const float& a2) { return a1 - a2; }};

const fun_tween::Tween<Engine::Vector2>::Ops vector2{
    [](const Engine::Vector2& s, const Engine::Vector2& e, float y) {
      return Engine::Vector2(s.x + (e.x - s.x) * y, s.y + (e.y - s.y) * y);
    },
    [](const Engine::Vector2& a1, const Engine::Vector2& a2) { return Engine::Vector2(a1.x - a2.x, a1.y - a2.y); }};

const fun_tween::Tween<Engine::Vector3>::Ops vector3{
    [](const Engine::Vector3& s, const Engine::Vector3& e, float y) {
      return Engine::Vector3(s.x + (e.x - s.x) * y, s.y + (e.y - s.y) * y, s.z + (e.z - s.z) * y);
    },
    [](const Engine::Vector3& a1, const Engine::Vector3& a2) {
      return Engine::Vector3(a1.x - a2.x, a1.y - a2.y, a1.z - a2.z);
    }};

// Quaternion products depend on order: for unit rotations, the difference multiplied by a2 on its
// right gives a1 back.
const fun_tween::Tween<Engine::Quaternion>::Ops quaternion{
    [](const Engine::Quaternion& s, const Engine::Quaternion& e, float y) {
      return Engine::Quaternion::LerpUnclamped(s, e, y);
    },
    [](const Engine::Quaternion& a1, const Engine::Quaternion& a2) { return a1 * Engine::Quaternion::Inverse(a2); }};

const fun_tween::Tween<Engine::Color>::Ops color{
    [](const Engine::Color& s, const Engine::Color& e, float y) {
      return Engine::Color(s.r + (e.r - s.r) * y, s.g + (e.g - s.g) * y, s.b + (e.b - s.b) * y, s.a + (e.a - s.a) * y);
    },
    [](const Engine::Color& a1, const Engine::Color& a2) {
      return Engine::Color(a1.r - a2.r, a1.g - a2.g, a1.b - a2.b, a1.a - a2.a);
    }};

const fun_tween::Tween<int32_t>::Ops intRounded{
    [](const int32_t& s, const int32_t& e, float y) { return static_cast<int32_t>(std::nearbyint(LerpFloat(s, e, y))); },
    [](const int32_t& a1, const int32_t& a2) { return a1 - a2; }};

// Floor goes down for negatives too: 0 to -5 at 0.5 gives -3, where a bare cast would give -2.
const fun_tween::Tween<int32_t>::Ops intFloored{
    [](const int32_t& s, const int32_t& e, float y) { return static_cast<int32_t>(std::floor(LerpFloat(s, e, y))); },
    [](const int32_t& a1, const int32_t& a2) { return a1 - a2; }};

// Going up from 0 to 5, y = 0.1 already gives 1.
const fun_tween::Tween<int32_t>::Ops intCeiled{
    [](const int32_t& s, const int32_t& e, float y) { return static_cast<int32_t>(std::ceil(LerpFloat(s, e, y))); },
    [](const int32_t& a1, const int32_t& a2) { return a1 - a2; }};

}  // namespace Fablet::engine::Tween::fun_tween::TweenOps
