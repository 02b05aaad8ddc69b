#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/AdvancedComponent.hpp"

namespace Quillon::Services::Utils {

// Authoring tool for polygons made of child transforms: Round doubles the points, inserting a rounded
// midpoint between every two neighbours.
class TransformPolygonRounderEx : public AdvancedComponent {
 public:
  static constexpr std::string_view typeNamespace = "Quillon.Services.Utils", typeName = "TransformPolygonRounderEx";

  // Replaces the n children by 2n new ones named "0", "1", ... in order: the even ones at the old
  // points, the odd ones on the closed Hermite curve halfway to the next point. The old child objects
  // are destroyed at once.
  void Round();
};

}  // namespace Quillon::Services::Utils
