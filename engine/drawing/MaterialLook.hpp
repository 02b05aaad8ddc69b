#pragma once
#include "engine/maths/Color.hpp"
#include "engine/maths/Vector2.hpp"

namespace Engine {
class Material;
class MaterialPropertyBlock;
class Texture;
}  // namespace Engine

namespace Engine::Render {

// What the drawing takes from a material: "_MainTex" with its offset and scale, and the tint
// "_Color" × "_Alpha" (white and 1 where the material lacks them); the property block's values, when
// given, override the material's. Other properties are not drawn.
struct MaterialLook {
  const Texture* texture = nullptr;
  Vector2 offset;
  Vector2 scale{1, 1};
  Color tint = Color::white;

  static MaterialLook Of(const Material* material, const MaterialPropertyBlock* block = nullptr);
};

}  // namespace Engine::Render
