#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/maths/Color.hpp"
#include "engine/maths/Color32.hpp"
#include "engine/images/ImageData.hpp"
#include "engine/maths/Rect.hpp"
#include "engine/render/Texture.hpp"
#include "engine/render/TextureFormat.hpp"

namespace Engine {

// A picture in memory: RGBA8 pixels, row 0 at the bottom, whatever format it declares; a new texture
// is clear. Pixel access is checked against the size: a pixel or block outside the texture throws
// OutOfRangeError, a colour array of the wrong length ArgumentError. On a texture that is no longer
// readable, pixel access is a console error that reads clear pixels and writes nothing.
class Texture2D final : public Texture {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "Texture2D";

  // Throws ArgumentError for a negative size or one above kMaxSize.
  Texture2D(int32_t width, int32_t height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = false);
  ~Texture2D() override;
  // The same, owned by the World's assets (freed when the World goes away).
  static Texture2D* New(int32_t width, int32_t height, TextureFormat format = TextureFormat::RGBA32,
                        bool mipChain = false);

  // Small opaque white and black textures of the current World, made on first use.
  static Texture2D* whiteTexture();
  static Texture2D* blackTexture();

  TextureFormat format() const { return format_; }
  int32_t mipmapCount() const { return mipmapCount_; }
  bool isReadable() const { return readable_; }
  // How many times Apply has uploaded the pixels (what a renderer would see changes by).
  int32_t appliedCount() const { return appliedCount_; }

  Color GetPixel(int32_t x, int32_t y) const;
  void SetPixel(int32_t x, int32_t y, Color color);
  // Row by row from the bottom left.
  std::vector<Color> GetPixels() const;
  std::vector<Color> GetPixels(int32_t x, int32_t y, int32_t blockWidth, int32_t blockHeight) const;
  void SetPixels(const std::vector<Color>& colors);
  void SetPixels(int32_t x, int32_t y, int32_t blockWidth, int32_t blockHeight, const std::vector<Color>& colors);
  std::vector<Color32> GetPixels32() const;
  void SetPixels32(const std::vector<Color32>& colors);
  // The buffer itself, row by row from the bottom left.
  const std::vector<Color32>& pixels() const { return pixels_; }

  // Uploads the pixel changes; makeNoLongerReadable drops the readable copy (isReadable turns false).
  void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
  // Copies the source rect of the active render texture (blank pixels when none is active) to
  // (destX, destY) here. The rect is taken in whole pixels, truncated and saturated (NaN as 0). Parts
  // of it outside the source are a console error and are skipped; parts outside this texture are
  // skipped. Only the overlap is visited, however large the rect.
  void ReadPixels(Rect source, int32_t destX, int32_t destY, bool recalculateMipMaps = true);
  // Gives the texture a new size and format with clear pixels; false (unchanged) for a negative size
  // or one above kMaxSize.
  bool Reinitialize(int32_t width, int32_t height, TextureFormat format, bool hasMipMap = false);
  // Replaces size and pixels with the decoded PNG or JPEG picture, keeping the format, and applies it
  // (markNonReadable drops the readable copy). False, and the texture unchanged, when the bytes do not
  // decode (the reason goes to the console as a warning).
  bool LoadImage(std::span<const uint8_t> bytes, bool markNonReadable = false);
  // The same with a picture decoded already; false (unchanged) for a malformed one.
  bool LoadImage(const Images::ImageData& image, bool markNonReadable = false);
  // The pixels as PNG; empty when the texture is not readable (a console error) or has no pixels.
  std::vector<uint8_t> EncodeToPNG() const;

  const Support::Type& GetType() const override;

 private:
  bool Readable() const;
  void CheckBlock(int32_t x, int32_t y, int32_t blockWidth, int32_t blockHeight) const;
  size_t IndexOf(int32_t x, int32_t y) const;

  TextureFormat format_;
  int32_t mipmapCount_;
  bool readable_ = true;
  int32_t appliedCount_ = 0;
  std::vector<Color32> pixels_;
};

}  // namespace Engine
