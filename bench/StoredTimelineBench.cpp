// Stored timelines: one built timeline of 1,000 stored position tweeners (each its own runtime element,
// shaped by a cached stored ease) moved by one frame step, and a full sweep to the end and back. Each
// reports heap allocations per operation beside its time; playback should allocate nothing.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "External/Services/Utils/Runtime/FunTween/TweenTimeLineExts.hpp"
#include "External/Services/Utils/Runtime/FunTween/TweenTimeline.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/manager/SerializedTweenTimelineV2.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/LocalPositionX.hpp"
#include "bench/HeapAllocations.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"

namespace {

namespace ft = Fablet::engine::Tween::fun_tween;
using ft::serialization::manager::SerializedTweenTimelineV2;
constexpr int kTweeners = 1000;

// Needs a live World, since it creates a game object for each tweener. The caller owns the stored
// timeline and keeps it beside the built one for the whole run.
std::shared_ptr<ft::TweenTimeline> Build(SerializedTweenTimelineV2& stored) {
  std::vector<SerializedTweenTimelineV2::Element> elements;
  for (int i = 0; i < kTweeners; ++i) {
    auto tweener = std::make_shared<ft::serialization::tweeners::LocalPositionX>();
    tweener->set_target(Engine::GameObject::Create("Star")->transform());
    tweener->set_end(2);
    tweener->set_ease(
        ft::serialization::eases::SerializedEaseV2(ft::serialization::eases::SimpleSerializedEase::QuadOut));
    // The first argument cycles through 0, 0.1 and so on to 0.9: tweener 23 gets 0.3, and 100
    // tweeners share each value.
    elements.emplace_back(static_cast<float>(i % 10) * 0.1f, 0, tweener);
  }
  stored.set_elements(std::move(elements));
  return stored.timeline(nullptr);
}

void BM_StoredTimelineStep(benchmark::State& state) {
  auto world = Engine::World::Create();
  SerializedTweenTimelineV2 stored;
  auto timeline = Build(stored);
  // Read once before the loop, so that the timed step holds only the move itself.
  const float length = timeline->duration();
  float t = 0;
  const int64_t before = BenchHeap::allocations;
  for (auto _ : state) {
    t += 1 / 60.0f;
    // A time equal to the length is still played. Past it, the next move goes back to 0, so an
    // occasional iteration rewinds the whole timeline instead of advancing it by a frame.
    if (t > length) t = 0;
    timeline->set_timePassed(t);
  }
  // Reported before SetItemsProcessed, which allocates and would otherwise be counted with the
  // playback.
  BenchHeap::ReportAllocations(state, before);
  state.SetItemsProcessed(state.iterations() * kTweeners);
}
BENCHMARK(BM_StoredTimelineStep)->Unit(benchmark::kMicrosecond);

// Each iteration ends at the start again, so every sweep covers the same full distance, whatever
// the number of iterations.
void BM_StoredTimelineResetSweep(benchmark::State& state) {
  auto world = Engine::World::Create();
  SerializedTweenTimelineV2 stored;
  auto timeline = Build(stored);
  const int64_t before = BenchHeap::allocations;
  for (auto _ : state) {
    ft::TweenTimeLineExts::resetAllElementsToEnd(timeline);
    ft::TweenTimeLineExts::resetAllElementsToStart(timeline);
  }
  BenchHeap::ReportAllocations(state, before);
  // The 2 counts both directions: 1,000 tweeners to the end and back are 2,000 items per
  // iteration.
  state.SetItemsProcessed(state.iterations() * kTweeners * 2);
}
BENCHMARK(BM_StoredTimelineResetSweep)->Unit(benchmark::kMicrosecond);

}  // namespace
