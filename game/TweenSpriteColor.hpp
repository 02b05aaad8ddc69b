#pragma once
#include <string_view>

#include "engine/core/Handle.hpp"
#include "engine/maths/Color.hpp"
#include "packages/propertytween/PropertyTween.hpp"

namespace Engine {
class SpriteRenderer;
}

// Tints its object's sprite view from `from` to `to` (both white by default), the factor clamped to
// 0..1. The sprite view is taken when the component is created; without one it does nothing.
class TweenSpriteColor : public PropertyTween {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "TweenSpriteColor";

  Engine::Color from = Engine::Color::white;
  Engine::Color to = Engine::Color::white;

  // Restarts the object's tween (PropertyTween::Begin) from the sprite view's colour (opaque black
  // without one) to `color`; a duration of 0 or less tints it at once and leaves the tween disabled.
  // Null for a null object.
  static TweenSpriteColor* Begin(Engine::GameObject* go, float duration, Engine::Color color);

  void Awake() override;
  void VisitFields(Engine::FieldVisitor& v) override;

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  friend class PropertyTween;
  Engine::Color start();
  // The object's sprite view, looked up while missing; null without one.
  Engine::SpriteRenderer* Target();

  Engine::Handle<Engine::SpriteRenderer> target_;
};
