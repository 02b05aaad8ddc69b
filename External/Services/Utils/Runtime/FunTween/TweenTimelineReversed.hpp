#pragma once
#include <memory>
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/TweenTimelineElement.hpp"

namespace Fablet::engine::Tween::fun_tween {

// A mirror of another timeline: its time t is the wrapped timeline's duration − t, and its moves go the
// other way. The wrapped duration is read at each call.
class TweenTimelineReversed final : public ITweenTimeline {
 public:
  static constexpr std::string_view typeNamespace = "Fablet.engine.Tween.fun_tween",
                                    typeName = "TweenTimelineReversed";

  explicit TweenTimelineReversed(std::shared_ptr<ITweenTimeline> original) : original_(std::move(original)) {}

  const std::shared_ptr<ITweenTimeline>& original() const { return original_; }

  float duration() const override { return original_->duration(); }
  void setRelativeTimePassed(float previousTimePassed, float timePassed, bool playingForwards,
                             bool applyEffectsForRelativeTweens, bool exitTween, bool isReset) override;
  bool asApplyStateAt(IApplyStateAt*& applier) override;
  void applyStateAt(float time) override;
  float timePassed() const override;
  void set_timePassed(float value) override { setTimePassed(value, true); }
  void setTimePassed(float timePassed, bool applyEffectsForRelativeTweens) override;

 private:
  std::shared_ptr<ITweenTimeline> original_;
};

}  // namespace Fablet::engine::Tween::fun_tween
