#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/CallbackBase.hpp"
#include "engine/render/Text3D.hpp"
#include "External/Services/Utils/Runtime/MinMaxInt.hpp"
#include <string>

namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks {

// Writes _template formatted with a random n, min ≤ n < max (Engine::Random::Range), into a text; nothing when the text is gone; a template that is no format text throws FormatException.
class RandomNumberInRangeText3DCallback final : public CallbackBase {
 public:
  static constexpr std::string_view typeName = "RandomNumberInRangeText3DCallback";

  RandomNumberInRangeText3DCallback() = default;
  RandomNumberInRangeText3DCallback(Engine::Handle<Engine::Text3D> text, MinMaxInt range);
  bool shouldInvokeOnReset() const override { return true; }
  void invoke() override;
  bool isValid() const override;
  Engine::Handle<Engine::Object> getTarget() const override;
  void VisitFields(Engine::FieldVisitor& v) override;

  Engine::Handle<Engine::Text3D> _text;
  std::string _template = "{0}";
  MinMaxInt _range;
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks
