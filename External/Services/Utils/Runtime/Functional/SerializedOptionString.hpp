#pragma once
#include <string>
#include <string_view>

#include "External/Services/Utils/Runtime/Functional/SerializedOption.hpp"

namespace Quillon::Services::Functional {

// The stored optional text: a class of its own so that the engine's editor can show it.
class SerializedOptionString final : public SerializedOption<std::string> {
 public:
  static constexpr std::string_view typeNamespace = "Quillon.Services.Functional", typeName = "SerializedOptionString";

  SerializedOptionString() = default;
};

}  // namespace Quillon::Services::Functional
