/*
 * Prints what the TapLog template hands over once it has turned its value into text.
 */
#include "External/Services/Utils/Runtime/Functional/Extensions.Options.hpp"

#include <string>

#include "engine/console/Console.hpp"

namespace Quillon::Services::Functional::Extensions::detail {

void WriteTapLogLine(std::string_view label, std::string_view text) {
  if (label.empty()) {
    Engine::Console::Error(text);
    return;
  }
  // An owned copy, since a view cannot grow: "hp" and "5" give "hp=5".
  std::string line(label);
  line += '=';
  line += text;
  Engine::Console::Error(line);
}

}  // namespace Quillon::Services::Functional::Extensions::detail
