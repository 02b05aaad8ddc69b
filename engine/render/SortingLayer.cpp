/*
 * Searches the current project settings' layer list on each call, so an id holds only while that
 * list keeps its order.
 */
#include "engine/render/SortingLayer.hpp"

#include "engine/scenes/ProjectSettings.hpp"

namespace Engine {

const std::vector<std::string>& SortingLayer::layers() { return ProjectSettings::current().sortingLayers; }

int32_t SortingLayer::NameToID(std::string_view name) {
  const auto& names = layers();
  // With duplicate names the first one wins.
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int32_t>(i);
  return 0;
}

std::string SortingLayer::IDToName(int32_t id) {
  return IsValid(id) ? layers()[static_cast<size_t>(id)] : std::string("<unknown layer>");
}

bool SortingLayer::IsValid(int32_t id) { return id >= 0 && id < static_cast<int32_t>(layers().size()); }

}  // namespace Engine
