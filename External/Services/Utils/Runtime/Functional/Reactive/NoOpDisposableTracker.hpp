#pragma once
#include <memory>
#include <string_view>

#include "External/Services/Utils/Runtime/Functional/Reactive/IDisposableTracker.hpp"

namespace Fablet::core::reactive {

// A tracker that keeps nothing: a subscription made with it is owned by nobody and ends only when it is
// unsubscribed, so its handle must be kept by the caller (a handle nobody keeps breaks at once).
class NoOpDisposableTracker final : public IDisposableTracker {
 public:
  static constexpr std::string_view typeNamespace = "Fablet.core.reactive", typeName = "NoOpDisposableTracker";
  static const std::shared_ptr<NoOpDisposableTracker> instance;

  void Track(std::shared_ptr<Support::IDisposable>) override {}
  void Untrack(const std::shared_ptr<Support::IDisposable>&) override {}
  void Dispose() override {}
  int32_t trackedCount() const override { return 0; }
  Support::Seq<TrackedDisposable> trackedDisposables() const override { return {}; }
};

inline const std::shared_ptr<NoOpDisposableTracker> NoOpDisposableTracker::instance =
    std::make_shared<NoOpDisposableTracker>();

}  // namespace Fablet::core::reactive
