// Scene and template files from outside: the text is loaded as a scene and as a template (through
// the resources, then instantiated), a frame runs (colliders are shaped and paired, tweens move), and
// what is written back reads into the same objects again: the second write gives the first one's text.
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneData.hpp"
#include "engine/core/World.hpp"
#include "engine/physics2d/Physics2DModule.hpp"
#include "engine/physics3d/Physics3DModule.hpp"
#include "engine/runner/DemoComponents.hpp"
#include "engine/scenes/Content.hpp"
#include "engine/scenes/Instantiate.hpp"
#include "engine/scenes/Resources.hpp"
#include "engine/scenes/SceneReader.hpp"
#include "engine/scenes/SceneWriter.hpp"
#include "fuzz/FuzzSupport.hpp"
#include "packages/propertytween/RegisterPropertyTween.hpp"

namespace {

using namespace Engine;

// Reads the text into a new scene; false when it is refused as a whole.
bool Load(World& world, std::string_view text, const std::string& name, Scene& loaded) {
  nlohmann::json document;
  if (!SceneReader::Parse(text, "Scenes/" + name + ".scene.json", document)) return false;
  SceneData& scene = world.CreateScene(name);
  SceneReader("Scenes/" + name + ".scene.json").Build(document, scene, nullptr);
  loaded = Scene(scene.weak_from_this());
  return true;
}

void SceneRoundTrip(World& world, std::string_view text) {
  Scene first;
  if (!Load(world, text, "Fuzzed", first)) return;
  std::string written = SceneWriter::Write(first, false);
  Scene second;
  Fuzz::Require(Load(world, written, "Written", second), "a written scene reads back");
  Fuzz::Require(SceneWriter::Write(second, false) == written, "a written scene reads back to the same text");
}

void TemplateRoundTrip(std::string_view text) {
  Content::current().AddFile("Resources/Fuzzed.template.json", std::string(text));
  GameObject* original = Resources::Load<GameObject>("Fuzzed");
  if (!original) return;
  GameObject* copy = Instantiate(original);
  Fuzz::Require(copy != nullptr, "a loaded template instantiates");
  copy->set_name(original->name());  // not "(Clone)"
  Fuzz::Require(SceneWriter::WriteTemplate(*copy, false) == SceneWriter::WriteTemplate(*original, false),
                "an instance writes as its template");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::SilenceConsole();
  std::string_view text = Fuzz::Text(data, size);
  std::unique_ptr<World> world = World::Create();
  RegisterDemoComponents(world->registry());
  RegisterPhysics2DModule(*world);
  RegisterPhysics3DComponents(world->registry());
  RegisterPropertyTweenComponents(world->registry());
  SceneRoundTrip(*world, text);
  TemplateRoundTrip(text);
  world->Step(0.02f);  // the loaded objects' first frame
  return 0;
}
