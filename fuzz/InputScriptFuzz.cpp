// Feeds arbitrary bytes to the scripted input parser: it must answer true or false, never crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/input/InputScript.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Engine::ScriptedInput input;
  int32_t line = 0;
  std::string error;
  Engine::InputScript::Parse(std::string_view(reinterpret_cast<const char*>(data), size), input, line, error);
  return 0;
}
