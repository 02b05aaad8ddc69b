#pragma once

namespace Engine {

class AssetKinds;
class ComponentRegistry;

// Registers the render components by name (SpriteRenderer, SpriteMask, MeshFilter, MeshRenderer,
// LineRenderer, TrailRenderer, Text3D, Light, ParticleSystemRenderer), so that scenes and
// AddComponent(typeName) find them.
void RegisterRenderComponents(ComponentRegistry& registry);

}  // namespace Engine
