#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/Object.hpp"
#include "engine/render/FilterMode.hpp"
#include "engine/render/TextureWrapMode.hpp"

namespace Engine {

// Base of the picture assets (Texture2D, RenderTexture): a size in pixels and how it is sampled.
// Compared by identity.
class Texture : public Object {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "Texture";
  // The largest width or height a texture may have.
  static constexpr int32_t kMaxSize = 8192;

  int32_t width() const { return width_; }
  int32_t height() const { return height_; }
  FilterMode filterMode() const { return filterMode_; }
  void set_filterMode(FilterMode mode) { filterMode_ = mode; }
  TextureWrapMode wrapMode() const { return wrapMode_; }
  void set_wrapMode(TextureWrapMode mode) { wrapMode_ = mode; }
  int32_t anisoLevel() const { return anisoLevel_; }
  void set_anisoLevel(int32_t level) { anisoLevel_ = level; }
  float mipMapBias() const { return mipMapBias_; }
  void set_mipMapBias(float bias) { mipMapBias_ = bias; }

 protected:
  // Throws ArgumentError for a negative size or one above kMaxSize.
  Texture(int32_t width, int32_t height);
  void SetSize(int32_t width, int32_t height);

 private:
  int32_t width_ = 0;
  int32_t height_ = 0;
  FilterMode filterMode_ = FilterMode::Bilinear;
  TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
  int32_t anisoLevel_ = 1;
  float mipMapBias_ = 0;
};

}  // namespace Engine
