/*
 * Wraps a 64-bit counter in a type of its own, so that a version is compared, hashed and advanced
 * without mixing with plain integers.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "support/Equality.hpp"

namespace Fablet::core::reactive {

// The change counter of a reactive value: 0 when the value is made, one more for every change.
// Wraps modulo 2^64.
class RxVersion {
 public:
  static constexpr std::string_view typeNamespace = "Fablet.core.reactive", typeName = "RxVersion";

  constexpr RxVersion() = default;
  constexpr explicit RxVersion(uint64_t version) : version_(version) {}

  constexpr uint64_t version() const { return version_; }
  // Leaves this version as it is; the largest 64-bit value is followed by 0.
  constexpr RxVersion next() const { return RxVersion(version_ + 1); }
  constexpr RxVersion& operator++() {
    ++version_;
    return *this;
  }
  constexpr RxVersion operator++(int) {
    RxVersion before = *this;
    ++version_;
    return before;
  }

  // Equality is the only comparison offered: after a wrap a newer version can hold the smaller
  // number.
  constexpr bool Equals(const RxVersion& other) const { return version_ == other.version_; }
  friend constexpr bool operator==(const RxVersion& a, const RxVersion& b) { return a.Equals(b); }
  int32_t GetHashCode() const { return Support::DefaultHash<uint64_t>::Hash(version_); }

  std::string AsString() const;  // "17"
  std::string ToString() const;  // "RxVersion(17)"

 private:
  uint64_t version_ = 0;
};

}  // namespace Fablet::core::reactive
