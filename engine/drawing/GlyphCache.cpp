/*
 * Turns characters into cached bitmaps of their glyphs' coverage. A request has its size checked,
 * gets the process-wide font, then under one mutex looks its cell up by a packed key and draws it
 * only on a miss. The font is loaded on first use and only read afterwards, and a cell is not
 * written again once it is in the map.
 */
#include "engine/drawing/GlyphCache.hpp"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/console/Console.hpp"
#include "engine/ui/ITextMeasurer.hpp"

namespace Engine::Render {

namespace {

// Keeps each side within the 11 bits KeyOf gives it.
constexpr int32_t kMaxCellSide = 1024;

// The font file, from the system's fonts-dejavu-core package (a trusted file, not outside input).
class Font {
 public:
  static const Font* Shared() {
    // Built once, by the first caller, even with several threads; a failed load is kept too, so
    // the file is not tried again.
    static const Font font;
    return font.ready_ ? &font : nullptr;
  }

  // Draws the glyph into the cell (alpha only), its advance scaled to fill `advance` pixels.
  void Draw(char32_t character, float advance, GlyphCell& cell) const {
    int glyph = stbtt_FindGlyphIndex(&info_, static_cast<int>(character));
    int advanceUnits = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&info_, glyph, &advanceUnits, &bearing);
    if (advanceUnits <= 0) advanceUnits = 1;
    float scale = advance / static_cast<float>(advanceUnits);
    float glyphWidth = static_cast<float>(advanceUnits) * scale;
    // Half the spare width goes on each side: 5 pixels for an advance of 10 in a 20-pixel cell.
    float left = (static_cast<float>(cell.width) - glyphWidth) * 0.5f;
    // The font's full height centred in the line box: the baseline's place from the top.
    float baseline = (static_cast<float>(cell.height) - static_cast<float>(ascent_ - descent_) * scale) * 0.5f +
                     static_cast<float>(ascent_) * scale;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // The glyph is rasterised at the fractional part of its place; originX and originY add the
    // whole part back.
    float shiftX = left - std::floor(left), shiftY = baseline - std::floor(baseline);
    stbtt_GetGlyphBitmapBoxSubpixel(&info_, glyph, scale, scale, shiftX, shiftY, &x0, &y0, &x1, &y1);
    int w = x1 - x0, h = y1 - y0;
    // A glyph without an outline, such as a space, leaves the cell transparent.
    if (w <= 0 || h <= 0) return;
    std::vector<unsigned char> coverage(static_cast<size_t>(w) * static_cast<size_t>(h));
    stbtt_MakeGlyphBitmapSubpixel(&info_, coverage.data(), w, h, w, scale, scale, shiftX, shiftY, glyph);
    int originX = static_cast<int>(std::floor(left)) + x0, originY = static_cast<int>(std::floor(baseline)) + y0;
    for (int row = 0; row < h; ++row) {
      int top = originY + row;  // from the cell's top
      if (top < 0 || top >= cell.height) continue;
      for (int column = 0; column < w; ++column) {
        int x = originX + column;
        if (x < 0 || x >= cell.width) continue;
        // The bitmap's rows run downwards while the cell's run upwards, so the row is flipped.
        size_t index =
            static_cast<size_t>(cell.height - 1 - top) * static_cast<size_t>(cell.width) + static_cast<size_t>(x);
        cell.pixels[index].a =
            coverage[static_cast<size_t>(row) * static_cast<size_t>(w) + static_cast<size_t>(column)];
      }
    }
  }

 private:
  Font() {
    std::ifstream file(PLAYHOUSE_TEXT_FONT, std::ios::binary);
    bytes_.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    const auto* data = reinterpret_cast<const unsigned char*>(bytes_.data());
    ready_ = !bytes_.empty() && stbtt_InitFont(&info_, data, stbtt_GetFontOffsetForIndex(data, 0)) != 0;
    if (!ready_) {
      Console::Error(std::string("The text font ") + PLAYHOUSE_TEXT_FONT + " cannot be read; texts are not drawn.",
                     "GlyphCache");
      return;
    }
    int lineGap = 0;
    stbtt_GetFontVMetrics(&info_, &ascent_, &descent_, &lineGap);
  }

  // info_ points into these bytes, so they must stay unchanged while the font is in use.
  std::string bytes_;
  stbtt_fontinfo info_{};
  bool ready_ = false;
  int ascent_ = 0;
  int descent_ = 0;
};

// Height takes bits 0 to 10, width bits 11 to 21 and the character those above, so sizes that
// passed Cell's check cannot collide.
uint64_t KeyOf(char32_t character, int32_t width, int32_t height) {
  return (static_cast<uint64_t>(character) << 22) | (static_cast<uint64_t>(width) << 11) |
         static_cast<uint64_t>(height);
}

}  // namespace

GlyphCache& GlyphCache::Shared() {
  static GlyphCache cache;
  return cache;
}

std::shared_ptr<const GlyphCell> GlyphCache::Cell(char32_t character, int32_t width, int32_t height) {
  if (width < 1 || height < 1 || width > kMaxCellSide || height > kMaxCellSide) return nullptr;
  const Font* font = Font::Shared();
  if (!font) return nullptr;
  std::lock_guard lock(mutex_);
  uint64_t key = KeyOf(character, width, height);
  if (auto found = cells_.find(key); found != cells_.end()) return found->second;
  if (cells_.size() >= kMaxCells) cells_.clear();
  auto cell = std::make_shared<GlyphCell>();
  cell->width = width;
  cell->height = height;
  cell->pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Color32(255, 255, 255, 0));
  // A 10-pixel narrow cell and a 20-pixel wide one both give a font size of 20, hence an advance
  // of 10.
  float fontSize = static_cast<float>(width) / (CoreTextMeasurer::IsWide(character) ? 1.0f : 0.5f);
  font->Draw(character, fontSize * 0.5f, *cell);
  cells_.emplace(key, cell);
  return cell;
}

}  // namespace Engine::Render
