/*
 * Writes a freshly drawn number into a text object each time the callback fires, through one
 * template shared by two kinds of text.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/tween_callbacks/RandomNumberInRangeCallback.hpp"

#include "engine/random/Random.hpp"
#include "engine/render/Text3D.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "support/Format.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks::detail {

template <class T>
void RandomNumberInRangeCallback<T>::invoke() {
  if (!_text.alive()) return;
  // With a range of 1 to 4 and the template "Score {0}", the text becomes "Score 1", "Score 2" or
  // "Score 3".
  _text->set_text(Support::Format(_template, Engine::Random::Range(_range.min, _range.max)));
}

template <class T>
void RandomNumberInRangeCallback<T>::VisitFields(Engine::FieldVisitor& v) {
  CallbackBase::VisitFields(v);
  v("_text", _text);
  v("_template", _template);
  v("_range", _range);
}

// The method bodies above are visible only in this file, so a further text kind needs its own line
// here to link.
template class RandomNumberInRangeCallback<Engine::RichTextLabel>;
template class RandomNumberInRangeCallback<Engine::Text3D>;

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks::detail
