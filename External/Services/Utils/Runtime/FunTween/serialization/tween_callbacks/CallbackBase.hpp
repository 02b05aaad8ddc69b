#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "External/Services/Utils/Runtime/FunTween/TweenTimelineElement.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/ISerializedTweenTimelineCallback.hpp"
#include "engine/data/FieldTraits.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "support/EnumTraits.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks {

// A zero-length stored action that is its own runtime timeline element: it fires when the timeline
// passes its time in the chosen direction (the timeline's crossing rule decides when), resets
// included unless shouldInvokeOnReset says otherwise. It has no state to apply at a time. Main thread
// only.
class CallbackBase : public manager::ISerializedTweenTimelineCallback,
                     public TweenTimelineElement,
                     public std::enable_shared_from_this<CallbackBase> {
 public:
  static constexpr std::string_view typeNamespace = "Fablet.engine.Tween.fun_tween.serialization.tween_callbacks",
                                    typeName = "CallbackBase";

  enum class InvokeOn : uint8_t { Forward = 0, Backward = 1, Both = 2 };

  // The callback itself (it must be held by a shared_ptr).
  std::shared_ptr<TweenTimelineElement> toTimelineElement() override;
  void trySetDuration(float) override {}
  Engine::Color editorColor() const override { return Engine::Color(1, 1, 1, 1); }
  float duration() const override { return 0; }
  // Invokes by _invokeOn and the direction; the times are not used.
  void setRelativeTimePassed(float previousTimePassed, float timePassed, bool playingForwards,
                             bool applyEffectsForRelativeTweens, bool exitTween, bool isReset) override;
  bool asApplyStateAt(IApplyStateAt*& applyStateAt) override {
    applyStateAt = nullptr;
    return false;
  }
  virtual bool shouldInvokeOnReset() const = 0;
  virtual void invoke() = 0;

  void VisitFields(Engine::FieldVisitor& v) override { v("_invokeOn", _invokeOn); }

  InvokeOn _invokeOn = InvokeOn::Forward;
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks

template <>
struct Support::EnumTraits<Fablet::engine::Tween::fun_tween::serialization::tween_callbacks::CallbackBase::InvokeOn> {
  using E = Fablet::engine::Tween::fun_tween::serialization::tween_callbacks::CallbackBase::InvokeOn;
  static constexpr std::string_view fullName =
      "Fablet.engine.Tween.fun_tween.serialization.tween_callbacks.CallbackBase+InvokeOn";
  static constexpr std::array<std::pair<E, std::string_view>, 3> members{
      {{E::Forward, "Forward"}, {E::Backward, "Backward"}, {E::Both, "Both"}}};
};
