#pragma once
#include <string_view>

#include "engine/core/Handle.hpp"
#include "engine/maths/Color.hpp"
#include "packages/propertytween/PropertyTween.hpp"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

// Tints its object's UI text and then its UI image from `from` to `to` (both white by default), the
// factor clamped to 0..1; either may be missing. Both are taken when the component is created.
class TweenTextColor : public PropertyTween {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "TweenTextColor";

  Engine::Color from = Engine::Color::white;
  Engine::Color to = Engine::Color::white;

  // Restarts the object's tween (PropertyTween::Begin) from the image's colour, else the text's, else
  // opaque black, to `color`; a duration of 0 or less tints at once and leaves the tween disabled.
  // Null for a null object.
  static TweenTextColor* Begin(Engine::GameObject* go, float duration, Engine::Color color);

  void Awake() override;
  void VisitFields(Engine::FieldVisitor& v) override;

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  friend class PropertyTween;
  Engine::Color start();
  // Looks up the text and the image while missing.
  void TakeTargets();

  Engine::Handle<Engine::Text> text_;
  Engine::Handle<Engine::Image> image_;
};
