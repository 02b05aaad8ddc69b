#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "External/Services/Utils/Runtime/FunTween/serialization/SerializedTweenTimelineElement.hpp"
#include "support/EnumTraits.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

// The base of the component-based stored tweeners.
class SerializedTweenerBase : public sequences::SerializedTweenTimelineElement {
 public:
  static constexpr std::string_view typeNamespace = "Fablet.engine.Tween.fun_tween.serialization.tweeners",
                                    typeName = "SerializedTweenerBase";

  // Absolute: from start to end. Relative: adds the change to the target. RelativeFromCreation: from
  // the target's value when the elements are made, plus start, to it plus end.
  enum class Mode : int32_t { Absolute = 0, Relative = 1, RelativeFromCreation = 2 };
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners

template <>
struct Support::EnumTraits<Fablet::engine::Tween::fun_tween::serialization::tweeners::SerializedTweenerBase::Mode> {
  using E = Fablet::engine::Tween::fun_tween::serialization::tweeners::SerializedTweenerBase::Mode;
  static constexpr std::string_view fullName =
      "Fablet.engine.Tween.fun_tween.serialization.tweeners.SerializedTweenerBase+Mode";
  static constexpr std::array<std::pair<E, std::string_view>, 3> members{
      {{E::Absolute, "Absolute"}, {E::Relative, "Relative"}, {E::RelativeFromCreation, "RelativeFromCreation"}}};
};
