#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/SerializedTweenerV2.hpp"
#include "engine/core/Transform.hpp"
#include "engine/maths/Vector2.hpp"
#include "engine/maths/Vector3.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

// Tweens the world position between the world positions of _start and _end, read at every application; with _ignoreZ
// the target keeps its world z. A missing _start or _end throws MissingReferenceError when applied.
class PositionBetweenTargets final
    : public SerializedTweenerV2<Engine::Transform, Engine::Vector3, Engine::Handle<Engine::Transform>> {
 public:
  static constexpr std::string_view typeName = "PositionBetweenTargets";

  bool _ignoreZ = false;

  Engine::Color editorColor() const override { return cPosition; }
  Engine::Vector3 lerp(float percentage) const override;
  Engine::Vector3 add(const Engine::Vector3& a, const Engine::Vector3& b) const override { return a + b; }
  Engine::Vector3 subtract(const Engine::Vector3& a, const Engine::Vector3& b) const override { return a - b; }
  Engine::Vector3 get() const override;
  void set(const Engine::Vector3& value) override;
  void VisitFields(Engine::FieldVisitor& v) override;
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
