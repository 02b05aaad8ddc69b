#pragma once
#include <memory>
#include <vector>

namespace Tweening {

class Tween;

// Advances the tweens of the current engine context once per frame, in the update phase, in the
// order they were made. A tween made during the walk (an OnComplete starting the next) first moves
// in the next frame. Made on first use in a context; main thread only.
class TweenRunner {
 public:
  static TweenRunner& Current();
  TweenRunner();

  void Add(std::shared_ptr<Tween> tween);
  // Active tweens, for tests and diagnostics.
  int32_t activeCount() const;

 private:
  void Run();

  std::vector<std::shared_ptr<Tween>> tweens_;
};

}  // namespace Tweening
