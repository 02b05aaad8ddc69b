#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/PositionOf3D.hpp"

// A point in a camera's view: x and y from 0 to 1 across the view, z as the camera gives it. A value
// type; Equals is exact equality of all three components.
class ViewportPosition : public PositionOf3D<ViewportPosition> {
 public:
  static constexpr std::string_view typeName = "ViewportPosition";
  using PositionOf3D::PositionOf3D;
};
