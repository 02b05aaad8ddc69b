/*
 * Moves the minimum edges of a rectangle, tests it against points and other rectangles, and
 * converts, compares and prints it. Just the minimum corner and the size are stored, so the
 * maximum edges are sums worked out on demand. The tests take the edges as they stand unless
 * allowInverse is set; then Ordered swaps reversed edges first.
 */
#include "engine/maths/Rect.hpp"

#include "engine/maths/Mathf.hpp"
#include "support/Equality.hpp"
#include "support/NumberText.hpp"

namespace Engine {
namespace {

// The same area with a non-negative size.
Rect Ordered(const Rect& r) {
  // With x 5 and width -3 the edges are 5 and 2, so the result has x 2 and width 3.
  return Rect::MinMaxRect(Mathf::Min(r.xMin(), r.xMax()), Mathf::Min(r.yMin(), r.yMax()),
                          Mathf::Max(r.xMin(), r.xMax()), Mathf::Max(r.yMin(), r.yMax()));
}

}  // namespace

void Rect::set_xMin(float v) {
  // Read before x_ changes, because xMax() is derived from it. With x 1 and width 4, moving the
  // edge to 3 leaves width 2; moving it past 5 makes the width negative.
  float oldMax = xMax();
  x_ = v;
  width_ = oldMax - x_;
}

void Rect::set_yMin(float v) {
  float oldMax = yMax();
  y_ = v;
  height_ = oldMax - y_;
}

bool Rect::Contains(Vector2 point, bool allowInverse) const {
  Rect r = allowInverse ? Ordered(*this) : *this;
  // An unordered rectangle of zero or negative width or height contains no point, as its maximum
  // edge is not above its minimum.
  return point.x >= r.xMin() && point.x < r.xMax() && point.y >= r.yMin() && point.y < r.yMax();
}

bool Rect::Overlaps(const Rect& other, bool allowInverse) const {
  Rect a = allowInverse ? Ordered(*this) : *this;
  Rect b = allowInverse ? Ordered(other) : other;
  // Strict comparisons, so rectangles that merely share an edge do not overlap.
  return b.xMax() > a.xMin() && b.xMin() < a.xMax() && b.yMax() > a.yMin() && b.yMin() < a.yMax();
}

Vector2 Rect::NormalizedToPoint(const Rect& rect, Vector2 normalized) {
  return {Mathf::Lerp(rect.xMin(), rect.xMax(), normalized.x), Mathf::Lerp(rect.yMin(), rect.yMax(), normalized.y)};
}

Vector2 Rect::PointToNormalized(const Rect& rect, Vector2 point) {
  return {Mathf::InverseLerp(rect.xMin(), rect.xMax(), point.x), Mathf::InverseLerp(rect.yMin(), rect.yMax(), point.y)};
}

bool Rect::Equals(const Rect& other) const {
  return Support::Equal(x_, other.x_) && Support::Equal(y_, other.y_) && Support::Equal(width_, other.width_) &&
         Support::Equal(height_, other.height_);
}
int32_t Rect::GetHashCode() const { return Support::HashCombine(x_, y_, width_, height_); }

std::string Rect::ToString() const { return ToString("F2"); }

std::string Rect::ToString(std::string_view format) const {
  return "(x:" + Support::FormatNumber(x_, format) + ", y:" + Support::FormatNumber(y_, format) +
         ", width:" + Support::FormatNumber(width_, format) + ", height:" + Support::FormatNumber(height_, format) +
         ")";
}

}  // namespace Engine
