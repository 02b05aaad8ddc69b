/*
 * Formats the entry and its newline into one string and passes it to stderr in one call.
 */
#include "engine/console/StandardErrorSink.hpp"

#include <cstdio>

namespace Engine {

void StandardErrorSink::Write(const ConsoleEntry& entry) {
  std::string line = entry.ToString();
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace Engine
