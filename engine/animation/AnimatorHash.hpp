#pragma once
#include <cstdint>
#include <string_view>

namespace Engine {

// The fixed 32-bit hash of animator parameter and state names (CRC-32 of the UTF-8 bytes, as int32),
// the same in every process and on every machine. Animator::StringToHash gives it to the system.
int32_t AnimatorHash(std::string_view name);

}  // namespace Engine
