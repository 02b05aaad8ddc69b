#pragma once
#include <cstdint>
#include <string_view>

#include "engine/maths/Color.hpp"
#include "engine/maths/Vector4.hpp"
#include "engine/render/MaterialProperties.hpp"
#include "engine/render/Texture.hpp"

namespace Engine {

// Property values that override a renderer's materials for that renderer alone, without copying a
// material (Renderer::SetPropertyBlock). A value type: the renderer keeps its own copy. A missing
// property reads as the given default (clear black, 0, the zero vector, no texture unless given).
class MaterialPropertyBlock {
 public:
  bool isEmpty() const { return properties_.empty(); }
  void Clear() { properties_.Clear(); }
  bool HasProperty(int32_t id) const { return properties_.Has(id); }
  bool HasProperty(std::string_view name) const;

  void SetColor(int32_t id, Color value) { properties_.colors[id] = value; }
  void SetColor(std::string_view name, Color value);
  Color GetColor(int32_t id, Color fallback = {}) const;
  Color GetColor(std::string_view name, Color fallback = {}) const;
  void SetFloat(int32_t id, float value) { properties_.floats[id] = value; }
  void SetFloat(std::string_view name, float value);
  float GetFloat(int32_t id, float fallback = 0) const;
  float GetFloat(std::string_view name, float fallback = 0) const;
  void SetVector(int32_t id, Vector4 value) { properties_.vectors[id] = value; }
  void SetVector(std::string_view name, Vector4 value);
  Vector4 GetVector(int32_t id, Vector4 fallback = {}) const;
  Vector4 GetVector(std::string_view name, Vector4 fallback = {}) const;
  void SetTexture(int32_t id, Texture* texture) { properties_.textures[id].texture = texture; }
  void SetTexture(std::string_view name, Texture* texture);
  Texture* GetTexture(int32_t id) const;
  Texture* GetTexture(std::string_view name) const;

  const MaterialProperties& properties() const { return properties_; }

 private:
  MaterialProperties properties_;
};

}  // namespace Engine
