#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/manager/FunTweenManagerV2.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/SerializedTweenerV2Base.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

// Places another player's built timeline inside this timeline, driving it directly (the other
// player's own manager is not involved): at _timeScale times its speed, or stretched to _duration
// with _customDuration, optionally back to front. A speed of 0 or a custom duration of 0 lasts 0 s
// and maps times ≥ 0 to the nested end (the start when reversed).
class NestedTweenManager final : public SerializedTweenerV2Base<manager::FunTweenManagerV2> {
 public:
  static constexpr std::string_view typeName = "NestedTweenManager";

  // _duration with _customDuration; else 1 for a destroyed target; else the nested duration ÷ _timeScale.
  float duration() const override;
  bool hasDuration() const { return _customDuration; }
  // Stored only with _customDuration.
  void trySetDuration(float duration) override;
  Engine::Color editorColor() const override { return cNested; }
  // The nested timeline's time for a time of this element; unchanged for a destroyed target.
  float convertTime(float elementTime) const;
  // Moves the nested timeline to the converted time, with effects for relative tweens.
  void applyStateAt(float time) override;
  // Passes the move on with converted times, the direction flipped when reversed.
  void setRelativeTimePassed(float previousTimePassed, float timePassed, bool playingForwards,
                             bool applyEffectsForRelativeTweens, bool exitTween, bool isReset) override;

  void VisitFields(Engine::FieldVisitor& v) override;

  bool _customDuration = false;
  bool _reversed = false;
  float _duration = 1;
  float _timeScale = 1;
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
