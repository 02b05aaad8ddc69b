#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "engine/maths/Color.hpp"
#include "engine/maths/Vector2.hpp"
#include "engine/maths/Vector4.hpp"
#include "engine/render/MaterialProperties.hpp"
#include "engine/render/Texture.hpp"

namespace Engine {

// A shader by name with its property values, shared by every renderer that uses it (a renderer's
// own copy comes from Renderer::material()). Reading a property the material does not have gives
// the type's default: clear black, 0, the zero vector, no texture, offset zero and scale one.
// Compared by identity.
class Material final : public Object {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "Material";

  explicit Material(std::string shaderName);
  // Owned by the World's assets.
  static Material* New(std::string shaderName);
  // A copy of the source's shader, properties, keywords and render queue, with the source's name.
  static Material* New(const Material& source);

  static constexpr std::string_view kColor = "_Color", kMainTex = "_MainTex";

  const std::string& shaderName() const { return shaderName_; }
  void set_shaderName(std::string name) { shaderName_ = std::move(name); }
  // Draw order among materials: lower first. 2000 (opaque geometry) unless set.
  int32_t renderQueue() const { return renderQueue_; }
  void set_renderQueue(int32_t queue) { renderQueue_ = queue; }

  bool HasProperty(std::string_view name) const;
  bool HasProperty(int32_t id) const { return properties_.Has(id); }
  Color GetColor(std::string_view name) const;
  Color GetColor(int32_t id) const;
  void SetColor(std::string_view name, Color value);
  void SetColor(int32_t id, Color value) { properties_.colors[id] = value; }
  float GetFloat(std::string_view name) const;
  float GetFloat(int32_t id) const;
  void SetFloat(std::string_view name, float value);
  void SetFloat(int32_t id, float value) { properties_.floats[id] = value; }
  // Integers are kept as floats, as the shader sees them.
  int32_t GetInt(std::string_view name) const { return static_cast<int32_t>(GetFloat(name)); }
  void SetInt(std::string_view name, int32_t value) { SetFloat(name, static_cast<float>(value)); }
  Vector4 GetVector(std::string_view name) const;
  Vector4 GetVector(int32_t id) const;
  void SetVector(std::string_view name, Vector4 value);
  void SetVector(int32_t id, Vector4 value) { properties_.vectors[id] = value; }
  Texture* GetTexture(std::string_view name) const;
  Texture* GetTexture(int32_t id) const;
  void SetTexture(std::string_view name, Texture* texture);
  void SetTexture(int32_t id, Texture* texture) { properties_.textures[id].texture = texture; }
  Vector2 GetTextureOffset(std::string_view name) const;
  void SetTextureOffset(std::string_view name, Vector2 offset);
  Vector2 GetTextureScale(std::string_view name) const;
  void SetTextureScale(std::string_view name, Vector2 scale);

  // "_Color".
  Color color() const { return GetColor(kColor); }
  void set_color(Color value) { SetColor(kColor, value); }
  // "_MainTex" with its offset and scale.
  Texture* mainTexture() const { return GetTexture(kMainTex); }
  void set_mainTexture(Texture* texture) { SetTexture(kMainTex, texture); }
  Vector2 mainTextureOffset() const { return GetTextureOffset(kMainTex); }
  void set_mainTextureOffset(Vector2 offset) { SetTextureOffset(kMainTex, offset); }
  Vector2 mainTextureScale() const { return GetTextureScale(kMainTex); }
  void set_mainTextureScale(Vector2 scale) { SetTextureScale(kMainTex, scale); }

  void EnableKeyword(std::string_view keyword) { keywords_.emplace(keyword); }
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const;
  // Takes the other's shader, properties, keywords and render queue.
  void CopyPropertiesFromMaterial(const Material& other);

  const MaterialProperties& properties() const { return properties_; }
  const Support::Type& GetType() const override;

 private:
  std::string shaderName_;
  int32_t renderQueue_ = 2000;
  MaterialProperties properties_;
  std::set<std::string, std::less<>> keywords_;
};

// A copy of the material named "<name>(Clone)", owned by the World's assets. Throws ArgumentError
// for a null or destroyed original.
Material* Instantiate(Material* original);

}  // namespace Engine
