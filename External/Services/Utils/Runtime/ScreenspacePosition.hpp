#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/PositionOf3D.hpp"

// A point on the screen: x and y in pixels, z as supplied. A value type; Equals is exact equality of
// all three components.
class ScreenspacePosition : public PositionOf3D<ScreenspacePosition> {
 public:
  static constexpr std::string_view typeName = "ScreenspacePosition";
  using PositionOf3D::PositionOf3D;
};
