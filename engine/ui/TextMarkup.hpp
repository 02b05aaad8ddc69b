#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A <link="id">…</link> span over the visible text.
struct TextLinkSpan {
  std::string id;
  int32_t firstCharIndex = 0;
  int32_t length = 0;
  std::string text;
};

// Text as shown: UTF-8 decoded to code points (invalid bytes become U+FFFD) and, with rich text, the
// tags b, i, u, s, color, size, material, quad, mark, sup, sub and link taken out. Anything else in
// angle brackets is shown as written. Links are read only with rich text.
struct TextMarkup {
  std::u32string visible;
  std::vector<TextLinkSpan> links;

  static TextMarkup Parse(std::string_view text, bool richText);
};

}  // namespace Engine
