// Destroying many objects that share one list: roots of a scene, or children of one parent, all
// destroyed in one frame, first to last or last to first. Both orders should cost the same, linear
// in the number of objects.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"

namespace {

enum Order : int64_t { kFirstFirst = 0, kLastFirst = 1 };
enum Place : int64_t { kRoots = 0, kSiblings = 1 };

// Arguments: object count, order, place.
void BM_DestroyMany(benchmark::State& state) {
  const int64_t count = state.range(0);
  const bool lastFirst = state.range(1) == kLastFirst;
  const bool siblings = state.range(2) == kSiblings;
  auto world = Engine::World::Create();
  for (auto _ : state) {
    state.PauseTiming();
    Engine::GameObject* parent = siblings ? Engine::GameObject::Create("Parent") : nullptr;
    std::vector<Engine::GameObject*> objects;
    objects.reserve(static_cast<size_t>(count));
    for (int64_t i = 0; i < count; ++i)
      objects.push_back(Engine::GameObject::Create("Object", parent ? parent->transform() : nullptr));
    state.ResumeTiming();
    if (lastFirst)
      for (auto it = objects.rbegin(); it != objects.rend(); ++it) Engine::Object::Destroy(*it);
    else
      for (Engine::GameObject* object : objects) Engine::Object::Destroy(object);
    world->Step(1.0f / 60.0f);
    state.PauseTiming();
    if (parent) Engine::Object::Destroy(parent);
    world->Step(1.0f / 60.0f);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_DestroyMany)
    ->ArgsProduct({{10'000, 100'000}, {kFirstFirst, kLastFirst}, {kRoots, kSiblings}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
