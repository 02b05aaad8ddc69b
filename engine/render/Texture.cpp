/*
 * Checks a texture's size before storing it, for construction and later resizes alike.
 */
#include "engine/render/Texture.hpp"

#include <string>

#include "engine/core/Errors.hpp"

namespace Engine {

Texture::Texture(int32_t width, int32_t height) { SetSize(width, height); }

void Texture::SetSize(int32_t width, int32_t height) {
  // Both checks precede the stores, so a throw leaves the old size; zero is allowed.
  if (width < 0 || height < 0) throw ArgumentError("A texture's width and height cannot be negative.", "width");
  if (width > kMaxSize || height > kMaxSize)
    throw ArgumentError("A texture's width and height cannot exceed " + std::to_string(kMaxSize) + ".", "width");
  width_ = width;
  height_ = height;
}

}  // namespace Engine
