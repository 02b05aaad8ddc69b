#pragma once
#include <cstdint>
#include <map>
#include <optional>

#include "engine/core/Handle.hpp"
#include "engine/maths/Color.hpp"
#include "engine/maths/Vector2.hpp"
#include "engine/maths/Vector4.hpp"
#include "engine/render/Texture.hpp"

namespace Engine {

// Named shader values by property id (Shader::PropertyToID): colours, floats, vectors and textures
// with their offset and scale. The store behind Material and MaterialPropertyBlock; a missing
// property reads as none.
struct MaterialProperties {
  struct TextureSlot {
    Handle<Texture> texture;
    Vector2 offset;
    Vector2 scale{1, 1};
  };

  std::map<int32_t, Color> colors;
  std::map<int32_t, float> floats;
  std::map<int32_t, Vector4> vectors;
  std::map<int32_t, TextureSlot> textures;

  bool Has(int32_t id) const {
    return colors.contains(id) || floats.contains(id) || vectors.contains(id) || textures.contains(id);
  }
  bool empty() const { return colors.empty() && floats.empty() && vectors.empty() && textures.empty(); }
  void Clear() { *this = {}; }
  template <class T>
  static std::optional<T> Find(const std::map<int32_t, T>& values, int32_t id) {
    auto found = values.find(id);
    return found == values.end() ? std::nullopt : std::optional<T>(found->second);
  }
};

}  // namespace Engine
