#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "support/Equality.hpp"
#include "support/IDisposable.hpp"

namespace Fablet::core::reactive {

// One entry of a tracker's table. Equal when the disposables are (identity for every handle here).
class TrackedDisposable {
 public:
  static constexpr std::string_view typeNamespace = "Fablet.core.reactive", typeName = "TrackedDisposable";

  TrackedDisposable() = default;
  explicit TrackedDisposable(std::shared_ptr<Support::IDisposable> disposable) : disposable_(std::move(disposable)) {}

  const std::shared_ptr<Support::IDisposable>& disposable() const { return disposable_; }

  bool Equals(const TrackedDisposable& other) const { return Support::Equal(disposable_, other.disposable_); }
  friend bool operator==(const TrackedDisposable& a, const TrackedDisposable& b) { return a.Equals(b); }
  int32_t GetHashCode() const { return Support::Hash(disposable_); }
  // It has no text of its own: like any value without one, it prints its type's full name.
  std::string ToString() const;

 private:
  std::shared_ptr<Support::IDisposable> disposable_;
};

}  // namespace Fablet::core::reactive
