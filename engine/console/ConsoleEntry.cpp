/*
 * Builds the line piece by piece, leaving out the context and its colon when it is empty.
 */
#include "engine/console/ConsoleEntry.hpp"

namespace Engine {

std::string ConsoleEntry::ToString() const {
  std::string text = "[";
  text += ConsoleLevelName(level);
  text += "] ";
  if (!context.empty()) {
    text += context;
    text += ": ";
  }
  text += message;
  return text;
}

}  // namespace Engine
