#pragma once
#include <cstdint>
#include <string>

#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/render/Texture2D.hpp"
#include "support/Dictionary.hpp"

// Texture utilities. New textures belong to the World's assets. Main thread only.
namespace Exts::TextureExts {

// Textures made for assets, by asset path; empty in each new engine context.
Support::Dictionary<std::string, Engine::Handle<Engine::Texture2D>>& generatedTexturesForObjectsAtAssetPaths();
// Textures made for scene objects; empty in each new engine context.
Support::Dictionary<Engine::Handle<Engine::GameObject>, Engine::Handle<Engine::Texture2D>>&
generatedTexturesForSceneObjects();

// A copy cropped to the box of pixels that differ from the colour of pixel (0, 0), sampled on a
// 10-pixel grid and widened by 10 pixels on the low sides and 20 in size, at most (width - 1) ×
// (height - 1). Answers tex itself when nothing is to crop or the box would pass the texture's edge,
// null for a null or destroyed texture.
Engine::Texture2D* ClipTransparentPixels(const Engine::Handle<Engine::Texture2D>& tex);
// A new texture (tex's format, no mipmaps, applied) of the rectangle's pixels; null, reading
// nothing, when the rectangle does not lie inside tex or is empty.
Engine::Texture2D* ClipTo2(Engine::Texture2D& tex, int32_t x, int32_t y, int32_t width, int32_t height);
// Always passes: sets sizeOfFileMB to 0 and answers None.
Quillon::Services::Functional::Option<std::string> CheckIfTextureGetsCompressedCorrectly(
    const Engine::Handle<Engine::Texture2D>& tex, bool ignoreSmallFiles, float& sizeOfFileMB,
    bool autoFixUncompressedTextures);

}  // namespace Exts::TextureExts
