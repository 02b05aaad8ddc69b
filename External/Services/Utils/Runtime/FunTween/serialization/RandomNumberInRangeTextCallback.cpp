/*
 * Does for a RichTextLabel what RandomNumberInRangeText3DCallback does for a 3D text: draws a
 * number, puts it through the template and replaces the label's text.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/RandomNumberInRangeTextCallback.hpp"

#include "engine/random/Random.hpp"
#include "support/Format.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks {

RandomNumberInRangeTextCallback::RandomNumberInRangeTextCallback(Engine::Handle<Engine::RichTextLabel> text, MinMaxInt range) : _text(std::move(text)), _range(range) {}

void RandomNumberInRangeTextCallback::invoke() {
  if (!_text.alive()) return;
  // With the template "Score {0}" and a range of 1 to 4, a draw of 3 writes "Score 3"; 4 is never
  // drawn.
  _text->set_text(Support::Format(_template, Engine::Random::Range(_range.min, _range.max)));
}
bool RandomNumberInRangeTextCallback::isValid() const { return _text.alive(); }
Engine::Handle<Engine::Object> RandomNumberInRangeTextCallback::getTarget() const { return _text; }

void RandomNumberInRangeTextCallback::VisitFields(Engine::FieldVisitor& v) {
  CallbackBase::VisitFields(v);
  v("_text", _text);
  v("_template", _template);
  v("_range", _range);
}

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks
