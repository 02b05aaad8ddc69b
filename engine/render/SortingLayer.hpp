#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The renderer sorting layers of the project settings ("sortingLayers"), drawn in list order; a
// layer's id is its place in the list, so "Default" (the first) is 0.
class SortingLayer {
 public:
  // 0 (the first layer) for an unknown name.
  static int32_t NameToID(std::string_view name);
  // "<unknown layer>" for an unknown id.
  static std::string IDToName(int32_t id);
  static bool IsValid(int32_t id);
  static const std::vector<std::string>& layers();
};

}  // namespace Engine
