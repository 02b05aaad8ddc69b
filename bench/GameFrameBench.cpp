// The game's frames from the shipped content, entered by the road a child takes (boot, intro, a
// floor): the shop floor with all four floors switched on, every prop and character there, and ten
// fingers each dragging one object (four of them characters) round a circle, lifting and touching
// again every 50 frames; then one floor played and left idle. Beside each, the same frame with every
// game behaviour disabled (the engine's and the shell's share). Reports the heap allocations per frame
// between touch begins.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "External/Services/Fader/Runtime/Fader.hpp"
#include "External/Services/Splash/Runtime/SplashScreen.hpp"
#include "External/Services/State/Runtime/StateManager.hpp"
#include "bench/HeapAllocations.hpp"
#include "bench/ShellWorld.hpp"
#include "engine/cameras/Camera.hpp"
#include "engine/console/CaptureSink.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/scenes/SceneLoading.hpp"
#include "engine/core/Transform.hpp"
#include "engine/input/DragPath.hpp"
#include "engine/input/Screen.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "game/App.hpp"
#include "game/CameraControll.hpp"
#include "game/CharSelectionRefactor.hpp"
#include "game/Character.hpp"
#include "game/Floor.hpp"
#include "game/GameState.hpp"
#include "game/Intro.hpp"
#include "game/IntroState.hpp"
#include "game/RegisterGame.hpp"
#include "game/props/RegisterGameProps.hpp"

namespace {

using Engine::Vector2;
using Engine::Vector3;

constexpr float kFrame = 0.02f;
// A finger's cycle: down on its object, round the circle, up on the last frame.
constexpr int32_t kCycle = 50;
constexpr float kCircleRadius = 50;  // screen pixels
// The shop floor's objects the fingers drag besides its four characters.
const char* const kDraggedProps[] = {"Crate1", "Crate2", "Ball", "Milk", "Chocolate", "ShopBag"};
// Where a character is touched: its body, above its feet.
const Vector3 kCharacterBody(0, 1.2f, 0);
constexpr std::string_view kOfflineFeedGivesUp = "Cant download json request so abort update MoreAppsIcon";

template <class State>
bool CurrentIs() {
  StateManager* states = StateManager::Instance().get();
  return states && !states->GetState().isNone() &&
         std::dynamic_pointer_cast<State>(states->GetState().unsafeGet()) != nullptr;
}

bool Uncovered() {
  const auto& cover = Fader::Instance()->fadeObject();
  return !cover || (cover->m_Direction == 0 && cover->m_Alpha <= 0);
}

template <class Predicate>
void StepUntil(Engine::World& world, Predicate done, int32_t maxFrames, const char* what) {
  for (int32_t i = 0; i < maxFrames && !done(); ++i) world.Step(kFrame);
  if (!done()) throw std::runtime_error(std::string("the benchmark's set-up: ") + what + " did not happen");
}

void StepSeconds(Engine::World& world, float seconds) {
  for (float t = 0; t < seconds; t += kFrame) world.Step(kFrame);
}

Vector2 ScreenOf(const Engine::Camera& camera, Vector3 world) {
  Vector3 screen = camera.WorldToScreenPoint(world);
  return {screen.x, screen.y};
}

bool OnScreen(Vector2 point) {
  return point.x >= 0 && point.y >= 0 && point.x < static_cast<float>(Engine::Screen::width()) &&
         point.y < static_cast<float>(Engine::Screen::height());
}

// The World with the game entered on the shop floor from the left, as the floor button does it, the
// console caught.
struct Game {
  std::shared_ptr<Engine::ScriptedInput> input = std::make_shared<Engine::ScriptedInput>();
  std::unique_ptr<Engine::World> world = BenchShell::ShellWorld(input);
  std::shared_ptr<Engine::CaptureSink> console = std::make_shared<Engine::CaptureSink>();

  Game() {
    Engine::Console::SetSinks({console});
    Engine::SceneManager::LoadScene("Boot");
    StepUntil(*world, [] { return CurrentIs<IntroState>() && !SplashScreen::Instance()->IsOn(); }, 300,
              "the intro screen");
    Intro::Instance()->LoadLevel(0, false);
    StepUntil(*world, [] { return CurrentIs<GameState>() && App::Instance() && Uncovered(); }, 300,
              "the shop floor's entry");
  }
  ~Game() { Engine::Console::SetSinks({}); }

  CameraControll& camera() const { return *App::Instance()->m_Camera; }
  Engine::Transform* shop() const { return camera().m_FloorObjects[0]->transform(); }

  void Drag(const std::vector<Vector2>& path, int32_t frames) {
    input->Begin(0, path.front());
    world->Step(kFrame);
    for (int32_t i = 1; i <= frames; ++i) {
      input->Move(0, Engine::DragPath::PointAfter(path, i, frames));
      world->Step(kFrame);
    }
    input->End(0);
    world->Step(kFrame);
  }

  // Three of the panel's characters dragged up onto the shop floor, beside its own, the panel closed.
  void BringCharactersFromThePanel() {
    CharSelectionRefactor& panel = *CharSelectionRefactor::Instance();
    panel.TogglePanel();
    StepSeconds(*world, 0.4f);
    const float landingX[] = {560, 960, 1100};
    for (float x : landingX) {
      Character* c = panel.m_CharactersInGUI.front().get();
      Vector2 from = ScreenOf(*panel.m_Camera, c->transform()->position() + Vector3(0, 0.7f, 0));
      Drag({from, {from.x, from.y + 120}, {x, 400}}, 20);
      StepSeconds(*world, 1);
    }
    if (panel.m_Opened) panel.TogglePanel();
    StepSeconds(*world, 3);
  }

  void SwitchEveryFloorOn() {
    for (const auto& floor : camera().m_FloorObjects) floor->gameObject()->SetActive(true);
    StepSeconds(*world, 1);
  }

  // Disables every behaviour of a type the game registers: what is left is the engine's and the
  // shell's work on the same scene.
  static void DisableGameBehaviours() {
    Engine::ComponentRegistry game;
    RegisterGameComponents(game);
    RegisterGamePropsComponents(game);
    for (Engine::Behaviour* behaviour : Engine::Object::FindObjectsOfType<Engine::Behaviour>(true)) {
      const Engine::ComponentType& type = behaviour->componentType();
      if (game.Find(game.NameOf(type)) == &type) behaviour->set_enabled(false);
    }
  }

  // The console's errors but the one an offline start expects (the more-apps icon's feed gives up
  // its download after its retries).
  std::vector<std::string> Errors() const {
    std::vector<std::string> errors;
    for (const Engine::ConsoleEntry& entry : console->entries()) {
      std::string text = entry.ToString();
      if (entry.level >= Engine::ConsoleLevel::Error && text.find(kOfflineFeedGivesUp) == std::string::npos)
        errors.push_back(std::move(text));
    }
    return errors;
  }
};

// Ten fingers, one object each (the six props named above and the characters in view: the floor's
// own and the three brought from the panel): down on the object where it is, 48 moves round a circle that starts
// and ends there (above it), up on the 50th frame; then down again wherever it has come to.
class CircleDrags {
 public:
  explicit CircleDrags(const Game& game) {
    for (const char* name : kDraggedProps) {
      Engine::Transform* prop = game.shop()->Find(name);
      if (!prop) throw std::runtime_error(std::string("the benchmark's set-up: no ") + name + " on the shop floor");
      fingers_.push_back({prop, {}, {}});
    }
    const Engine::Camera& camera = *game.camera().m_Camera;
    for (Character* c : game.shop()->gameObject()->GetComponentsInChildren<Character>())
      if (c->transform()->parent() == game.shop() && OnScreen(ScreenOf(camera, c->transform()->position())))
        fingers_.push_back({c->transform(), kCharacterBody, {}});
    if (fingers_.size() != 10) throw std::runtime_error("the benchmark's set-up: not ten objects to drag");
  }

  // Queues this frame's events of every finger; true when the fingers touch down in it.
  bool Queue(Engine::ScriptedInput& input, const Engine::Camera& camera) {
    const int32_t phase = frame_++ % kCycle;
    for (int32_t finger = 0; finger < static_cast<int32_t>(fingers_.size()); ++finger) {
      Finger& f = fingers_[static_cast<size_t>(finger)];
      if (phase == 0) {
        f.start = ScreenOf(camera, f.object->position() + f.touchOffset);
        input.Begin(finger, f.start);
      } else if (phase == kCycle - 1) {
        input.End(finger);
      } else {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(phase) / (kCycle - 1);
        input.Move(finger, {f.start.x + kCircleRadius * std::sin(angle),
                            f.start.y + kCircleRadius * (1 - std::cos(angle))});
      }
    }
    return phase == 0;
  }

 private:
  struct Finger {
    Engine::Transform* object;
    Vector3 touchOffset;
    Vector2 start;
  };
  std::vector<Finger> fingers_;
  int64_t frame_ = 0;
};

// One frame; not inlined, so that callgrind counts its calls (callgrind-per-call.py 'TimedStep').
[[gnu::noinline]] void TimedStep(Engine::World& world) { world.Step(kFrame); }

void ReportErrors(benchmark::State& state, const Game& game) {
  const std::vector<std::string> errors = game.Errors();
  state.counters["consoleErrors"] = static_cast<double>(errors.size());
  if (!errors.empty()) state.SkipWithError(errors.front().c_str());
}

// Argument: 1 with the game's behaviours, 0 with them disabled.
void BM_GameDragTenObjects(benchmark::State& state) {
  Game game;
  game.BringCharactersFromThePanel();
  game.SwitchEveryFloorOn();
  CircleDrags drags(game);
  if (state.range(0) == 0) Game::DisableGameBehaviours();
  const Engine::Camera& camera = *game.camera().m_Camera;
  for (int32_t i = 0; i < 2 * kCycle; ++i) {  // warm: every list and pool at its size
    drags.Queue(*game.input, camera);
    game.world->Step(kFrame);
  }

  int64_t between = 0, betweenFrames = 0, begins = 0, beginFrames = 0;
  for (auto _ : state) {
    const bool begin = drags.Queue(*game.input, camera);
    const int64_t before = BenchHeap::allocations;
    TimedStep(*game.world);
    (begin ? begins : between) += BenchHeap::allocations - before;
    ++(begin ? beginFrames : betweenFrames);
  }
  state.counters["allocsPerFrame"] = static_cast<double>(between) / static_cast<double>(std::max<int64_t>(1, betweenFrames));
  state.counters["allocsPerBegin"] = static_cast<double>(begins) / static_cast<double>(std::max<int64_t>(1, beginFrames));
  ReportErrors(state, game);
}
BENCHMARK(BM_GameDragTenObjects)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The shop floor played and left alone (the other floors off, as on entry). Argument as above.
void BM_GameIdleFloor(benchmark::State& state) {
  Game game;
  if (state.range(0) == 0) Game::DisableGameBehaviours();
  StepSeconds(*game.world, 10);  // the tip and the entrance slides are over
  const int64_t before = BenchHeap::allocations;
  for (auto _ : state) TimedStep(*game.world);
  BenchHeap::ReportAllocations(state, before, "allocsPerFrame");
  ReportErrors(state, game);
}
BENCHMARK(BM_GameIdleFloor)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
