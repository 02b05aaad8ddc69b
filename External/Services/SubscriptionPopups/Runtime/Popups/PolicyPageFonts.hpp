#pragma once
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/ui/RichTextLabel.hpp"

// Addition: the policy pages' font sizing.
namespace PolicyPageFonts {

// Gives every label of the list the font size; missing labels are skipped.
inline void SetFontSize(const std::vector<Engine::Handle<Engine::RichTextLabel>>& labels, float size) {
  for (const auto& label : labels)
    if (label) label->set_fontSize(size);
}

}  // namespace PolicyPageFonts
