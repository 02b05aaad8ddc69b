#pragma once
#include <string>

namespace Quillon::Services::Bindings {

// A configuration key that may be absent: a missing value is a silent None. Its text form is the
// bare key.
class RemoteConfigKeyOptional {
 public:
  explicit RemoteConfigKeyOptional(std::string key) : key_(std::move(key)) {}
  const std::string& key() const { return key_; }
  const std::string& ToString() const { return key_; }
  bool operator==(const RemoteConfigKeyOptional&) const = default;

 private:
  std::string key_;
};

}  // namespace Quillon::Services::Bindings
