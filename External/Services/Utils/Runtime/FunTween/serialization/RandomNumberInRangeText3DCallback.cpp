/*
 * Fills a 3D text with a newly drawn number on each invocation; invoke and isValid test the same
 * handle, so a callback whose text is gone is both invalid and harmless to run.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/RandomNumberInRangeText3DCallback.hpp"

#include "engine/random/Random.hpp"
#include "support/Format.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks {

RandomNumberInRangeText3DCallback::RandomNumberInRangeText3DCallback(Engine::Handle<Engine::Text3D> text, MinMaxInt range) : _text(std::move(text)), _range(range) {}

void RandomNumberInRangeText3DCallback::invoke() {
  if (!_text.alive()) return;
  // The upper bound is left out: a range of 1 to 4 gives 1, 2 or 3.
  _text->set_text(Support::Format(_template, Engine::Random::Range(_range.min, _range.max)));
}
bool RandomNumberInRangeText3DCallback::isValid() const { return _text.alive(); }
Engine::Handle<Engine::Object> RandomNumberInRangeText3DCallback::getTarget() const { return _text; }

void RandomNumberInRangeText3DCallback::VisitFields(Engine::FieldVisitor& v) {
  CallbackBase::VisitFields(v);
  v("_text", _text);
  v("_template", _template);
  v("_range", _range);
}

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks
