/*
 * Crops textures to their visible content and holds two per-engine tables of generated textures.
 * ClipTransparentPixels samples the texture to find a box and hands it to ClipTo2, which checks
 * the rectangle and copies the pixels. The source texture is only read; callers may get that same
 * texture back, so they must not assume a new one.
 */
#include "External/Services/Utils/Runtime/TextureExts.hpp"

#include <algorithm>

#include "engine/context/PerEngine.hpp"

namespace Exts::TextureExts {
namespace {

using Engine::Color;
using Engine::Texture2D;

constexpr int32_t kGrid = 10;
// The engine's colour equality: squared distance over the four components.
constexpr float kSameColour = 9.9999994e-11f;

Engine::PerEngine<Support::Dictionary<std::string, Engine::Handle<Texture2D>>> byAssetPath;
Engine::PerEngine<Support::Dictionary<Engine::Handle<Engine::GameObject>, Engine::Handle<Texture2D>>> bySceneObject;

bool SameColour(const Color& a, const Color& b) {
  float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  // Alpha weighs as much as each colour channel. A single 8-bit step in one channel, about
  // 0.000015 squared, already counts as different.
  return dr * dr + dg * dg + db * db + da * da < kSameColour;
}

}  // namespace

Support::Dictionary<std::string, Engine::Handle<Texture2D>>& generatedTexturesForObjectsAtAssetPaths() {
  return *byAssetPath;
}

Support::Dictionary<Engine::Handle<Engine::GameObject>, Engine::Handle<Texture2D>>& generatedTexturesForSceneObjects() {
  return *bySceneObject;
}

Texture2D* ClipTransparentPixels(const Engine::Handle<Texture2D>& handle) {
  Texture2D* tex = handle.get();
  if (!tex) return nullptr;
  const int32_t width = tex->width(), height = tex->height();
  if (width == 0 || height == 0) return tex;
  Color background = tex->GetPixel(0, 0);
  // The box starts inverted so that the first differing sample sets all four edges. If none
  // differs in a 100-wide texture, w comes to 0 - 99 + 20 = -79 and the original is returned.
  int32_t minX = width - 1, minY = height - 1, maxX = 0, maxY = 0;
  for (int32_t x = 0; x < width; x += kGrid)
    for (int32_t y = 0; y < height; y += kGrid) {
      if (SameColour(tex->GetPixel(x, y), background)) continue;
      minX = std::min(minX, x);
      minY = std::min(minY, y);
      maxX = std::max(maxX, x);
      maxY = std::max(maxY, y);
    }
  // Differing samples from x = 30 to 60 give w = 50 starting at 20, so columns 20 to 69 are kept,
  // up to the next sample at 70.
  int32_t w = maxX - minX + 2 * kGrid;
  int32_t h = maxY - minY + 2 * kGrid;
  if (w < 0) return tex;
  w = std::min(w, width - 1);
  if (w == 0) return tex;
  h = std::clamp(h, 0, height - 1);
  if (h == 0) return tex;
  Texture2D* clipped = ClipTo2(*tex, std::max(minX - kGrid, 0), std::max(minY - kGrid, 0), w, h);
  return clipped ? clipped : tex;
}

Texture2D* ClipTo2(Texture2D& tex, int32_t x, int32_t y, int32_t width, int32_t height) {
  // Subtracting the size from the texture's extent, rather than adding it to x or y, avoids
  // integer overflow for large arguments.
  if (x < 0 || y < 0 || width <= 0 || height <= 0 || x > tex.width() - width || y > tex.height() - height)
    return nullptr;
  Texture2D* clipped = Texture2D::New(width, height, tex.format(), false);
  clipped->SetPixels(tex.GetPixels(x, y, width, height));
  // Apply has to follow SetPixels so that it covers the copied pixels.
  clipped->Apply();
  return clipped;
}

Quillon::Services::Functional::Option<std::string> CheckIfTextureGetsCompressedCorrectly(
    const Engine::Handle<Texture2D>& /*tex*/, bool /*ignoreSmallFiles*/, float& sizeOfFileMB,
    bool /*autoFixUncompressedTextures*/) {
  sizeOfFileMB = 0;
  return Quillon::Services::Functional::None::_;
}

}  // namespace Exts::TextureExts
