#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace Support::Utf16 {

// Texts are UTF-8; wherever the system counts, cuts or hashes text it counts UTF-16 code units.
// Invalid UTF-8 reads as U+FFFD, and a cut inside a surrogate pair yields U+FFFD: nothing here throws
// on outside text.
int32_t Length(std::string_view s);
std::u16string ToUtf16(std::string_view s);
std::string FromUtf16(std::u16string_view u);
// Throws ArgumentOutOfRangeException when the range is outside the text, as the platform does.
std::string Substring(std::string_view s, int32_t start, int32_t count);
std::string Substring(std::string_view s, int32_t start);
char16_t At(std::string_view s, int32_t index);
// The two-lane hash over UTF-16 code units that is stable across runs and machines.
int32_t DeterministicHashCode(std::string_view s);
// Ordinal comparison by UTF-16 code units: negative, zero or positive.
int32_t CompareOrdinal(std::string_view a, std::string_view b);

}  // namespace Support::Utf16
