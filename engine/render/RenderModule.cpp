#include "engine/render/RenderModule.hpp"

#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/RenderAssets.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Text3D.hpp"
#include "engine/scenes/AssetKinds.hpp"

namespace Engine {

void RegisterRenderComponents(ComponentRegistry& registry) {
  registry.Register<SpriteRenderer>("SpriteRenderer");
  registry.Register<Text3D>("Text3D");
  registry.Register<Light>("Light");
}

void RegisterRenderModule(World& world) {
  RegisterRenderComponents(world.registry());
  RegisterRenderAssets(AssetKinds::current());
}

}  // namespace Engine
