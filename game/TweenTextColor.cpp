/*
 * Fades a UI text and a UI image together with one blended colour. Each use first fills whichever
 * handle is empty, so a component added after Awake still joins in.
 */
#include "game/TweenTextColor.hpp"

#include "engine/data/FieldVisitor.hpp"
#include "engine/data/MathsFields.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

TweenTextColor* TweenTextColor::Begin(Engine::GameObject* go, float duration, Engine::Color color) {
  return BeginToward<TweenTextColor>(go, duration, color);
}

void TweenTextColor::Awake() { TakeTargets(); }

void TweenTextColor::TakeTargets() {
  if (!text_) text_ = GetComponent<Engine::Text>();
  if (!image_) image_ = GetComponent<Engine::Image>();
}

Engine::Color TweenTextColor::start() {
  TakeTargets();
  // The image decides the starting colour: with a red image and white text, both start from red.
  if (image_) return image_->color();
  if (text_) return text_->color();
  return Engine::Color::black;
}

void TweenTextColor::OnUpdate(float factor, bool /*isFinished*/) {
  TakeTargets();
  // Blended once so that text and image show the same colour.
  Engine::Color color = Engine::Color::Lerp(from, to, factor);
  if (text_) text_->set_color(color);
  if (image_) image_->set_color(color);
}

void TweenTextColor::VisitFields(Engine::FieldVisitor& v) {
  PropertyTween::VisitFields(v);
  v("from", from);
  v("to", to);
}
