#pragma once
#include <string_view>

#include "engine/core/Handle.hpp"
#include "packages/propertytween/PropertyTween.hpp"

namespace Engine {
class Image;
}

// Fills its object's UI image from `from` to `to` (1 by default), the factor clamped to 0..1. The
// image is taken when the component is created; without one it does nothing.
class TweenFillAmount : public PropertyTween {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "TweenFillAmount";

  float from = 0;
  float to = 1;

  // Restart the object's tween (PropertyTween::Begin) from the image's fill (0 without an image) to
  // `to`, after the delay when given; a duration of 0 or less fills at once and leaves the tween
  // disabled. Null for a null object.
  static TweenFillAmount* Begin(Engine::GameObject* go, float duration, float to);
  static TweenFillAmount* Begin(Engine::GameObject* go, float duration, float to, float delay);
  // The same between the given values; even a duration of 0 or less waits for the next update.
  static TweenFillAmount* Begin(Engine::GameObject* go, float duration, float from, float to, float delay);

  void Awake() override;
  void VisitFields(Engine::FieldVisitor& v) override;

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  friend class PropertyTween;
  float start();
  // The object's UI image, looked up while missing; null without one.
  Engine::Image* Target();

  Engine::Handle<Engine::Image> target_;
};
