// Tween managers: 10,000 playing managers, one float tweener each, advanced by one runner pass per
// frame (played in creation order, and shuffled), beside 10,000 tweeny tweens over the same kind of
// floats; and play/resume/stop of an existing manager. Each reports heap allocations per operation
// beside its time. A pass of each side is one call of its own (Tweens::runOn, StepTweeny), so that
// callgrind gives its instructions per call.
#include <benchmark/benchmark.h>
#include <tweeny/tweeny.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "External/Services/Utils/Runtime/FunTween/Eases.hpp"
#include "External/Services/Utils/Runtime/FunTween/TweenManager.hpp"
#include "External/Services/Utils/Runtime/FunTween/TweenManagerRunner.hpp"
#include "External/Services/Utils/Runtime/FunTween/TweenOps.hpp"
#include "External/Services/Utils/Runtime/FunTween/TweenTimeline.hpp"
#include "External/Services/Utils/Runtime/FunTween/Tweener.hpp"
#include "bench/HeapAllocations.hpp"
#include "engine/core/World.hpp"

namespace {

namespace ft = Fablet::engine::Tween::fun_tween;
constexpr int kTweens = 10000;
constexpr float kFrame = 1 / 60.0f;

// The allocations are counted first: SetItemsProcessed allocates.
void Report(benchmark::State& state, int64_t before, int64_t itemsPerIteration) {
  BenchHeap::ReportAllocations(state, before);
  state.SetItemsProcessed(state.iterations() * itemsPerIteration);
}

// The mutator is a plain function, as the engine's are, which the runner calls as such.
std::shared_ptr<ft::TweenManager> FloatManager(float* target, float duration) {
  using Target = float*;
  auto tweener = std::make_shared<ft::Tweener<float, Target>>(
      ft::TweenOps::tween(ft::TweenOps::float_, 0.0f, 1.0f, false, ft::Eases::linear, duration), target,
      +[](const float& value, const Target& t, bool isRelative) { *t = isRelative ? *t + value : value; });
  return ft::TweenManager::New(ft::TweenTimeline::single(tweener), ft::TweenManagerLifetime::unbounded(),
                               ft::TweenTime::OnUpdate, ft::TweenManager::Loop::forever());
}

// One runner pass per iteration over kTweens playing managers, played in creation order or shuffled.
void RunnerPasses(benchmark::State& state, bool shuffled) {
  auto world = Engine::World::Create();
  std::vector<float> values(kTweens);
  std::vector<std::shared_ptr<ft::TweenManager>> managers;
  for (int i = 0; i < kTweens; ++i) managers.push_back(FloatManager(&values[static_cast<size_t>(i)], 1 + i % 7));
  if (shuffled) std::shuffle(managers.begin(), managers.end(), std::mt19937(42));
  for (auto& manager : managers) manager->play(true);
  auto& set = ft::TweenManagerRunner::instance().onUpdate();
  const int64_t before = BenchHeap::allocations;
  for (auto _ : state) {
    set.runOn(kFrame);
    benchmark::DoNotOptimize(values.data());
  }
  Report(state, before, kTweens);
  for (auto& manager : managers) manager->stop();
}

void BM_RunnerPass(benchmark::State& state) { RunnerPasses(state, false); }
BENCHMARK(BM_RunnerPass)->Unit(benchmark::kMicrosecond);

// Played in a shuffled order, so that a pass visits the managers' objects out of memory order, as it
// does in an app that made them at different times.
void BM_RunnerPassShuffled(benchmark::State& state) { RunnerPasses(state, true); }
BENCHMARK(BM_RunnerPassShuffled)->Unit(benchmark::kMicrosecond);

// One step of every tween, restarting those at their end, as our managers loop forever.
[[gnu::noinline]] void StepTweeny(std::vector<tweeny::tween<float>>& tweens, std::vector<float>& values) {
  for (size_t i = 0; i < tweens.size(); ++i) {
    auto& tween = tweens[i];
    if (tween.progress() >= 1) tween.seek(0.0f);
    values[i] = tween.step(static_cast<int32_t>(kFrame * 1000));
  }
}

void BM_TweenyStep(benchmark::State& state) {
  std::vector<float> values(kTweens);
  std::vector<tweeny::tween<float>> tweens;
  for (int i = 0; i < kTweens; ++i)
    tweens.push_back(tweeny::from(0.0f).to(1.0f).during(1000 * (1 + i % 7)).via(tweeny::easing::linear));
  const int64_t before = BenchHeap::allocations;
  for (auto _ : state) {
    StepTweeny(tweens, values);
    benchmark::DoNotOptimize(values.data());
  }
  Report(state, before, kTweens);
}
BENCHMARK(BM_TweenyStep)->Unit(benchmark::kMicrosecond);

void BM_PlayStopResume(benchmark::State& state) {
  auto world = Engine::World::Create();
  float value = 0;
  auto manager = FloatManager(&value, 1);
  manager->play(true);
  manager->stop();
  const int64_t before = BenchHeap::allocations;
  for (auto _ : state) {
    manager->play(true);
    manager->stop();
    manager->resume();
    manager->stop();
  }
  Report(state, before, 1);
}
BENCHMARK(BM_PlayStopResume);

}  // namespace
