// The project settings file from outside: parsing never crashes, and the settings apply.
#include <cstdint>
#include <memory>

#include "engine/core/World.hpp"
#include "engine/runner/DemoComponents.hpp"
#include "engine/scenes/ProjectSettings.hpp"
#include "fuzz/FuzzSupport.hpp"

// Each input is parsed under the name project.json and applied while a fresh World is alive, then
// every scene it lists is looked up by name.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::SilenceConsole();
  std::unique_ptr<Engine::World> world = Engine::World::Create();
  Engine::RegisterDemoComponents(world->registry());
  Engine::ProjectSettings settings = Engine::ProjectSettings::Parse(Fuzz::Text(data, size), "project.json");
  settings.Apply();
  // The index is dropped; the lookup only has to cope with whatever names the text gave.
  for (const std::string& scene : settings.scenes) settings.BuildIndexOf(Engine::ProjectSettings::SceneName(scene));
  return 0;
}
