/*
 * Builds a path's text by following the parent links up to the root and then reading that chain
 * backwards.
 */
#include "engine/data/FieldPath.hpp"

#include <vector>

namespace Engine {

std::string FieldPath::ToString() const {
  std::vector<const FieldPath*> chain;
  for (const FieldPath* at = this; at; at = at->parent) chain.push_back(at);
  std::string text;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const FieldPath& part = **it;
    if (part.index != kNoIndex) {
      text += '[';
      text += std::to_string(part.index);
      text += ']';
    } else if (!part.name.empty()) {
      // The dot goes only between parts, so an empty root name gives "steps[2]", not ".steps[2]".
      if (!text.empty()) text += '.';
      text += part.name;
    }
  }
  return text;
}

}  // namespace Engine
