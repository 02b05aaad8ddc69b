/*
 * Gives a stored tweener its 3-vector arithmetic: interpolation between the stored start and end,
 * plus sum and difference. It never touches the target object, so a concrete tweener still has to
 * say how its value is read and written.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/SerializedTweenerV2.hpp"
#include "engine/maths/Vector3.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

// The value kind of stored tweeners of 3-vectors, per component; no clamp.
template <class T>
class SerializedTweenerVector3 : public SerializedTweenerV2<T, Engine::Vector3> {
 public:
  static constexpr std::string_view typeName = "SerializedTweenerVector3";

  // A percentage below 0 runs past the start: from (0, 0, 0) to (2, 4, 6), -0.5 gives (-1, -2,
  // -3).
  Engine::Vector3 lerp(float percentage) const override {
    return Engine::Vector3::LerpUnclamped(this->_start, this->_end, percentage);
  }
  Engine::Vector3 add(const Engine::Vector3& a, const Engine::Vector3& b) const override { return a + b; }
  Engine::Vector3 subtract(const Engine::Vector3& a, const Engine::Vector3& b) const override { return a - b; }
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
