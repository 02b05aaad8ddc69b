#pragma once
#include <cstdint>
#include <string_view>

namespace Engine {

// The console's channels.
enum class ConsoleLevel : int32_t { Log = 0, Warning = 1, Error = 2, Exception = 3 };

std::string_view ConsoleLevelName(ConsoleLevel level);

}  // namespace Engine
