// Feeds one input to the mesh manifest loader: whatever the bytes, loading gives a mesh whose
// triangles name its vertices, or a logged error and no mesh.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/console/Console.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/scenes/Content.hpp"
#include "engine/scenes/Resources.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Engine::Console::SetSinks({});
  auto world = Engine::World::Create();
  Engine::RegisterRenderModule(*world);
  Engine::Content::current().AddFile("Resources/Fuzz/Input.mesh.json",
                                     std::string(reinterpret_cast<const char*>(data), size));
  if (const auto* mesh = Engine::Resources::Load<Engine::Mesh>("Fuzz/Input"))
    for (int32_t index : mesh->triangles())
      if (index < 0 || index >= mesh->vertexCount()) std::abort();
  return 0;
}
