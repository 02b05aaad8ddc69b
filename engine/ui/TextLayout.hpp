#pragma once
#include <cstdint>
#include <vector>

#include "engine/maths/Rect.hpp"

namespace Engine {

// One shown character: its index in the visible text (tags removed) and its box in the text's box
// space (the rect's local space: the box spans −extents ⊙ pivot to extents ⊙ (1 − pivot)).
struct TextCharacterBox {
  int32_t index = 0;
  char32_t codePoint = 0;
  Rect box;
};

struct TextLine {
  int32_t startCharIndex = 0;
  int32_t length = 0;
  float width = 0;
  float top = 0;
  float height = 0;
};

// A measured text: the shown characters and lines (after wrapping and truncation), and the size of
// the whole block.
struct TextLayout {
  std::vector<TextCharacterBox> characters;
  std::vector<TextLine> lines;
  float width = 0;
  float height = 0;
};

}  // namespace Engine
