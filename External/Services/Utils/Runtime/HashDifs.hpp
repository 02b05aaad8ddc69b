#pragma once
#include <cstdint>

#include "support/Equality.hpp"

namespace Quillon::Services::Utils {

// A change detector over a small group of values: it keeps the wrapping 32-bit sum of their default
// hashes (an empty handle or pointer adds 0) and tells whether the sum differs from the last one.
// Values whose hashes cancel out in the sum go unnoticed; the detectors accept that for speed.
class HashDifs {
 public:
  int32_t m_PrevHash = 0;

  template <class... Ts>
  static int32_t GetHash(const Ts&... values) {
    uint32_t sum = 0;
    ((sum += static_cast<uint32_t>(Support::DefaultHash<Ts>::Hash(values))), ...);
    return static_cast<int32_t>(sum);
  }

  // Stores the hash of the values; true when it differs from the one stored before.
  template <class... Ts>
  bool Push(const Ts&... values) {
    int32_t hash = GetHash(values...);
    bool changed = hash != m_PrevHash;
    m_PrevHash = hash;
    return changed;
  }
};

}  // namespace Quillon::Services::Utils
