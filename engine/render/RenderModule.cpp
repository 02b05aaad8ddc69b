/*
 * Makes the render classes reachable by name and the render manifests loadable, by filling the
 * World's component registry and the current table of asset kinds.
 */
#include "engine/render/RenderModule.hpp"

#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystemRenderer.hpp"
#include "engine/render/RenderAssets.hpp"
#include "engine/render/SpriteMask.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Text3D.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/scenes/AssetKinds.hpp"

namespace Engine {

// These strings are what scenes and AddComponent look up, so changing one breaks the data that
// uses the old name.
void RegisterRenderComponents(ComponentRegistry& registry) {
  registry.Register<SpriteRenderer>("SpriteRenderer");
  registry.Register<SpriteMask>("SpriteMask");
  registry.Register<MeshFilter>("MeshFilter");
  registry.Register<MeshRenderer>("MeshRenderer");
  registry.Register<LineRenderer>("LineRenderer");
  registry.Register<TrailRenderer>("TrailRenderer");
  registry.Register<Text3D>("Text3D");
  registry.Register<Light>("Light");
  registry.Register<ParticleSystemRenderer>("ParticleSystemRenderer");
}

// The components go to the registry of the given World, but the asset kinds go to whichever table
// is current, hence the need for that World to be the current one.
void RegisterRenderModule(World& world) {
  RegisterRenderComponents(world.registry());
  RegisterRenderAssets(AssetKinds::current());
}

}  // namespace Engine
