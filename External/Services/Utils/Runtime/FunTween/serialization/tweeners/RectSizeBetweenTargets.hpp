#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/SerializedTweenerV2.hpp"
#include "engine/maths/Vector2.hpp"
#include "engine/maths/Vector3.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

// Tweens the rect size between the rect sizes of _start and _end, read at every application; writes the width, then the
// height, keeping the anchors. A missing _start or _end throws MissingReferenceError when applied.
class RectSizeBetweenTargets final
    : public SerializedTweenerV2<Engine::RectTransform, Engine::Vector2, Engine::Handle<Engine::RectTransform>> {
 public:
  static constexpr std::string_view typeName = "RectSizeBetweenTargets";

  Engine::Vector2 lerp(float percentage) const override;
  Engine::Vector2 add(const Engine::Vector2& a, const Engine::Vector2& b) const override { return a + b; }
  Engine::Vector2 subtract(const Engine::Vector2& a, const Engine::Vector2& b) const override { return a - b; }
  Engine::Vector2 get() const override;
  void set(const Engine::Vector2& value) override;
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
