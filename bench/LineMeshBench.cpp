// The run-time refresh of a 64-input ribbon with 10 curve points per segment and 2 width subdivisions:
// a frame in which no input moved against one in which one did. Each reports heap allocations per
// refresh beside its time.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "bench/HeapAllocations.hpp"
#include "External/Services/Utils/Runtime/LineOnTransformsEx.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"

namespace {

using Quillon::Services::Utils::AutoRebuildType;
using Quillon::Services::Utils::LineOnTransformsEx;

constexpr int32_t kInputs = 64;

// A wavy ribbon over kInputs children, built as the scene would build it.
LineOnTransformsEx* MakeRibbon() {
  Engine::GameObject* root = Engine::GameObject::Create("Ribbon");
  root->SetActive(false);
  for (int32_t i = 0; i < kInputs; ++i) {
    Engine::GameObject* input = Engine::GameObject::Create(std::to_string(i), root->transform());
    input->transform()->set_localPosition({static_cast<float>(i), (i % 2) * 0.5f, 0});
  }
  auto* line = root->AddComponent<LineOnTransformsEx>();
  line->m_HermitePointsCount = 10;
  line->m_WidthSubdivisions = 2;
  line->m_Width = 0.2f;
  line->m_AutoRebuilding = {AutoRebuildType::InputVertexPositionsUpdate};
  root->SetActive(true);
  return line;
}

void RibbonRefreshNothingMoved(benchmark::State& state) {
  auto world = Engine::World::Create();
  LineOnTransformsEx* line = MakeRibbon();
  int64_t before = BenchHeap::allocations;
  for (auto _ : state) line->Refresh();
  BenchHeap::ReportAllocations(state, before);
}

void RibbonRefreshOneInputMoved(benchmark::State& state) {
  auto world = Engine::World::Create();
  LineOnTransformsEx* line = MakeRibbon();
  Engine::Transform* moving = line->transform()->GetChild(kInputs / 2);
  float y = 0;
  int64_t before = BenchHeap::allocations;
  for (auto _ : state) {
    y = y == 0 ? 0.3f : 0;
    moving->set_localPosition({kInputs / 2, y, 0});
    line->Refresh();
  }
  BenchHeap::ReportAllocations(state, before);
}

}  // namespace

BENCHMARK(RibbonRefreshNothingMoved);
BENCHMARK(RibbonRefreshOneInputMoved);
