#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "support/EnumTraits.hpp"

namespace Engine {

// How an HTTP exchange ended. A protocol error is an answer with a status of 400 or more; a
// data-processing error a body that could not be taken (too large, not a picture).
enum class HttpResult : int32_t { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

}  // namespace Engine

template <>
struct Support::EnumTraits<Engine::HttpResult> {
  static constexpr std::string_view fullName = "Engine.HttpResult";
  static constexpr std::array<std::pair<Engine::HttpResult, std::string_view>, 5> members{
      {{Engine::HttpResult::InProgress, "InProgress"},
       {Engine::HttpResult::Success, "Success"},
       {Engine::HttpResult::ConnectionError, "ConnectionError"},
       {Engine::HttpResult::ProtocolError, "ProtocolError"},
       {Engine::HttpResult::DataProcessingError, "DataProcessingError"}}};
};
