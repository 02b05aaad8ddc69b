#include "External/Services/Utils/Runtime/persistence/JsonObjectScan.hpp"

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace JsonObjectScan {
namespace {

constexpr size_t npos = std::string_view::npos;

// The index of the quotation mark that ends the string whose content starts at from, or npos: the
// first one after an even run of backslashes.
size_t ClosingQuote(std::string_view json, size_t from) {
  for (size_t quote = json.find('"', from); quote != npos; quote = json.find('"', quote + 1)) {
    size_t backslashes = 0;
    while (quote - backslashes > from && json[quote - backslashes - 1] == '\\') ++backslashes;
    if (backslashes % 2 == 0) return quote;
  }
  return npos;
}

#if defined(__SSE2__)

// One bit per byte of a 64-byte block for each character the scan looks at.
struct BlockMasks {
  uint64_t quote = 0, backslash = 0, open = 0, close = 0;

  explicit BlockMasks(const char* block) {
    const __m128i quotes = _mm_set1_epi8('"'), backslashes = _mm_set1_epi8('\\');
    const __m128i opens = _mm_set1_epi8('{'), closes = _mm_set1_epi8('}');
    for (int32_t part = 0; part < 4; ++part) {
      __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * part));
      auto bits = [&](__m128i needle) {
        return static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, needle))))
               << (16 * part);
      };
      quote |= bits(quotes);
      backslash |= bits(backslashes);
      open |= bits(opens);
      close |= bits(closes);
    }
  }
};

// Bit i set when an odd number of bits at or below i are set.
uint64_t PrefixXor(uint64_t bits) {
  for (int32_t shift = 1; shift < 64; shift *= 2) bits ^= bits << shift;
  return bits;
}

// The bytes of the block that a backslash escapes, reading every backslash as escaping (right inside
// strings, where the caller checks they all are). carry: the first byte is escaped; set to whether
// the next block's first byte is.
uint64_t EscapedBytes(uint64_t backslashes, bool& carry) {
  uint64_t escaped = carry ? 1 : 0;
  carry = false;
  for (uint64_t rest = backslashes; rest != 0; rest &= rest - 1) {
    uint64_t bit = rest & -rest;
    if (escaped & bit) continue;
    if (bit == uint64_t{1} << 63)
      carry = true;
    else
      escaped |= bit << 1;
  }
  return escaped;
}

#endif

}  // namespace

size_t ObjectEndBytewise(std::string_view json, size_t start) {
  int64_t depth = 0;
  for (size_t k = start; k < json.size(); ++k) {
    char ch = json[k];
    if (ch == '"') {
      k = ClosingQuote(json, k + 1);
      if (k == npos) return npos;
    } else if (ch == '{') {
      ++depth;
    } else if (ch == '}' && --depth == 0) {
      return k;
    }
  }
  return npos;
}

size_t ObjectEnd(std::string_view json, size_t start) {
#if defined(__SSE2__)
  int64_t depth = 0;
  uint64_t inString = 0;  // all ones while the block before ended inside a string
  bool escapedCarry = false;
  char padded[64];
  for (size_t at = start; at < json.size(); at += 64) {
    const char* block = json.data() + at;
    if (json.size() - at < 64) {  // the last block, filled up with spaces, which change nothing
      std::memset(padded, ' ', sizeof padded);
      std::memcpy(padded, block, json.size() - at);
      block = padded;
    }
    BlockMasks masks(block);
    uint64_t escaped = masks.backslash == 0 && !escapedCarry ? 0 : EscapedBytes(masks.backslash, escapedCarry);
    uint64_t strings = PrefixXor(masks.quote & ~escaped) ^ inString;
    // A backslash outside a string is an ordinary character, which the block reading above is not.
    if ((masks.backslash & ~strings) != 0) return ObjectEndBytewise(json, start);
    for (uint64_t braces = (masks.open | masks.close) & ~strings; braces != 0; braces &= braces - 1) {
      uint64_t bit = braces & -braces;
      if (masks.open & bit)
        ++depth;
      else if (--depth == 0)
        return at + static_cast<size_t>(std::countr_zero(bit));
    }
    inString = (strings >> 63) != 0 ? ~uint64_t{0} : 0;
  }
  return npos;
#else
  return ObjectEndBytewise(json, start);
#endif
}

}  // namespace JsonObjectScan
