#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/SerializedTweenerFloat.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

// Tweens both anchors' y together; reads the lower, writes the lower, then the upper.
class RectLayoutSimpleAnchorsY final : public SerializedTweenerFloat<Engine::RectTransform> {
 public:
  static constexpr std::string_view typeName = "RectLayoutSimpleAnchorsY";

  Engine::Color editorColor() const override { return this->cAnchors; }
  float get() const override;
  void set(const float& value) override;
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
