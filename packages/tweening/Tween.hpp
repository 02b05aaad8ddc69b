#pragma once
#include <functional>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "packages/tweening/Ease.hpp"

namespace Tweening {

class TweenRunner;

// One running animation, advanced by its engine context's TweenRunner in the update phase with the
// scaled frame time, or the unscaled one when it ignores the time scale. The start value is read on
// the first advance; the end is written exactly on the last one, then OnComplete runs once. A tween
// whose target has been set and is destroyed is killed before its next advance, without completing.
// Held by shared_ptr; the runner keeps it alive until it ends. Main thread only.
class Tween {
 public:
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  Tween& SetTarget(Engine::Handle<Engine::Object> target);
  const Engine::Handle<Engine::Object>& target() const { return target_; }
  // Default Ease::OutQuad.
  Tween& SetEase(Ease ease);
  Ease ease() const { return ease_; }
  // Default false: the tween follows the time scale (and stands still at 0).
  Tween& SetIgnoreTimeScale(bool ignore);
  bool ignoreTimeScale() const { return ignoreTimeScale_; }
  // Replaces an earlier callback.
  Tween& OnComplete(std::function<void()> action);
  // Ends the tween at once; with complete, first jumps to the end and runs OnComplete. A tween no
  // longer active ignores it.
  void Kill(bool complete = false);
  // True from creation until it completes or is killed.
  bool IsActive() const { return active_; }
  float duration() const { return duration_; }
  // Seconds advanced so far.
  float elapsed() const { return elapsed_; }

 protected:
  explicit Tween(float duration) : duration_(duration) {}
  // Reads the start value.
  virtual void Startup() = 0;
  // Writes the value at the eased progress p (0 start, 1 end).
  virtual void Apply(float p) = 0;

 private:
  friend class TweenRunner;

  // One frame of the scaled or the unscaled time, as the tween wants: kill for a dead target, else
  // step and maybe complete.
  void Advance(float scaledDt, float unscaledDt);
  void Finish();
  void StartOnce();

  float duration_;
  float elapsed_ = 0;
  Ease ease_ = Ease::OutQuad;
  bool active_ = true;
  bool started_ = false;
  bool hasTarget_ = false;
  bool ignoreTimeScale_ = false;
  Engine::Handle<Engine::Object> target_;
  std::function<void()> onComplete_;
};

}  // namespace Tweening
