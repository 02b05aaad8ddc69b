#pragma once
#include <functional>
#include <string_view>

#include "engine/core/Handle.hpp"
#include "packages/propertytween/PropertyTween.hpp"

namespace Engine {
class Material;
}

// Drives the float "_Alpha" of its renderer's own material from `from` to `to`; the factor is not
// clamped. Started from code, it removes itself when it ends. Without a renderer it does nothing.
class TweenSpriteFill : public PropertyTween {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "TweenSpriteFill";
  static constexpr std::string_view kProperty = "_Alpha";

  float from = 0;
  float to = 0;

  // Restarts the object's tween (PropertyTween::Begin) with the values; at its end it runs `finished`
  // (may be empty) and removes itself. A duration of 0 or less applies `to` at once and leaves the
  // tween disabled, without `finished`. Null for a null object.
  static TweenSpriteFill* Begin(Engine::GameObject* go, float duration, float from, float to,
                                std::function<void()> finished);

  void VisitFields(Engine::FieldVisitor& v) override;

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  // The renderer's own material instance, looked up while missing; null without a renderer.
  Engine::Material* Target();

  Engine::Handle<Engine::Material> target_;
};
