// Feeds one input to the texture, render texture, sprite and material manifest loaders, and as the picture beside a
// sprite's manifest: whatever the bytes, loading gives an asset or a logged error and an absent one.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/console/Console.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/render/RenderTexture.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/scenes/Content.hpp"
#include "engine/scenes/Resources.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Engine::Console::SetSinks({});
  auto world = Engine::World::Create();
  Engine::RegisterRenderModule(*world);
  std::string bytes(reinterpret_cast<const char*>(data), size);
  Engine::Content& content = Engine::Content::current();
  content.AddFile("Resources/Textures/Atlas.texture.json", R"({"width": 64, "height": 64})");
  content.AddFile("Resources/Fuzz/Input.texture.json", bytes);
  content.AddFile("Resources/Fuzz/Input.rendertexture.json", bytes);
  content.AddFile("Resources/Fuzz/Input.sprite.json", bytes);
  content.AddFile("Resources/Fuzz/Input.mat.json", bytes);
  content.AddFile("Resources/Fuzz/Drawn.sprite.json", R"({"rect": {"width": 2, "height": 2}, "filterMode": "Point"})");
  content.AddFile("Resources/Fuzz/Drawn.png", bytes);
  Engine::Resources::Load<Engine::Texture2D>("Fuzz/Input");
  Engine::Resources::Load<Engine::RenderTexture>("Fuzz/Input");
  Engine::Resources::Load<Engine::Sprite>("Fuzz/Input");
  Engine::Resources::Load<Engine::Material>("Fuzz/Input");
  Engine::Resources::Load<Engine::Sprite>("Fuzz/Drawn");
  return 0;
}
