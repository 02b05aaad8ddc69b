#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/maths/Vector2.hpp"
#include "engine/maths/Vector3.hpp"

namespace Engine {

// An axis-aligned rectangle: position (x, y) is its minimum corner. == is exact.
class Rect {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "Rect";

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float width, float height) : x_(x), y_(y), width_(width), height_(height) {}
  constexpr Rect(Vector2 position, Vector2 size) : Rect(position.x, position.y, size.x, size.y) {}
  static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
    return {xmin, ymin, xmax - xmin, ymax - ymin};
  }

  static const Rect zero;

  constexpr float x() const { return x_; }
  void set_x(float v) { x_ = v; }
  constexpr float y() const { return y_; }
  void set_y(float v) { y_ = v; }
  constexpr float width() const { return width_; }
  void set_width(float v) { width_ = v; }
  constexpr float height() const { return height_; }
  void set_height(float v) { height_ = v; }
  constexpr Vector2 position() const { return {x_, y_}; }
  void set_position(Vector2 v) { x_ = v.x, y_ = v.y; }
  constexpr Vector2 size() const { return {width_, height_}; }
  void set_size(Vector2 v) { width_ = v.x, height_ = v.y; }
  constexpr Vector2 center() const { return {x_ + width_ / 2.0f, y_ + height_ / 2.0f}; }
  // Moves the rectangle; the size stays.
  void set_center(Vector2 v) { x_ = v.x - width_ / 2.0f, y_ = v.y - height_ / 2.0f; }
  // Setting one edge keeps the opposite edge where it is.
  constexpr float xMin() const { return x_; }
  void set_xMin(float v);
  constexpr float yMin() const { return y_; }
  void set_yMin(float v);
  constexpr float xMax() const { return x_ + width_; }
  void set_xMax(float v) { width_ = v - x_; }
  constexpr float yMax() const { return y_ + height_; }
  void set_yMax(float v) { height_ = v - y_; }
  constexpr Vector2 min() const { return {xMin(), yMin()}; }
  void set_min(Vector2 v) { set_xMin(v.x), set_yMin(v.y); }
  constexpr Vector2 max() const { return {xMax(), yMax()}; }
  void set_max(Vector2 v) { set_xMax(v.x), set_yMax(v.y); }
  void Set(float x, float y, float width, float height) { *this = {x, y, width, height}; }

  // Minimum edges included, maximum edges excluded. With allowInverse a negative size counts as
  // the rectangle it spans.
  bool Contains(Vector2 point) const { return Contains(point, false); }
  bool Contains(Vector3 point) const { return Contains(Vector2(point), false); }
  bool Contains(Vector2 point, bool allowInverse) const;
  // Whether the interiors intersect.
  bool Overlaps(const Rect& other) const { return Overlaps(other, false); }
  bool Overlaps(const Rect& other, bool allowInverse) const;
  // (0, 0) is the minimum corner, (1, 1) the maximum; points outside are clamped.
  static Vector2 NormalizedToPoint(const Rect& rect, Vector2 normalizedCoordinates);
  static Vector2 PointToNormalized(const Rect& rect, Vector2 point);

  bool Equals(const Rect& other) const;
  int32_t GetHashCode() const;
  std::string ToString() const;  // "(x:0.00, y:0.00, width:1.00, height:1.00)"
  std::string ToString(std::string_view format) const;

  friend constexpr bool operator==(const Rect& a, const Rect& b) {
    return a.x_ == b.x_ && a.y_ == b.y_ && a.width_ == b.width_ && a.height_ == b.height_;
  }

 private:
  float x_ = 0;
  float y_ = 0;
  float width_ = 0;
  float height_ = 0;
};

inline constexpr Rect Rect::zero{0, 0, 0, 0};

}  // namespace Engine
