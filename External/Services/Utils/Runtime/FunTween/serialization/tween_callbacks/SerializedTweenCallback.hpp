#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "External/Services/Utils/Runtime/FunTween/TweenCallback.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/SerializedTweenTimelineElement.hpp"
#include "support/EnumTraits.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks {

// A zero-length element component of the component-based format whose callback (made on first use
// and cached until invalidate) fires on every pass the timeline gives it, resets included.
class SerializedTweenCallback : public sequences::SerializedTweenTimelineElement {
 public:
  static constexpr std::string_view typeNamespace = "Fablet.engine.Tween.fun_tween.serialization.tween_callbacks",
                                    typeName = "SerializedTweenCallback";

  // Not the order of CallbackBase::InvokeOn.
  enum class InvokeOn : uint8_t { Both = 0, Forward = 1, Backward = 2 };

  const std::shared_ptr<TweenCallback>& callback();
  float duration() override { return 0; }
  std::vector<std::shared_ptr<TweenTimelineElement>> elements() override { return {callback()}; }
  void invalidate() override { _callback.reset(); }
  // Both → true, Forward → playingForwards, Backward → not; an undefined value throws
  // "Unknown value for InvokeOn: {value}".
  static bool shouldInvoke(InvokeOn on, bool playingForwards);

 protected:
  virtual std::shared_ptr<TweenCallback> createCallback() = 0;

 private:
  std::shared_ptr<TweenCallback> _callback;
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks

template <>
struct Support::EnumTraits<
    Fablet::engine::Tween::fun_tween::serialization::tween_callbacks::SerializedTweenCallback::InvokeOn> {
  using E = Fablet::engine::Tween::fun_tween::serialization::tween_callbacks::SerializedTweenCallback::InvokeOn;
  static constexpr std::string_view fullName =
      "Fablet.engine.Tween.fun_tween.serialization.tween_callbacks.SerializedTweenCallback+InvokeOn";
  static constexpr std::array<std::pair<E, std::string_view>, 3> members{
      {{E::Both, "Both"}, {E::Forward, "Forward"}, {E::Backward, "Backward"}}};
};
