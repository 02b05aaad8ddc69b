/*
 * Translates between layer names and numbers and builds bit masks from names. The lookups and
 * SetLayerNames share one table of 32 names, reached through Names() and filled with the built-in
 * names at first.
 */
#include "engine/core/LayerMask.hpp"

#include <array>

#include "engine/context/PerEngine.hpp"

namespace Engine {

namespace {

constexpr size_t kLayerCount = 32;

std::array<std::string, kLayerCount> BuiltInNames() {
  std::array<std::string, kLayerCount> names;
  names[0] = "Default";
  names[1] = "TransparentFX";
  names[2] = "Ignore Raycast";
  names[4] = "Water";
  names[5] = "UI";
  return names;
}

struct LayerNames {
  std::array<std::string, kLayerCount> names = BuiltInNames();
};

std::array<std::string, kLayerCount>& Names() {
  static PerEngine<LayerNames> layers;
  return layers->names;
}

}  // namespace

// Unnamed layers hold empty strings, so without the first test an empty name would match layer 3
// in the built-in table. When two layers share a name, the lower number wins.
int32_t LayerMask::NameToLayer(std::string_view layerName) {
  if (layerName.empty()) return -1;
  const auto& names = Names();
  for (size_t layer = 0; layer < kLayerCount; ++layer)
    if (names[layer] == layerName) return static_cast<int32_t>(layer);
  return -1;
}

std::string LayerMask::LayerToName(int32_t layer) {
  if (layer < 0 || layer >= static_cast<int32_t>(kLayerCount)) return {};
  return Names()[static_cast<size_t>(layer)];
}

// "Default" and "UI" give bits 0 and 5, so 1 | 32 = 33. Unknown names add nothing.
int32_t LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
  uint32_t mask = 0;
  for (std::string_view name : layerNames)
    if (int32_t layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
  return static_cast<int32_t>(mask);
}

// Starts again from the built-in names, so names from an earlier call do not linger. An empty
// entry keeps the built-in name, and entries past the 32nd are ignored.
void LayerMask::SetLayerNames(std::span<const std::string> names) {
  auto& current = Names();
  current = BuiltInNames();
  for (size_t layer = 0; layer < kLayerCount && layer < names.size(); ++layer)
    if (!names[layer].empty()) current[layer] = names[layer];
}

}  // namespace Engine
