/*
 * Maps a level to a string literal, so the returned view stays valid; a value outside the enum,
 * such as 7, gives "Unknown".
 */
#include "engine/console/ConsoleLevel.hpp"

namespace Engine {

std::string_view ConsoleLevelName(ConsoleLevel level) {
  switch (level) {
    case ConsoleLevel::Log:
      return "Log";
    case ConsoleLevel::Warning:
      return "Warning";
    case ConsoleLevel::Error:
      return "Error";
    case ConsoleLevel::Exception:
      return "Exception";
  }
  return "Unknown";
}

}  // namespace Engine
