/*
 * Defines the stages of a fetch and lists their names for the support library's enum traits.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "support/EnumTraits.hpp"

// Where the fetch of a FetchInstanceComponent stands.
enum class FetchType : int32_t { NotFetched = 0, Fetched = 1, Finished = 2 };

template <>
struct Support::EnumTraits<FetchType> {
  static constexpr std::string_view fullName = "FetchType";
  // A new enumerator needs its own pair here and a larger array size.
  static constexpr std::array<std::pair<FetchType, std::string_view>, 3> members{{
      {FetchType::NotFetched, "NotFetched"},
      {FetchType::Fetched, "Fetched"},
      {FetchType::Finished, "Finished"},
  }};
};
