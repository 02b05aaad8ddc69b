#pragma once
#include <string>

namespace Quillon::Services::Bindings {

// A configuration key that must exist: a missing value is logged as an error and reads as the
// kind's default. Its text form is the bare key.
class RemoteConfigKey {
 public:
  explicit RemoteConfigKey(std::string key) : key_(std::move(key)) {}
  const std::string& key() const { return key_; }
  const std::string& ToString() const { return key_; }
  bool operator==(const RemoteConfigKey&) const = default;

 private:
  std::string key_;
};

}  // namespace Quillon::Services::Bindings
