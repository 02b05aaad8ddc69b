/*
 * Keeps a texture's pixels in one row-major Color32 buffer and guards access to it. The pixel
 * setters first have render textures draw the pictures they still owe, since those may sample the
 * old pixels, then check their arguments and the readable flag, and only then write. ReadPixels
 * draws owed pictures too, but clips its rect to the overlap instead of throwing. Textures made by
 * New are adopted by the asset store.
 */
#include "engine/render/Texture2D.hpp"

#include <algorithm>
#include <bit>
#include <memory>

#include "engine/console/Console.hpp"
#include "engine/context/PerEngine.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Errors.hpp"
#include "engine/core/World.hpp"
#include "engine/render/RenderTexture.hpp"
#include "engine/scenes/AssetStore.hpp"
#include "support/Format.hpp"
#include "support/Math.hpp"

namespace Engine {

namespace {

int32_t MipCount(int32_t width, int32_t height, bool mipChain) {
  if (!mipChain) return 1;
  // The bit width of the longest side counts the levels down to 1 pixel: 256 x 64 gives 9, and so
  // does 300 x 10. The extra 1 gives an empty texture one level.
  auto largest = static_cast<uint32_t>(std::max({width, height, 1}));
  return static_cast<int32_t>(std::bit_width(largest));
}

// A 4 x 4 texture of one colour, kept for the World's lifetime.
Texture2D* Plain(Handle<Texture2D>& slot, Color color, const char* name) {
  // A handle whose texture was destroyed reads as empty, so the next call makes a new one.
  if (!slot) {
    Texture2D* texture = Texture2D::New(4, 4);
    texture->SetPixels(std::vector<Color>(16, color));
    texture->Apply();
    texture->set_name(name);
    slot = texture;
  }
  return slot.get();
}

struct PlainTextures {
  Handle<Texture2D> white, black;
};

PlainTextures& Plains() {
  static PerEngine<PlainTextures> textures;
  return *textures;
}

}  // namespace

Texture2D* Texture2D::whiteTexture() { return Plain(Plains().white, Color(1, 1, 1, 1), "White"); }

Texture2D* Texture2D::blackTexture() { return Plain(Plains().black, Color(0, 0, 0, 1), "Black"); }

// The base constructor runs first and throws on a bad size, so the pixel count is never computed
// from a negative side.
Texture2D::Texture2D(int32_t width, int32_t height, TextureFormat format, bool mipChain)
    : Texture(width, height),
      format_(format),
      mipmapCount_(MipCount(width, height, mipChain)),
      pixels_(static_cast<size_t>(width) * static_cast<size_t>(height)) {}

Texture2D* Texture2D::New(int32_t width, int32_t height, TextureFormat format, bool mipChain) {
  auto texture = std::make_shared<Texture2D>(width, height, format, mipChain);
  AssetStore::current().Adopt(texture);
  return texture.get();
}

// Logs an error as well as answering, so callers ask once per operation rather than once per
// pixel.
bool Texture2D::Readable() const {
  if (!readable_)
    Console::Error(Support::Format("Texture '{0}' is not readable; its pixels cannot be accessed.", name()));
  return readable_;
}

void Texture2D::CheckBlock(int32_t x, int32_t y, int32_t blockWidth, int32_t blockHeight) const {
  // Subtracting the block size from the texture size cannot overflow, as x + blockWidth could. In
  // a texture 8 wide, a block 4 wide may start at 4 at most, and an empty block even at 8.
  if (x < 0 || y < 0 || blockWidth < 0 || blockHeight < 0 || x > width() - blockWidth || y > height() - blockHeight)
    throw OutOfRangeError("x", Support::Format("The block ({0}, {1}, {2} x {3}) lies outside the {4} x {5} texture '{6}'.",
                                               x, y, blockWidth, blockHeight, width(), height(), name()));
}

size_t Texture2D::IndexOf(int32_t x, int32_t y) const {
  // In a texture 8 wide, pixel (3, 2) is at 2 * 8 + 3 = 19.
  return static_cast<size_t>(y) * static_cast<size_t>(width()) + static_cast<size_t>(x);
}

Color Texture2D::GetPixel(int32_t x, int32_t y) const {
  CheckBlock(x, y, 1, 1);
  // The position was checked first, so a pixel outside throws even when the texture is not
  // readable.
  return Readable() ? static_cast<Color>(pixels_[IndexOf(x, y)]) : Color();
}

void Texture2D::SetPixel(int32_t x, int32_t y, Color color) {
  RenderTexture::DrawEveryOwedPicture();
  CheckBlock(x, y, 1, 1);
  if (Readable()) pixels_[IndexOf(x, y)] = Color32(color);
}

std::vector<Color> Texture2D::GetPixels() const { return GetPixels(0, 0, width(), height()); }

std::vector<Color> Texture2D::GetPixels(int32_t x, int32_t y, int32_t blockWidth, int32_t blockHeight) const {
  CheckBlock(x, y, blockWidth, blockHeight);
  std::vector<Color> colors(static_cast<size_t>(blockWidth) * static_cast<size_t>(blockHeight));
  // Still an array of the full block length, so callers can index it as usual.
  if (!Readable()) return colors;
  size_t i = 0;
  for (int32_t row = 0; row < blockHeight; ++row)
    for (int32_t column = 0; column < blockWidth; ++column)
      colors[i++] = static_cast<Color>(pixels_[IndexOf(x + column, y + row)]);
  return colors;
}

void Texture2D::SetPixels(const std::vector<Color>& colors) { SetPixels(0, 0, width(), height(), colors); }

void Texture2D::SetPixels(int32_t x, int32_t y, int32_t blockWidth, int32_t blockHeight,
                          const std::vector<Color>& colors) {
  RenderTexture::DrawEveryOwedPicture();
  CheckBlock(x, y, blockWidth, blockHeight);
  if (colors.size() != static_cast<size_t>(blockWidth) * static_cast<size_t>(blockHeight))
    throw ArgumentError(Support::Format("SetPixels needs {0} colours for a {1} x {2} block, not {3}.",
                                        blockWidth * blockHeight, blockWidth, blockHeight, colors.size()),
                        "colors");
  if (!Readable()) return;
  size_t i = 0;
  for (int32_t row = 0; row < blockHeight; ++row)
    for (int32_t column = 0; column < blockWidth; ++column) pixels_[IndexOf(x + column, y + row)] = Color32(colors[i++]);
}

std::vector<Color32> Texture2D::GetPixels32() const {
  return Readable() ? pixels_ : std::vector<Color32>(pixels_.size());
}

void Texture2D::SetPixels32(const std::vector<Color32>& colors) {
  RenderTexture::DrawEveryOwedPicture();
  // The length is checked before readability, so a wrong one throws on an unreadable texture too.
  if (colors.size() != pixels_.size())
    throw ArgumentError(Support::Format("SetPixels32 needs {0} colours, not {1}.", pixels_.size(), colors.size()),
                        "colors");
  if (Readable()) pixels_ = colors;
}

void Texture2D::Apply(bool /*updateMipmaps*/, bool makeNoLongerReadable) {
  // Counts each call, whether or not pixels changed. Turning readable_ off leaves pixels_ in
  // place, and pixels() still returns it.
  ++appliedCount_;
  if (makeNoLongerReadable) readable_ = false;
}

void Texture2D::ReadPixels(Rect source, int32_t destX, int32_t destY, bool /*recalculateMipMaps*/) {
  RenderTexture::DrawEveryOwedPicture();
  if (!Readable()) return;
  RenderTexture* active = RenderTexture::active();
  // Without an active render texture the screen's size sets the limits, though the pixels copied
  // are blank.
  int64_t sourceWidth = active ? active->width() : world().screenWidth();
  int64_t sourceHeight = active ? active->height() : world().screenHeight();
  // Saturated to whole pixels first (NaN reads as 0), then added in 64 bits, so no rect overflows.
  int64_t x0 = Support::Math::TruncToInt32(source.x()), y0 = Support::Math::TruncToInt32(source.y());
  int64_t w = Support::Math::TruncToInt32(source.width()), h = Support::Math::TruncToInt32(source.height());
  // The error does not end the call: the part that overlaps is still copied.
  if (x0 < 0 || y0 < 0 || w < 0 || h < 0 || x0 + w > sourceWidth || y0 + h > sourceHeight)
    Console::Error(Support::Format("Trying to read pixels {0} outside the {1} x {2} source.", source.ToString(),
                                   sourceWidth, sourceHeight));
  // Only the part inside both the source and this texture is visited.
  int64_t offsetX = destX - x0, offsetY = destY - y0;  // destination = source + offset
  // -offsetX is the source column that lands on column 0 here. With x0 = 2, w = 10, destX = 5 and
  // both pictures 8 wide, offsetX is 3, fromX is max(2, 0, -3) = 2 and toX is min(12, 8, 5) = 5,
  // so three columns go to 5..7. Without overlap, toX is not above fromX and the loop does
  // nothing.
  int64_t fromX = std::max({x0, int64_t{0}, -offsetX}), toX = std::min({x0 + w, sourceWidth, width() - offsetX});
  int64_t fromY = std::max({y0, int64_t{0}, -offsetY}), toY = std::min({y0 + h, sourceHeight, height() - offsetY});
  // An active render texture that is not created reads as blank as well.
  bool blank = !active || !active->IsCreated();
  for (int64_t sy = fromY; sy < toY; ++sy)
    for (int64_t sx = fromX; sx < toX; ++sx) {
      auto dx = static_cast<int32_t>(sx + offsetX), dy = static_cast<int32_t>(sy + offsetY);
      pixels_[IndexOf(dx, dy)] = blank ? Color32() : active->GetPixel32(static_cast<int32_t>(sx), static_cast<int32_t>(sy));
    }
}

bool Texture2D::Reinitialize(int32_t width, int32_t height, TextureFormat format, bool hasMipMap) {
  RenderTexture::DrawEveryOwedPicture();
  // Tested here because SetSize would throw, while this method answers false.
  if (width < 0 || height < 0 || width > kMaxSize || height > kMaxSize) return false;
  SetSize(width, height);
  format_ = format;
  mipmapCount_ = MipCount(width, height, hasMipMap);
  // assign overwrites each old pixel, even when the size stays the same; readable_ and
  // appliedCount_ keep their values.
  pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Color32());
  return true;
}

// A picture owed to a render texture may sample this one: it is drawn while this one is as it saw it.
Texture2D::~Texture2D() { RenderTexture::DrawEveryOwedPicture(); }

const Support::Type& Texture2D::GetType() const { return Support::TypeOf<Texture2D>(); }

}  // namespace Engine
