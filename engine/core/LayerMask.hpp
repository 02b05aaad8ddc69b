#pragma once
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

// A set of layers as a bit mask: bit n stands for layer n (0 to 31). The layer names are the current
// World's, from the project settings; a layer the settings leave unnamed keeps its built-in name
// ("Default" 0, "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4, "UI" 5) or has none.
struct LayerMask {
  int32_t value = 0;

  LayerMask() = default;
  LayerMask(int32_t mask) : value(mask) {}    // NOLINT: a mask and its number convert both ways
  operator int32_t() const { return value; }  // NOLINT

  // Stored as {"value": mask}.
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("value", self.value);
  }

  // The lowest layer of that name; -1 when no layer has it (also for "").
  static int32_t NameToLayer(std::string_view layerName);
  // Empty for an unnamed layer and for numbers outside 0 to 31.
  static std::string LayerToName(int32_t layer);
  // The mask of the named layers; names of no layer add nothing.
  static int32_t GetMask(std::initializer_list<std::string_view> layerNames);

  // Added for the project settings: the layer names by number (entries after the 32nd are ignored;
  // an empty entry leaves the layer to its built-in name).
  static void SetLayerNames(std::span<const std::string> names);
};

}  // namespace Engine
