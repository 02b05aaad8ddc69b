/*
 * Reads and writes the override values of a property block. Name overloads resolve the name
 * through Shader::PropertyToID and forward to the id overloads, which work on the maps in
 * properties_. Getters never insert, so asking for a value leaves isEmpty() and HasProperty() as
 * they were.
 */
#include "engine/render/MaterialPropertyBlock.hpp"

#include "engine/render/Shader.hpp"

namespace Engine {

bool MaterialPropertyBlock::HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }

void MaterialPropertyBlock::SetColor(std::string_view name, Color value) { SetColor(Shader::PropertyToID(name), value); }
Color MaterialPropertyBlock::GetColor(int32_t id, Color fallback) const {
  // The fallback stands in only for a missing id: a stored clear black is returned as it is,
  // whatever the fallback.
  return MaterialProperties::Find(properties_.colors, id).value_or(fallback);
}
Color MaterialPropertyBlock::GetColor(std::string_view name, Color fallback) const {
  return GetColor(Shader::PropertyToID(name), fallback);
}

void MaterialPropertyBlock::SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
float MaterialPropertyBlock::GetFloat(int32_t id, float fallback) const {
  return MaterialProperties::Find(properties_.floats, id).value_or(fallback);
}
float MaterialPropertyBlock::GetFloat(std::string_view name, float fallback) const {
  return GetFloat(Shader::PropertyToID(name), fallback);
}

void MaterialPropertyBlock::SetVector(std::string_view name, Vector4 value) {
  SetVector(Shader::PropertyToID(name), value);
}
Vector4 MaterialPropertyBlock::GetVector(int32_t id, Vector4 fallback) const {
  return MaterialProperties::Find(properties_.vectors, id).value_or(fallback);
}
Vector4 MaterialPropertyBlock::GetVector(std::string_view name, Vector4 fallback) const {
  return GetVector(Shader::PropertyToID(name), fallback);
}

void MaterialPropertyBlock::SetTexture(std::string_view name, Texture* texture) {
  SetTexture(Shader::PropertyToID(name), texture);
}
Texture* MaterialPropertyBlock::GetTexture(int32_t id) const {
  // Null can mean no slot or a slot whose texture was set to null; HasProperty tells the two
  // apart, being true for the second.
  auto found = properties_.textures.find(id);
  return found == properties_.textures.end() ? nullptr : found->second.texture.get();
}
Texture* MaterialPropertyBlock::GetTexture(std::string_view name) const {
  return GetTexture(Shader::PropertyToID(name));
}

}  // namespace Engine
