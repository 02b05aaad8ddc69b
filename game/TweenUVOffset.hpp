#pragma once
#include <string_view>

#include "engine/core/Handle.hpp"
#include "packages/propertytween/PropertyTween.hpp"

namespace Engine {
class Material;
}

// Scrolls the main texture of its renderer's shared material along x from `from` to `to` (1 by
// default), the factor clamped to 0..1; y is kept. Every object that draws with that material
// scrolls with it. The material is taken when the component is created; without one it does nothing.
class TweenUVOffset : public PropertyTween {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "TweenUVOffset";

  float from = 0;
  float to = 1;

  // Restarts the object's tween (PropertyTween::Begin) from `start` to `target` (the target first); a
  // duration of 0 or less scrolls at once and leaves the tween disabled. Null for a null object.
  static TweenUVOffset* Begin(Engine::GameObject* go, float duration, float target, float start);

  void Awake() override;
  void VisitFields(Engine::FieldVisitor& v) override;

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  // The renderer's shared material, looked up while missing; null without one.
  Engine::Material* Target();

  Engine::Handle<Engine::Material> target_;
};
