#pragma once
#include <cstdint>

#include "engine/maths/Vector2.hpp"
#include "engine/render/TextAnchor.hpp"

namespace Engine {

enum class HorizontalWrapMode : int32_t { Wrap, Overflow };
enum class VerticalWrapMode : int32_t { Truncate, Overflow };

// How a text is laid out in its box: the box's size (generationExtents; 0 on an axis: unbounded) and
// pivot, the font size, line spacing, anchor, wrapping and whether rich-text tags are read.
struct TextGenerationSettings {
  float fontSize = 14;
  float lineSpacing = 1;
  bool richText = true;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  Vector2 generationExtents;
  Vector2 pivot{0.5f, 0.5f};
  TextAnchor textAnchor = TextAnchor::UpperLeft;
  float scaleFactor = 1;
};

}  // namespace Engine
