#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "support/EnumTraits.hpp"

// A character's facial expression. It indexes the character's expression sound lists, and the mouth
// animator has one state named exactly after each value.
enum class ExpressionType : int32_t {
  Neutral = 0,
  Smile = 1,
  Open = 2,
  Eat = 3,
  Laugh = 4,
  Wow = 5,
  Mad = 6,
  Drink = 7
};

template <>
struct Support::EnumTraits<ExpressionType> {
  static constexpr std::string_view fullName = "ExpressionType";
  static constexpr std::array<std::pair<ExpressionType, std::string_view>, 8> members{{
      {ExpressionType::Neutral, "Neutral"},
      {ExpressionType::Smile, "Smile"},
      {ExpressionType::Open, "Open"},
      {ExpressionType::Eat, "Eat"},
      {ExpressionType::Laugh, "Laugh"},
      {ExpressionType::Wow, "Wow"},
      {ExpressionType::Mad, "Mad"},
      {ExpressionType::Drink, "Drink"},
  }};
};
