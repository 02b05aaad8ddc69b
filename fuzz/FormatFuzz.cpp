// Composite formatting with the pattern (and the number formats inside it) taken from the input:
// a bad pattern throws FormatException, nothing else happens.
#include <cstdint>
#include <limits>
#include <string>

#include "fuzz/FuzzSupport.hpp"
#include "support/Exceptions.hpp"
#include "support/Format.hpp"
#include "support/TimeSpan.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view pattern = Fuzz::Text(data, size);
  try {
    Support::Format(pattern, int32_t{-42}, 3.25, std::string("text"), std::numeric_limits<int64_t>::min(),
                    std::numeric_limits<float>::quiet_NaN(), uint32_t{7}, true, Support::TimeSpan::FromSeconds(90.5));
  } catch (const Support::FormatException&) {
  }
  // The same text as the format of single numbers.
  for (double value : {0.0, -1.5, 1e300, std::numeric_limits<double>::infinity()}) {
    try {
      Support::FormatNumber(value, pattern);
    } catch (const Support::FormatException&) {
    }
  }
  for (int64_t value : {int64_t{0}, int64_t{-123456789}, std::numeric_limits<int64_t>::min()}) {
    try {
      Support::FormatNumber(value, pattern);
    } catch (const Support::FormatException&) {
    }
  }
  return 0;
}
