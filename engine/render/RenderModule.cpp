#include "engine/render/RenderModule.hpp"

#include "engine/core/ComponentRegistry.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace Engine {

void RegisterRenderComponents(ComponentRegistry& registry) {
  registry.Register<SpriteRenderer>("SpriteRenderer");
}

}  // namespace Engine
