#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "support/EnumTraits.hpp"

namespace Quillon::Services::Utils {

// Where a server request stands: running (or not started), finished with a body, or failed for good.
enum class ServerRequestState : int32_t { Initial = 0, Completed = 1, Error = 2 };

}  // namespace Quillon::Services::Utils

template <>
struct Support::EnumTraits<Quillon::Services::Utils::ServerRequestState> {
  static constexpr std::string_view fullName = "Quillon.Services.Utils.ServerRequestState";
  static constexpr std::array<std::pair<Quillon::Services::Utils::ServerRequestState, std::string_view>, 3> members{
      {{Quillon::Services::Utils::ServerRequestState::Initial, "Initial"},
       {Quillon::Services::Utils::ServerRequestState::Completed, "Completed"},
       {Quillon::Services::Utils::ServerRequestState::Error, "Error"}}};
};
