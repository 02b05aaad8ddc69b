/*
 * Gives a list of UI images the same blended colour on each update.
 */
#include "game/TweenUIArrayColor.hpp"

#include "engine/data/FieldVisitor.hpp"
#include "engine/data/MathsFields.hpp"
#include "engine/ui/Image.hpp"

void TweenUIArrayColor::OnUpdate(float factor, bool /*isFinished*/) {
  Engine::Color color = Engine::Color::Lerp(from, to, factor);
  // Empty slots and destroyed images are skipped, so the list may have gaps.
  for (const Engine::Handle<Engine::Image>& image : mImage)
    if (image) image->set_color(color);
}

void TweenUIArrayColor::VisitFields(Engine::FieldVisitor& v) {
  PropertyTween::VisitFields(v);
  v("from", from);
  v("to", to);
  v("mImage", mImage);
}
