#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "support/EnumTraits.hpp"

namespace Fablet::core::concurrent {

// The kind of a Future. Successful is 0, so the zero future holds a value.
enum class FutureType : uint8_t { Successful = 0, Unfulfilled = 1, ASync = 2 };

}  // namespace Fablet::core::concurrent

template <>
struct Support::EnumTraits<Fablet::core::concurrent::FutureType> {
  using FutureType = Fablet::core::concurrent::FutureType;
  static constexpr std::string_view fullName = "Fablet.core.concurrent.FutureType";
  static constexpr std::array<std::pair<FutureType, std::string_view>, 3> members{
      {{FutureType::Successful, "Successful"}, {FutureType::Unfulfilled, "Unfulfilled"}, {FutureType::ASync, "ASync"}}};
};
