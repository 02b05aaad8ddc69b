/*
 * Defines a two-way choice for messages that find no method, and the trait that gives its names as
 * text.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "support/EnumTraits.hpp"

namespace Engine {

// Whether a message that reaches no method is an error.
enum class SendMessageOptions : int32_t { RequireReceiver = 0, DontRequireReceiver = 1 };

}  // namespace Engine

template <>
struct Support::EnumTraits<Engine::SendMessageOptions> {
  static constexpr std::string_view fullName = "Engine.SendMessageOptions";
  // The size is fixed by hand: an enumerator added above needs a pair here and a larger count.
  static constexpr std::array<std::pair<Engine::SendMessageOptions, std::string_view>, 2> members{
      {{Engine::SendMessageOptions::RequireReceiver, "RequireReceiver"},
       {Engine::SendMessageOptions::DontRequireReceiver, "DontRequireReceiver"}}};
};
