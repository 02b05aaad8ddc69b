#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Testing {

// The lines of a recorder's log that start with the prefix, in order.
inline std::vector<std::string> LinesStartingWith(const std::vector<std::string>& log, std::string_view prefix) {
  std::vector<std::string> found;
  for (const std::string& line : log)
    if (line.starts_with(prefix)) found.push_back(line);
  return found;
}

}  // namespace Engine::Testing
