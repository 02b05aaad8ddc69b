/*
 * Hooks a runner into the update phase when it is constructed; from then on each frame advances
 * the held tweens and afterwards drops the inactive ones.
 */
#include "packages/tweening/TweenRunner.hpp"

#include <algorithm>

#include "engine/context/PerEngine.hpp"
#include "engine/core/FramePoint.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"
#include "packages/tweening/Tween.hpp"

namespace Tweening {

namespace {
Engine::PerEngine<TweenRunner> current;
}  // namespace

TweenRunner& TweenRunner::Current() { return current.Get(); }

TweenRunner::TweenRunner() {
  // The callback keeps a bare this, so the runner must stay at its address while the frame point
  // can fire.
  Engine::World::current().AddFramePoint(Engine::FramePoint::Update, [this] { Run(); });
}

void TweenRunner::Add(std::shared_ptr<Tween> tween) { tweens_.push_back(std::move(tween)); }

int32_t TweenRunner::activeCount() const {
  return static_cast<int32_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t->IsActive(); }));
}

void TweenRunner::Run() {
  const float dt = Engine::Time::deltaTime();
  const float unscaledDt = Engine::Time::unscaledDeltaTime();
  // Fixed before the walk: with 3 tweens held, a fourth added by a callback waits for the next
  // frame.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    std::shared_ptr<Tween> tween = tweens_[i];  // a callback may add tweens and move the storage
    tween->Advance(dt, unscaledDt);
  }
  std::erase_if(tweens_, [](const auto& t) { return !t->IsActive(); });
}

}  // namespace Tweening
