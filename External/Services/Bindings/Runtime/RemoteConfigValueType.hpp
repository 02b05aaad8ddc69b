#pragma once
#include <cstdint>

namespace Quillon::Services::Bindings::RemoteConfig {

// The kind of a configuration default; the numbers are those stored in the defaults' "Type".
enum class RemoteConfigValueType : std::int32_t {
  Bool = 0,
  Long = 1,
  String = 2,
};

}  // namespace Quillon::Services::Bindings::RemoteConfig
