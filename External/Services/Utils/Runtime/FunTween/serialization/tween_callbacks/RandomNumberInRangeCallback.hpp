#pragma once
#include <string>
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/tween_callbacks/CallbackBase.hpp"
#include "External/Services/Utils/Runtime/MinMaxInt.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks::detail {

// The random-number callbacks over a text kind T with set_text (instantiated in the .cpp for the
// rich text and the 3D text): writes _template formatted with a random n, min ≤ n < max
// (Engine::Random::Range), as argument 0; nothing when the text is gone; a template that is no format
// text throws FormatException.
template <class T>
class RandomNumberInRangeCallback : public CallbackBase {
 public:
  RandomNumberInRangeCallback() = default;
  RandomNumberInRangeCallback(Engine::Handle<T> text, MinMaxInt range) : _text(std::move(text)), _range(range) {}

  bool shouldInvokeOnReset() const override { return true; }
  void invoke() override;
  bool isValid() const override { return _text.alive(); }
  Engine::Handle<Engine::Object> getTarget() const override { return _text; }
  void VisitFields(Engine::FieldVisitor& v) override;

  Engine::Handle<T> _text;
  std::string _template = "{0}";
  MinMaxInt _range;
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks::detail
