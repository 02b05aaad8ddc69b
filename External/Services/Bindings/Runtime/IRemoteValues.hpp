#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "External/Services/Utils/Runtime/Functional/Option.hpp"

namespace Quillon::Services::Bindings {

// Typed configuration values by key: None when the key is unknown or its value is of another kind.
class IRemoteValues {
 public:
  static constexpr std::string_view typeNamespace = "Quillon.Services.Bindings", typeName = "IRemoteValues";

  virtual ~IRemoteValues() = default;
  virtual Functional::Option<std::string> GetString(const std::string& key) const = 0;
  virtual Functional::Option<bool> GetBool(const std::string& key) const = 0;
  virtual Functional::Option<int64_t> GetLong(const std::string& key) const = 0;
};

}  // namespace Quillon::Services::Bindings
