/*
 * Keeps the padding of four edges, sums it per axis and hands each edge to a visitor under its
 * stored name.
 */
#pragma once
#include <cstdint>
#include <string_view>

namespace Engine {

// Padding inside a rect, in whole units per edge.
struct RectOffset {
  static constexpr std::string_view typeNamespace = "Engine", typeName = "RectOffset";
  int32_t left = 0;
  int32_t right = 0;
  int32_t top = 0;
  int32_t bottom = 0;

  int32_t horizontal() const { return left + right; }
  int32_t vertical() const { return top + bottom; }
  // Self is deduced from the argument, so the same body serves const and mutable offsets.
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("m_Left", self.left);
    v("m_Right", self.right);
    v("m_Top", self.top);
    v("m_Bottom", self.bottom);
  }
  friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

}  // namespace Engine
