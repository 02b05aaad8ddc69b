#pragma once
#include <functional>
#include <memory>
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/TweenTimelineElement.hpp"

namespace Fablet::engine::Tween::fun_tween {

// A zero-length timeline element that calls its action whenever the timeline passes it, in either
// direction, with the direction of the move.
class TweenCallback final : public TweenTimelineElement {
 public:
  static constexpr std::string_view typeNamespace = "Fablet.engine.Tween.fun_tween", typeName = "TweenCallback";

  struct Event {
    bool playingForwards = false;
    bool operator==(const Event&) const = default;
  };
  using Callback = std::function<void(const Event&)>;

  explicit TweenCallback(Callback callback) : callback_(std::move(callback)) {}

  static std::shared_ptr<TweenCallback> a(Callback callback);
  // Runs action only for events with playingForwards set.
  static std::shared_ptr<TweenCallback> forwards(std::function<void()> action);

  const Callback& callback() const { return callback_; }

  float duration() const override { return 0; }
  // Calls the callback every time, whatever the times, exitTween or isReset say.
  void setRelativeTimePassed(float previousTimePassed, float timePassed, bool playingForwards,
                             bool applyEffectsForRelativeTweens, bool exitTween, bool isReset) override;
  bool asApplyStateAt(IApplyStateAt*& applier) override;

 private:
  Callback callback_;
};

}  // namespace Fablet::engine::Tween::fun_tween
