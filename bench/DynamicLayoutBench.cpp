// One pass of a dynamic layout over 10,000 template-copy entries in a vertical view a dozen rows
// high, scrolled by one row before each pass: every entry is re-placed, two copies end and two are
// made. Reports the heap allocations per pass beside the time.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "External/Services/Utils/Runtime/Ui/DynamicLayout.WrappedItemFactory.hpp"
#include "bench/HeapAllocations.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"

namespace {

using Quillon::Services::Utils::Ui::DynamicLayout;

void BM_DynamicLayoutPass(benchmark::State& state) {
  auto world = Engine::World::Create();
  auto* canvas = Engine::GameObject::Create("Canvas")->AddComponent<Engine::Canvas>();
  auto* view = Engine::GameObject::Create("Scroll", canvas->transform())->AddComponent<Engine::RectTransform>();
  view->set_sizeDelta({100, 600});
  view->gameObject()->SetActive(false);
  auto* scroll = view->gameObject()->AddComponent<Engine::ScrollRect>();
  auto* content = Engine::GameObject::Create("Content", view)->AddComponent<Engine::RectTransform>();
  content->set_anchorMin({0, 1});
  content->set_anchorMax({0, 1});
  content->set_pivot({0, 1});
  scroll->set_content(content);
  scroll->horizontal = false;
  scroll->movementType = Engine::ScrollRect::MovementType::Unrestricted;
  auto* layout = view->gameObject()->AddComponent<DynamicLayout>();
  layout->set_scrollView(scroll);
  view->gameObject()->SetActive(true);
  auto* row = Engine::GameObject::Create("Row", canvas->transform())->AddComponent<Engine::RectTransform>();
  row->set_sizeDelta({100, 50});
  row->gameObject()->SetActive(false);
  const int64_t entries = state.range(0);
  for (int64_t i = 0; i < entries; ++i)
    layout->Add(DynamicLayout::WrappedItemFactory::A(i, row, [](const int64_t&, Engine::RectTransform*, const auto&) {}));
  layout->UpdateEntries();
  const float rowStep = 50.0f / (50.0f * static_cast<float>(entries) - 600.0f);
  float position = 1;
  int64_t before = BenchHeap::allocations;
  for (auto _ : state) {
    position = position - rowStep < 0 ? 1 : position - rowStep;
    scroll->set_verticalNormalizedPosition(position);
    layout->UpdateEntries();
    world->Step(0.02f);  // sweeps the ended copies
  }
  BenchHeap::ReportAllocations(state, before, "allocsPerPass");
  Engine::Object::Destroy(canvas->gameObject());
  world->Step(0.02f);
}
BENCHMARK(BM_DynamicLayoutPass)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
