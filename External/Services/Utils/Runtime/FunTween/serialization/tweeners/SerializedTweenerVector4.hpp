/*
 * Gives a stored tweener its 4-vector arithmetic: interpolation between the stored start and end,
 * plus sum and difference. It never touches the target object, so a concrete tweener still has to
 * say how its value is read and written.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/SerializedTweenerV2.hpp"
#include "engine/maths/Vector4.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

// The value kind of stored tweeners of 4-vectors, per component; no clamp.
template <class T>
class SerializedTweenerVector4 : public SerializedTweenerV2<T, Engine::Vector4> {
 public:
  static constexpr std::string_view typeName = "SerializedTweenerVector4";

  // Overshoot is kept: from (0, 0, 0, 0) to (1, 2, 3, 4), 2 gives (2, 4, 6, 8).
  Engine::Vector4 lerp(float percentage) const override {
    return Engine::Vector4::LerpUnclamped(this->_start, this->_end, percentage);
  }
  Engine::Vector4 add(const Engine::Vector4& a, const Engine::Vector4& b) const override { return a + b; }
  Engine::Vector4 subtract(const Engine::Vector4& a, const Engine::Vector4& b) const override { return a - b; }
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
