/*
 * Reduces a material and an optional property block to one texture placement and one tint, by
 * laying the block's values over the material's and these over the defaults.
 */
#include "engine/drawing/MaterialLook.hpp"

#include "engine/render/Material.hpp"
#include "engine/render/MaterialPropertyBlock.hpp"
#include "engine/render/Shader.hpp"

namespace Engine::Render {

namespace {

struct Ids {
  int32_t color = Shader::PropertyToID("_Color");
  int32_t alpha = Shader::PropertyToID("_Alpha");
  int32_t mainTex = Shader::PropertyToID("_MainTex");
};

// The names are looked up on the first call, not during static initialisation.
const Ids& ids() {
  static const Ids shared;
  return shared;
}

// Takes the values the properties hold over those found so far.
void Apply(const MaterialProperties& properties, MaterialLook& look, Color& color, float& alpha) {
  if (auto found = properties.colors.find(ids().color); found != properties.colors.end()) color = found->second;
  if (auto found = properties.floats.find(ids().alpha); found != properties.floats.end()) alpha = found->second;
  if (auto found = properties.textures.find(ids().mainTex); found != properties.textures.end()) {
    // A bare pointer: the look does not keep the texture alive.
    look.texture = found->second.texture.get();
    look.offset = found->second.offset;
    look.scale = found->second.scale;
  }
}

}  // namespace

MaterialLook MaterialLook::Of(const Material* material, const MaterialPropertyBlock* block) {
  MaterialLook look;
  Color color = Color::white;
  float alpha = 1;
  if (material) Apply(material->properties(), look, color, alpha);
  if (block && !block->isEmpty()) Apply(block->properties(), look, color, alpha);
  // Multiplied only after both passes, so a material's colour alpha of 0.5 and a block's "_Alpha"
  // of 0.5 give 0.25.
  look.tint = Color(color.r, color.g, color.b, color.a * alpha);
  return look;
}

}  // namespace Engine::Render
