#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/SerializedTweenerUnit.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

// Marks its rect for a layout rebuild on every move over it, resets included, whatever the time.
class UpdateLayout final : public SerializedTweenerUnit<Engine::RectTransform> {
 public:
  static constexpr std::string_view typeName = "UpdateLayout";

  // Throws MissingReferenceError on a missing rect.
  void applyStateAt(float time) override;
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
