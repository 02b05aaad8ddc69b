// Feeds arbitrary bytes to the animation module's manifest parsers (animator controllers, animation
// clips, video clips): each must answer an asset or a console error, never crash.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/animation/AnimationClip.hpp"
#include "engine/animation/AnimatorController.hpp"
#include "engine/animation/VideoClip.hpp"
#include "engine/console/Console.hpp"
#include "engine/core/World.hpp"
#include "engine/scenes/AssetKinds.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::unique_ptr<Engine::World> world = [] {
    Engine::Console::SetSinks({});
    return Engine::World::Create();
  }();
  std::string text(reinterpret_cast<const char*>(data), size);
  Engine::AnimatorController::Parse(text, "fuzz.controller.json");
  Engine::AnimationClip::Load(Engine::AssetFile{"Fuzz", "Resources/Fuzz.anim.json", "Fuzz", text});
  std::string error;
  Engine::VideoClip::Parse(text, "fuzz.video.json", error);
  return 0;
}
