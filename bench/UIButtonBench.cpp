// The per-frame cost of buttons and state toggles: frames with many resting buttons, and one step of
// a running blend over a few elements. Reports the heap allocations beside the time.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "External/Services/Utils/Runtime/Ui/StateToggleBool.hpp"
#include "External/Services/Utils/Runtime/Ui/UIButton.hpp"
#include "bench/HeapAllocations.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/RectTransform.hpp"

namespace {

using Quillon::Services::Utils::Ui::UIButton;

// Stands in for a real visual element: Update folds its two arguments into sum, so the work has a
// result that can be read, and the other overrides do nothing and hand out no object.
class CountingElement final : public Quillon::Services::Utils::StateToggleElement::IElementBase {
 public:
  void SetValuesCount(const std::vector<std::pair<std::string, int32_t>>&) override {}
  void Update(float percentage, int32_t toIndex) override { sum += percentage + static_cast<float>(toIndex); }
  void RegisterTransitionStart() override {}
  Engine::Handle<Engine::Object> MaybeGetObjectTarget() const override { return nullptr; }
  float sum = 0;
};

void BM_RestingButtonsFrame(benchmark::State& state) {
  auto world = Engine::World::Create();
  for (int64_t i = 0; i < state.range(0); ++i) {
    auto* object = Engine::GameObject::Create("Button");
    object->AddComponent<Engine::RectTransform>();
    object->AddComponent<UIButton>()->_states._elements = {std::make_shared<CountingElement>()};
  }
  // Ten frames run before the allocation count is read, which keeps what the first frames of new
  // buttons allocate out of allocsPerFrame.
  for (int i = 0; i < 10; ++i) world->Step(1.0f / 60.0f);
  const int64_t before = BenchHeap::allocations;
  for (auto _ : state) world->Step(1.0f / 60.0f);
  BenchHeap::ReportAllocations(state, before, "allocsPerFrame");
}
BENCHMARK(BM_RestingButtonsFrame)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_BlendStep(benchmark::State& state) {
  auto world = Engine::World::Create();
  // The loop below never steps the world again, so every measured update falls in this same frame.
  world->Step(1.0f / 60.0f);
  StateToggleBool toggle;
  // Long enough that the blend is still running after any realistic number of iterations.
  toggle._duration = 1e9f;
  auto element = std::make_shared<CountingElement>();
  // The four entries share one element, so its sum gathers the updates of all of them.
  toggle._elements.assign(4, element);
  toggle.DoTransitionManualUpdate(true);
  const int64_t before = BenchHeap::allocations;
  for (auto _ : state) benchmark::DoNotOptimize(toggle.Update());
  BenchHeap::ReportAllocations(state, before);
  // Makes the sum observable, so that the compiler cannot drop the additions in Update.
  benchmark::DoNotOptimize(element->sum);
}
BENCHMARK(BM_BlendStep);

}  // namespace
