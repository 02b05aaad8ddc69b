#pragma once
#include <cstdint>
#include <memory>

#include "External/Services/Utils/Runtime/FunTween/Ease.hpp"
#include "External/Services/Utils/Runtime/FunTween/Tween.hpp"
#include "engine/maths/Color.hpp"
#include "engine/maths/Quaternion.hpp"
#include "engine/maths/Vector2.hpp"
#include "engine/maths/Vector3.hpp"

// The shared, immutable interpolation and difference functions per value type, and tween makers.
namespace Fablet::engine::Tween::fun_tween::TweenOps {

// Arithmetic that fromNumeric builds ops from.
template <class A>
class Numeric {
 public:
  virtual ~Numeric() = default;
  virtual A add(const A& a1, const A& a2) const = 0;
  virtual A subtract(const A& a1, const A& a2) const = 0;
  virtual A multiply(const A& a1, float y) const = 0;
};

extern const fun_tween::Tween<float>::Ops float_;
extern const fun_tween::Tween<Engine::Vector2>::Ops vector2;
extern const fun_tween::Tween<Engine::Vector3>::Ops vector3;
// Unclamped normalized linear interpolation; diff is a1 · inverse(a2).
extern const fun_tween::Tween<Engine::Quaternion>::Ops quaternion;
extern const fun_tween::Tween<Engine::Color>::Ops color;
// The float lerp of the two ints rounded to the nearest integer, halves to even.
extern const fun_tween::Tween<int32_t>::Ops intRounded;
extern const fun_tween::Tween<int32_t>::Ops intFloored;
extern const fun_tween::Tween<int32_t>::Ops intCeiled;

template <class A>
std::shared_ptr<const fun_tween::Tween<A>> tween(const typename fun_tween::Tween<A>::Ops& ops, A start, A end,
                                                 bool isRelative, Ease ease, float duration) {
  return std::make_shared<const fun_tween::Tween<A>>(std::move(start), std::move(end), isRelative, std::move(ease), ops,
                                                     duration);
}

// lerp(s, e, y) = add(s, multiply(subtract(e, s), y)); diff = subtract.
template <class A>
typename fun_tween::Tween<A>::Ops fromNumeric(std::shared_ptr<const Numeric<A>> n) {
  return {[n](const A& s, const A& e, float y) { return n->add(s, n->multiply(n->subtract(e, s), y)); },
          [n](const A& a1, const A& a2) { return n->subtract(a1, a2); }};
}

}  // namespace Fablet::engine::Tween::fun_tween::TweenOps
