#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "support/EnumTraits.hpp"

// The log level, for callers that choose it at run time (Log::LogT).
enum class LogT : int32_t { Debug = 0, Info = 1, Warning = 2, Error = 3, Exception = 4 };

template <>
struct Support::EnumTraits<LogT> {
  static constexpr std::string_view fullName = "LogT";
  static constexpr std::array<std::pair<LogT, std::string_view>, 5> members{{
      {LogT::Debug, "Debug"},
      {LogT::Info, "Info"},
      {LogT::Warning, "Warning"},
      {LogT::Error, "Error"},
      {LogT::Exception, "Exception"},
  }};
};
