#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/SerializedTweenerV2.hpp"
#include "engine/core/Transform.hpp"
#include "engine/maths/Vector2.hpp"
#include "engine/maths/Vector3.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

// Tweens the world x and y between those of _start and _end, read at every application; z is kept. A missing _start or
// _end throws MissingReferenceError when applied.
class PositionBetweenTargetsXY final
    : public SerializedTweenerV2<Engine::Transform, Engine::Vector2, Engine::Handle<Engine::Transform>> {
 public:
  static constexpr std::string_view typeName = "PositionBetweenTargetsXY";

  Engine::Color editorColor() const override { return cPosition; }
  Engine::Vector2 lerp(float percentage) const override;
  Engine::Vector2 add(const Engine::Vector2& a, const Engine::Vector2& b) const override { return a + b; }
  Engine::Vector2 subtract(const Engine::Vector2& a, const Engine::Vector2& b) const override { return a - b; }
  Engine::Vector2 get() const override;
  void set(const Engine::Vector2& value) override;
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
