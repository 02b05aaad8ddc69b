// One blend step of state toggle elements: every element reads its captured start and writes the
// blended value into its target; the value kinds allocate nothing per step.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "External/Services/Utils/Runtime/Ui/StateToggleElements/ColorElements.hpp"
#include "External/Services/Utils/Runtime/Ui/StateToggleElements/ToggleElements.hpp"
#include "External/Services/Utils/Runtime/Ui/StateToggleElements/TransformElements.hpp"
#include "bench/HeapAllocations.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

namespace {

using namespace Quillon::Services::Utils::StateToggleElement;
using Engine::Color;
using Engine::Vector3;

// An element of the kind over the target with the two state values, as stored data would make it.
template <class Kind, class Target, class Value>
std::shared_ptr<IElementBase> Make(Target target, Value off, Value on) {
  struct Stored : Kind {
    Stored(Target target, Value off, Value on) {
      this->_target = target;
      this->_values.resize(2);
      this->_values[0].set_value(off);
      this->_values[1].set_value(on);
    }
  };
  return std::make_shared<Stored>(target, off, on);
}

void BlendStep(benchmark::State& state) {
  auto world = Engine::World::Create();
  std::vector<std::shared_ptr<IElementBase>> elements;
  for (int64_t i = 0; i < state.range(0); ++i) {
    Engine::GameObject* object = Engine::GameObject::Create("Item");
    auto* rect = object->AddComponent<Engine::RectTransform>();
    auto* image = object->AddComponent<Engine::Image>();
    Engine::GameObject* badge = Engine::GameObject::Create("Badge", rect);
    elements.push_back(Make<LocalScale>(Engine::Handle<Engine::Transform>(rect), Vector3(1, 1, 1), Vector3(2, 2, 2)));
    elements.push_back(Make<GraphicColor>(Engine::Handle<Engine::Graphic>(image), Color::black, Color::white));
    elements.push_back(Make<ToggleSceneObject>(Engine::Handle<Engine::GameObject>(badge), false, true));
  }
  for (const auto& element : elements) element->RegisterTransitionStart();
  float percentage = 0;
  int64_t before = BenchHeap::allocations;
  for (auto _ : state) {
    for (const auto& element : elements) element->Update(percentage, 1);
    percentage = percentage >= 1 ? 0 : percentage + 0.01f;
  }
  BenchHeap::ReportAllocations(state, before);
}
BENCHMARK(BlendStep)->Arg(10)->Arg(100);

}  // namespace
