#pragma once
// The shipped content booted as the program boots it, for the benchmarks of whole frames: the content
// folder, a data folder of the program's own and a World with every component the content names.
// Header-only: each benchmark program is one source.
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "External/Services/Servicesall/Runtime/RegisterServices.hpp"
#include "app/RegisterEverything.hpp"
#include "engine/console/Console.hpp"
#include "engine/core/World.hpp"
#include "engine/http/OfflineHttp.hpp"
#include "engine/input/IInputSource.hpp"
#include "engine/preferences/Preferences.hpp"
#include "engine/runner/RunnerFolders.hpp"
#include "engine/scenes/Content.hpp"

namespace BenchShell {

// The shipped content folder and a data folder of the program's own, removed at its end.
struct Folders {
  Folders() {
    std::string error;
    auto found = Engine::RunnerFolders::FindContent("", error);
    if (!found) throw std::runtime_error(error);
    content = *found;
    std::string pattern = (std::filesystem::temp_directory_path() / "bench-data-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no data folder for the benchmark");
    data = pattern;
  }
  ~Folders() {
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
  }
  std::string content, data;
};

inline const Folders& folders() {
  static const Folders made;
  return made;
}

// A World with the shipped content and every component it names, on a start after the first (the
// privacy notice was shown), the internet unreachable and the console silent; its input from `input`
// (none when null).
inline std::unique_ptr<Engine::World> ShellWorld(std::shared_ptr<Engine::IInputSource> input = nullptr) {
  Engine::Console::SetSinks({});
  Engine::WorldConfig config;
  config.seed = 7;
  config.persistentDataPath = folders().data;
  config.inMemoryPreferences = true;
  config.internetReachability = Engine::NetworkReachability::NotReachable;
  config.httpTransport = std::make_shared<Engine::Ports::OfflineHttp>();
  config.input = std::move(input);
  auto world = Engine::World::Create(config);
  PlayHouse::RegisterEverything(*world);
  RegisterServices(*world);
  Engine::Content::current().SetFolder(folders().content);
  Engine::Preferences::SetInt("introPrivacyPopupShown", 1);
  world->RunBeforeFirstSceneLoad();
  return world;
}

}  // namespace BenchShell
