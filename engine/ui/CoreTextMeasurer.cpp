/*
 * Lays out text without a font, taking each character as one font size wide or half that. Measure
 * splits the text at newlines, wraps each paragraph into planned lines, drops the lines that do
 * not fit the height, and then places the rest in a box built from extents and pivot. Planned
 * lines are index ranges into the text, so each placed character keeps its source index. Positions
 * are relative to the pivot, with y pointing up.
 */
#include "engine/ui/ITextMeasurer.hpp"

#include <algorithm>

namespace Engine {

namespace {

struct PlannedLine {
  size_t start, end;  // [start, end) in the text, without the break's space or newline
  float width;
};

float Width(std::u32string_view text, size_t start, size_t end, float fontSize) {
  float width = 0;
  for (size_t i = start; i < end; ++i) width += CoreTextMeasurer::Advance(text[i], fontSize);
  return width;
}

// Greedy wrapping of one paragraph [start, end) into lines no wider than maxWidth (0: no limit).
void WrapParagraph(std::u32string_view text, size_t start, size_t end, float fontSize, float maxWidth,
                   std::vector<PlannedLine>& lines) {
  size_t lineStart = start;
  float width = 0;
  size_t lastSpace = std::u32string_view::npos;
  for (size_t i = start; i < end; ++i) {
    float advance = CoreTextMeasurer::Advance(text[i], fontSize);
    // A space never starts a new line, so it may hang over the limit. Requiring i > lineStart
    // gives each line at least one character, even when maxWidth is narrower than that character.
    if (maxWidth > 0 && width + advance > maxWidth && i > lineStart && text[i] != U' ') {
      // Breaks at the last space if the line has one, otherwise right before this character. At
      // font size 10 and width 20, "ab cd" overflows at d and breaks at index 2, while "abcde"
      // splits into "abcd" and "e".
      size_t breakAt = lastSpace != std::u32string_view::npos && lastSpace > lineStart ? lastSpace : i;
      lines.push_back({lineStart, breakAt, Width(text, lineStart, breakAt, fontSize)});
      // The space at the break belongs to neither line; the characters after it move down and are
      // measured again.
      lineStart = breakAt < i && text[breakAt] == U' ' ? breakAt + 1 : breakAt;
      width = Width(text, lineStart, i, fontSize);
      lastSpace = std::u32string_view::npos;
    }
    if (text[i] == U' ') lastSpace = i;
    width += advance;
  }
  // Pushed even when empty, so a blank line in the text keeps its height.
  lines.push_back({lineStart, end, Width(text, lineStart, end, fontSize)});
}

// Reads the anchor as a cell of a 3 x 3 grid: value 5 is column 2 and row 1, giving 1 (right) and
// 0.5 (middle).
float Column(TextAnchor anchor) { return static_cast<float>(static_cast<int32_t>(anchor) % 3) / 2.0f; }
float Row(TextAnchor anchor) { return static_cast<float>(static_cast<int32_t>(anchor) / 3) / 2.0f; }

}  // namespace

bool CoreTextMeasurer::IsWide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

float CoreTextMeasurer::Advance(char32_t c, float fontSize) {
  if (c == U'\n') return 0;
  return fontSize * (IsWide(c) ? 1.0f : 0.5f);
}

TextLayout CoreTextMeasurer::Measure(std::u32string_view text, const TextGenerationSettings& s) const {
  // Zero means no limit to WrapParagraph, so a wrapping box of zero width does not wrap either.
  float maxWidth = s.horizontalOverflow == HorizontalWrapMode::Wrap ? s.generationExtents.x : 0;
  std::vector<PlannedLine> planned;
  size_t start = 0;
  // Runs once more after a final newline: "a\n" gives two lines, and an empty text gives one.
  while (true) {
    size_t newline = text.find(U'\n', start);
    size_t end = newline == std::u32string_view::npos ? text.size() : newline;
    WrapParagraph(text, start, end, s.fontSize, maxWidth, planned);
    if (newline == std::u32string_view::npos) break;
    start = newline + 1;
  }
  float lineHeight = 1.2f * s.fontSize * s.lineSpacing;
  if (s.verticalOverflow == VerticalWrapMode::Truncate && s.generationExtents.y > 0 && lineHeight > 0) {
    auto fitting = static_cast<size_t>((s.generationExtents.y + 0.001f) / lineHeight);
    if (planned.size() > fitting) planned.resize(fitting);
  }

  TextLayout layout;
  layout.height = static_cast<float>(planned.size()) * lineHeight;
  for (const PlannedLine& line : planned) layout.width = std::max(layout.width, line.width);
  Vector2 extents = s.generationExtents;
  // Extents 100 x 40 with a centred pivot give a box from (-50, -20) to (50, 20).
  Rect box(-Vector2::Scale(extents, s.pivot), extents);
  float column = Column(s.textAnchor), row = Row(s.textAnchor);
  // Row 0 hangs from the top, row 1 centres the block, row 2 stands on the bottom.
  float top = box.yMax() - (box.height() - layout.height) * row;
  for (size_t i = 0; i < planned.size(); ++i) {
    const PlannedLine& line = planned[i];
    float lineTop = top - static_cast<float>(i) * lineHeight;
    // A centred line of width 60 in a box of 100 starts 20 in; a line wider than the box sticks
    // out equally on both sides.
    float x = box.xMin() + (box.width() - line.width) * column;
    // The first index is the current character count, so this must come before the line's
    // characters are added.
    layout.lines.push_back({static_cast<int32_t>(layout.characters.size()), static_cast<int32_t>(line.end - line.start),
                            line.width, lineTop, lineHeight});
    for (size_t c = line.start; c < line.end; ++c) {
      float advance = Advance(text[c], s.fontSize);
      layout.characters.push_back({static_cast<int32_t>(c), text[c], Rect(x, lineTop - lineHeight, advance, lineHeight)});
      x += advance;
    }
  }
  return layout;
}

}  // namespace Engine
