/*
 * Builds materials and reads and writes their shader values. Overloads taking a name turn it into
 * an id with Shader::PropertyToID and go on to the id overload or straight to the maps in
 * properties_, so a name and its id reach the same entry. Getters look up without inserting and
 * supply a default for a missing entry, while setters create the entry they need. New materials
 * are handed to the current AssetStore, and both New(source) and Instantiate copy state through
 * CopyPropertiesFromMaterial.
 */
#include "engine/render/Material.hpp"

#include <memory>

#include "engine/core/Errors.hpp"
#include "engine/render/Shader.hpp"
#include "engine/scenes/AssetStore.hpp"

namespace Engine {

namespace {

// Null when there is no slot, which lets the offset and scale getters each choose their own
// default. The pointer aims into the map, so it holds only while that entry exists.
const MaterialProperties::TextureSlot* SlotOf(const MaterialProperties& properties, std::string_view name) {
  auto found = properties.textures.find(Shader::PropertyToID(name));
  return found == properties.textures.end() ? nullptr : &found->second;
}

}  // namespace

Material::Material(std::string shaderName) : shaderName_(std::move(shaderName)) {}

Material* Material::New(std::string shaderName) {
  auto material = std::make_shared<Material>(std::move(shaderName));
  // The store must share ownership before the return: the local shared_ptr ends here and only a
  // raw pointer goes out.
  AssetStore::current().Adopt(material);
  return material.get();
}

Material* Material::New(const Material& source) {
  Material* material = New(source.shaderName_);
  material->CopyPropertiesFromMaterial(source);
  material->set_name(source.name());
  return material;
}

bool Material::HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }

Color Material::GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
Color Material::GetColor(int32_t id) const { return MaterialProperties::Find(properties_.colors, id).value_or(Color()); }
void Material::SetColor(std::string_view name, Color value) { SetColor(Shader::PropertyToID(name), value); }

float Material::GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
float Material::GetFloat(int32_t id) const { return MaterialProperties::Find(properties_.floats, id).value_or(0.0f); }
void Material::SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }

Vector4 Material::GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }
Vector4 Material::GetVector(int32_t id) const {
  return MaterialProperties::Find(properties_.vectors, id).value_or(Vector4());
}
void Material::SetVector(std::string_view name, Vector4 value) { SetVector(Shader::PropertyToID(name), value); }

Texture* Material::GetTexture(std::string_view name) const { return GetTexture(Shader::PropertyToID(name)); }
Texture* Material::GetTexture(int32_t id) const {
  auto found = properties_.textures.find(id);
  return found == properties_.textures.end() ? nullptr : found->second.texture.get();
}
void Material::SetTexture(std::string_view name, Texture* texture) { SetTexture(Shader::PropertyToID(name), texture); }

Vector2 Material::GetTextureOffset(std::string_view name) const {
  const auto* slot = SlotOf(properties_, name);
  return slot ? slot->offset : Vector2();
}
void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
  // operator[] makes a missing slot with no texture and scale (1, 1), so setting just an offset
  // already makes HasProperty true for the name.
  properties_.textures[Shader::PropertyToID(name)].offset = offset;
}

Vector2 Material::GetTextureScale(std::string_view name) const {
  const auto* slot = SlotOf(properties_, name);
  return slot ? slot->scale : Vector2(1, 1);
}
void Material::SetTextureScale(std::string_view name, Vector2 scale) {
  properties_.textures[Shader::PropertyToID(name)].scale = scale;
}

void Material::DisableKeyword(std::string_view keyword) {
  // The set's transparent std::less<> lets find take the view without building a string; disabling
  // a keyword that is not enabled does nothing.
  if (auto found = keywords_.find(keyword); found != keywords_.end()) keywords_.erase(found);
}

bool Material::IsKeywordEnabled(std::string_view keyword) const { return keywords_.contains(keyword); }

void Material::CopyPropertiesFromMaterial(const Material& other) {
  shaderName_ = other.shaderName_;
  renderQueue_ = other.renderQueue_;
  properties_ = other.properties_;
  keywords_ = other.keywords_;
}

const Support::Type& Material::GetType() const { return Support::TypeOf<Material>(); }

Material* Instantiate(Material* original) {
  if (!original || !original->alive()) throw ArgumentError("The Object you want to instantiate is null.", "original");
  Material* copy = Material::New(*original);
  // Replaces the name New copied over: "Stone" gives "Stone(Clone)", and cloning that gives
  // "Stone(Clone)(Clone)".
  copy->set_name(original->name() + "(Clone)");
  return copy;
}

}  // namespace Engine
