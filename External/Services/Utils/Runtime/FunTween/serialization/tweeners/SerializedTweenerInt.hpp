#pragma once
#include <cstdint>
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/SerializedTweenerV2.hpp"
#include "support/Math.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

// The value kind of stored tweeners of 32-bit ints: the float interpolation truncated toward zero; no clamp.
template <class T>
class SerializedTweenerInt : public SerializedTweenerV2<T, int32_t> {
 public:
  static constexpr std::string_view typeName = "SerializedTweenerInt";

  int32_t lerp(float percentage) const override {
    return Support::Math::TruncToInt32(static_cast<float>(this->_start) +
                                       (static_cast<float>(this->_end) - static_cast<float>(this->_start)) *
                                           percentage);
  }
  int32_t add(const int32_t& a, const int32_t& b) const override { return a + b; }
  int32_t subtract(const int32_t& a, const int32_t& b) const override { return a - b; }
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
