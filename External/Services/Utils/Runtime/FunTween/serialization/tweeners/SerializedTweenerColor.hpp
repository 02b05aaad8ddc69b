/*
 * Supplies the colour arithmetic that SerializedTweenerV2 leaves open, so a derived class still
 * has to provide get and set for its target's property.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/SerializedTweenerV2.hpp"
#include "engine/maths/Color.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

// The value kind of stored tweeners of colours, per channel; no clamp.
template <class T>
class SerializedTweenerColor : public SerializedTweenerV2<T, Engine::Color> {
 public:
  static constexpr std::string_view typeName = "SerializedTweenerColor";

  // An ease that overshoots extrapolates: a channel going from 0.2 to 0.6 gives 0.8 at a
  // percentage of 1.5.
  Engine::Color lerp(float percentage) const override {
    return Engine::Color::LerpUnclamped(this->_start, this->_end, percentage);
  }
  Engine::Color add(const Engine::Color& a, const Engine::Color& b) const override { return a + b; }
  Engine::Color subtract(const Engine::Color& a, const Engine::Color& b) const override { return a - b; }
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
