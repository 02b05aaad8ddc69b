// The UTF-16 helpers on outside text: lengths agree with the conversion, cuts inside the text
// succeed, cuts outside throw ArgumentOutOfRangeException, and converted text converts back.
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.hpp"
#include "support/Exceptions.hpp"
#include "support/Utf16.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  // The first two bytes pick a cut; the rest is the text.
  int32_t start = static_cast<int8_t>(data[0]);
  int32_t count = static_cast<int8_t>(data[1]);
  std::string_view text = Fuzz::Text(data + 2, size - 2);
  namespace U = Support::Utf16;

  std::u16string units = U::ToUtf16(text);
  int32_t length = U::Length(text);
  Fuzz::Require(static_cast<size_t>(length) == units.size(), "Length counts the converted units");
  Fuzz::Require(U::ToUtf16(U::FromUtf16(units)) == units, "converted text converts back");
  // Raw bytes read as UTF-16 units (lone surrogates included) convert without failing.
  std::u16string raw(reinterpret_cast<const char16_t*>(data), size / 2);
  U::FromUtf16(raw);

  U::DeterministicHashCode(text);
  int32_t order = U::CompareOrdinal(text, U::FromUtf16(units));
  Fuzz::Require(order == 0 || text != U::FromUtf16(units), "CompareOrdinal of equal texts is zero");

  bool inside = start >= 0 && count >= 0 && start <= length - count;
  try {
    std::string cut = U::Substring(text, start, count);
    Fuzz::Require(inside, "Substring outside the text throws");
    Fuzz::Require(U::Length(cut) == count, "a cut has the asked length");
  } catch (const Support::ArgumentOutOfRangeException&) {
    Fuzz::Require(!inside, "Substring inside the text succeeds");
  }
  try {
    U::Substring(text, start);
  } catch (const Support::ArgumentOutOfRangeException&) {
    Fuzz::Require(start < 0 || start > length, "Substring from inside the text succeeds");
  }
  try {
    U::At(text, start);
  } catch (const Support::ArgumentOutOfRangeException&) {
    Fuzz::Require(start < 0 || start >= length, "At inside the text succeeds");
  }
  return 0;
}
