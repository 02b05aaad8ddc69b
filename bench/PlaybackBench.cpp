// Phase 7 of a frame: World::Step(0.02) over N animators (two layers, a looping state with a clip
// event, a trigger transition fired every 50 frames) and N particle systems (10 particles a second,
// 0.5 s lifetime). Each iteration is one whole frame, so the empty frame's cost is included.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/animation/AnimationComponents.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorController.hpp"
#include "engine/animation/ParticleSystem.hpp"
#include "engine/console/Console.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/MessageTable.hpp"
#include "engine/core/World.hpp"

namespace {

// Go leads only from Idle to Run, and Run returns by its exit time without a condition, so a later
// trigger can start the cycle again. The Face layer has one looping state and no transitions,
// which adds the cost of a layer that merely plays.
constexpr const char* kController = R"({
  "parameters": [{"name": "Go", "type": "Trigger"}, {"name": "Speed", "type": "Float"}],
  "layers": [
    {"name": "Base Layer", "states": [{"name": "Idle", "length": 1, "loop": true, "events": [{"function": "Tick", "time": 0.5}]},
                                      {"name": "Run", "length": 0.5}],
     "transitions": [{"from": "Idle", "to": "Run", "conditions": [{"parameter": "Go", "mode": "If"}]},
                     {"from": "Run", "to": "Idle", "exitTime": 1}]},
    {"name": "Face", "states": [{"name": "Calm", "loop": true}]}]})";

// Receives the clip event of the Idle state. The name registered in the table must equal the
// event's function in kController, "Tick".
class Ticker : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Bench", typeName = "Ticker";
  static void RegisterMessages(Engine::MessageTable& table) { table.Add("Tick", &Ticker::Tick); }
  void Tick() { ++ticks; }
  int64_t ticks = 0;
};

void PhaseSeven(benchmark::State& state) {
  Engine::Console::SetSinks({});
  auto world = Engine::World::Create();
  Engine::RegisterAnimationComponents(world->registry());
  // One controller serves all the animators. They are given a raw pointer, so this shared pointer
  // holds it until the function ends.
  std::shared_ptr<Engine::AnimatorController> controller = Engine::AnimatorController::Parse(kController, "bench");
  std::vector<Engine::Animator*> animators;
  for (int64_t i = 0; i < state.range(0); ++i) {
    Engine::GameObject* object = Engine::GameObject::Create("Actor " + std::to_string(i));
    object->AddComponent<Ticker>();
    auto* animator = object->AddComponent<Engine::Animator>();
    animator->set_runtimeAnimatorController(controller.get());
    animators.push_back(animator);
    auto* particles = object->AddComponent<Engine::ParticleSystem>();
    // At 10 particles a second, a lifetime of 0.5 s keeps about 5 alive in each system.
    particles->main.startLifetime = Engine::MinMaxCurve(0.5f);
  }
  int64_t frame = 0;
  for (auto _ : state) {
    // The counter rises before the test, so the first trigger comes on frame 50, and then once per
    // simulated second (50 × 0.02).
    if (++frame % 50 == 0)
      for (Engine::Animator* animator : animators) animator->SetTrigger("Go");
    world->Step(0.02f);
  }
  // Rate with invert gives seconds per component and frame; the 2 stands for the animator and the
  // particle system. With 100 objects, 1,000 frames in 0.1 s are 200,000 updates, or 0.5
  // microseconds each.
  state.counters["per_component"] =
      benchmark::Counter(static_cast<double>(state.iterations() * state.range(0) * 2),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(PhaseSeven)->Arg(10)->Arg(100)->Arg(1000);

}  // namespace
