/*
 * Gives a stored tweener its 2-vector arithmetic: interpolation between the stored start and end,
 * plus sum and difference. It never touches the target object, so a concrete tweener still has to
 * say how its value is read and written.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/SerializedTweenerV2.hpp"
#include "engine/maths/Vector2.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

// The value kind of stored tweeners of 2-vectors, per component; no clamp.
template <class T>
class SerializedTweenerVector2 : public SerializedTweenerV2<T, Engine::Vector2> {
 public:
  static constexpr std::string_view typeName = "SerializedTweenerVector2";

  // A percentage outside 0 to 1 extrapolates: from (0, 0) to (10, 20), 1.5 gives (15, 30).
  Engine::Vector2 lerp(float percentage) const override {
    return Engine::Vector2::LerpUnclamped(this->_start, this->_end, percentage);
  }
  Engine::Vector2 add(const Engine::Vector2& a, const Engine::Vector2& b) const override { return a + b; }
  Engine::Vector2 subtract(const Engine::Vector2& a, const Engine::Vector2& b) const override { return a - b; }
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
