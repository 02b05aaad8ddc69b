// Feeds arbitrary received header lines to the header parser: it must answer a header or none.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/http/HttpExchange.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view line(reinterpret_cast<const char*>(data), size);
  std::optional<Engine::Ports::HttpHeader> header = Engine::Ports::ParseHeaderLine(line);
  if (header && header->first.empty()) __builtin_trap();
  return 0;
}
