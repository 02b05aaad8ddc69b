#pragma once

namespace Engine {

class ComponentRegistry;
class World;

// Registers the render components by name (SpriteRenderer, SpriteMask, MeshFilter, MeshRenderer,
// LineRenderer, TrailRenderer, Text3D, Light, ParticleSystemRenderer), so that scenes and
// AddComponent(typeName) find them.
void RegisterRenderComponents(ComponentRegistry& registry);

// The components above plus the render asset kinds (RegisterRenderAssets) for the World, which
// must be the current one.
void RegisterRenderModule(World& world);

}  // namespace Engine
