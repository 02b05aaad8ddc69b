#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/maths/Color32.hpp"

namespace Engine::Render {

// A character drawn into its layout box at a size in pixels: white pixels whose alpha is the glyph's
// coverage, row 0 at the bottom.
struct GlyphCell {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<Color32> pixels;
};

// The text font (DejaVu Sans Mono, rasterised with stb_truetype) cut into cells: a glyph is scaled so
// that its advance fills the measurer's advance (half the font size; a whole one for wide
// characters, the glyph centred), and centred vertically in the line box. The font is read once per
// process; without it every cell is null and one error is logged. Cells are kept by character and
// size, at most kMaxCells (then the cache starts over; cells handed out stay valid). Any thread.
class GlyphCache {
 public:
  static constexpr size_t kMaxCells = 4096;
  static GlyphCache& Shared();

  // The cell for a box of width × height pixels (each 1 to 1024); null outside that or without the font.
  std::shared_ptr<const GlyphCell> Cell(char32_t character, int32_t width, int32_t height);

 private:
  std::mutex mutex_;
  std::unordered_map<uint64_t, std::shared_ptr<const GlyphCell>> cells_;
};

}  // namespace Engine::Render
