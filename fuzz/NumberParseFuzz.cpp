// Number parsing of outside text: never crashes, and what it reads writes back to the same value
// (integers through their default text, floats through the lossless shortest text: the default float
// text keeps only 7 or 15 significant digits).
#include <cmath>
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.hpp"
#include "support/NumberText.hpp"
#include "support/Parse.hpp"
#include "support/ToText.hpp"

namespace {

template <class T>
void RoundTrips(T value, bool (*parse)(std::string_view, T&)) {
  T again{};
  std::string written;
  if constexpr (std::is_floating_point_v<T>)
    written = Support::ShortestText(value);
  else
    written = Support::Text(value);
  Fuzz::Require(parse(written, again), "a written number parses");
  if constexpr (std::is_floating_point_v<T>)
    Fuzz::Require(std::isnan(value) ? std::isnan(again) : again == value, "a written float reads back equal");
  else
    Fuzz::Require(again == value, "a written integer reads back equal");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text = Fuzz::Text(data, size);
  int32_t small = 0;
  int64_t big = 0;
  double precise = 0;
  float single = 0;
  if (Support::TryParseInt32(text, small)) RoundTrips(small, &Support::TryParseInt32);
  if (Support::TryParseInt64(text, big)) RoundTrips(big, &Support::TryParseInt64);
  if (Support::TryParseDouble(text, precise)) RoundTrips(precise, &Support::TryParseDouble);
  if (Support::TryParseSingle(text, single)) RoundTrips(single, &Support::TryParseSingle);
  return 0;
}
