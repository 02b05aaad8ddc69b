// The app shell's frames beside an empty World's: the shell's idle frame (the shipped content booted on
// a later start, offline, every service up and no popup on screen, once its start-up work has settled)
// and the start-up registry's run (the boot scene's load and the frame in which every service is made
// from its template). Reports the heap allocations per frame beside the time.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "External/Services/Servicesall/Runtime/RegisterServices.hpp"
#include "app/RegisterEverything.hpp"
#include "bench/HeapAllocations.hpp"
#include "engine/console/Console.hpp"
#include "engine/core/World.hpp"
#include "engine/http/OfflineHttp.hpp"
#include "engine/preferences/Preferences.hpp"
#include "engine/runner/RunnerFolders.hpp"
#include "engine/scenes/Content.hpp"
#include "engine/scenes/SceneLoading.hpp"

namespace {

constexpr float kFrame = 0.02f;
// Ten seconds: the remote configuration's wait, the ads' first loads and every entrance slide are over.
constexpr int kSettlingFrames = 500;

// The shipped content folder and a data folder of the program's own, removed at its end.
struct Folders {
  Folders() {
    std::string error;
    auto found = Engine::RunnerFolders::FindContent("", error);
    if (!found) throw std::runtime_error(error);
    content = *found;
    std::string pattern = (std::filesystem::temp_directory_path() / "shellbench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no data folder for the benchmark");
    data = pattern;
  }
  ~Folders() {
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
  }
  std::string content, data;
};

const Folders& folders() {
  static const Folders made;
  return made;
}

// A World with the shipped content and every component it names, on a start after the first (the
// privacy notice was shown), the internet unreachable and the console silent.
std::unique_ptr<Engine::World> ShellWorld() {
  Engine::Console::SetSinks({});
  Engine::WorldConfig config;
  config.seed = 7;
  config.persistentDataPath = folders().data;
  config.inMemoryPreferences = true;
  config.internetReachability = Engine::NetworkReachability::NotReachable;
  config.httpTransport = std::make_shared<Engine::Ports::OfflineHttp>();
  auto world = Engine::World::Create(config);
  PlayHouse::RegisterEverything(*world);
  RegisterServices(*world);
  Engine::Content::current().SetFolder(folders().content);
  Engine::Preferences::SetInt("introPrivacyPopupShown", 1);
  world->RunBeforeFirstSceneLoad();
  return world;
}

void BM_EmptyWorldFrame(benchmark::State& state) {
  auto world = Engine::World::Create();
  for (int i = 0; i < 10; ++i) world->Step(kFrame);
  const int64_t before = BenchHeap::allocations;
  for (auto _ : state) world->Step(kFrame);
  BenchHeap::ReportAllocations(state, before, "allocsPerFrame");
}
BENCHMARK(BM_EmptyWorldFrame)->Unit(benchmark::kMicrosecond);

void BM_ShellIdleFrame(benchmark::State& state) {
  auto world = ShellWorld();
  Engine::SceneManager::LoadScene("Boot");
  for (int i = 0; i < kSettlingFrames; ++i) world->Step(kFrame);
  const int64_t before = BenchHeap::allocations;
  for (auto _ : state) world->Step(kFrame);
  BenchHeap::ReportAllocations(state, before, "allocsPerFrame");
}
BENCHMARK(BM_ShellIdleFrame)->Unit(benchmark::kMicrosecond);

void BM_RegistryStartUp(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto world = ShellWorld();
    state.ResumeTiming();
    Engine::SceneManager::LoadScene("Boot");
    world->Step(kFrame);
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RegistryStartUp)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
