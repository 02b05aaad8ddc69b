#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/console/Console.hpp"

// Shared by the fuzz targets: the input as text, a quiet console, and a failed property as a crash.
namespace Fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// Bad input is logged on every run; the console would only slow the fuzzer down.
inline void SilenceConsole() {
  static const bool silenced = (Engine::Console::SetSinks({}), true);
  (void)silenced;
}

// A property that must hold for every input; the fuzzer reports the input that broke it.
inline void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz property broken: %s\n", what);
  std::abort();
}

}  // namespace Fuzz
