#pragma once
#include <string>
#include <string_view>

namespace Fablet::engine::Utilities {

// An editor annotation holding one message; no runtime behaviour.
struct InfoBoxButtonAttribute {
  static constexpr std::string_view typeNamespace = "Fablet.engine.Utilities", typeName = "InfoBoxButtonAttribute";
  explicit InfoBoxButtonAttribute(std::string message) : message(std::move(message)) {}
  std::string message;
};

}  // namespace Fablet::engine::Utilities
