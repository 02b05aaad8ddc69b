#pragma once
#include <cstdint>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>

#include "External/Services/Utils/Runtime/Functional/CallerData.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/DisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IDisposableTracker.hpp"

namespace Fablet::core::reactive {

// A tracker for one lifetime: it forwards to an inner DisposableTracker until it is disposed, and from
// then on logs an error for every Track (disposing the item at once) and Untrack. It never becomes live
// again.
class DisposableOneUseTracker final : public IDisposableTracker {
 public:
  static constexpr std::string_view typeNamespace = "Fablet.core.reactive", typeName = "DisposableOneUseTracker";

  // The inner tracker names this construction site.
  explicit DisposableOneUseTracker(data::CallerData caller = std::source_location::current());

  void Track(std::shared_ptr<Support::IDisposable> disposable) override;
  void Untrack(const std::shared_ptr<Support::IDisposable>& a) override;
  // Disposes the inner tracker and drops it; later calls do nothing.
  void Dispose() override;
  // The inner tracker's count; 0 once disposed.
  int32_t trackedCount() const override;
  // The inner tracker's entries; empty once disposed.
  Support::Seq<TrackedDisposable> trackedDisposables() const override;
  bool wasDisposed() const { return tracker == nullptr; }

  // Its full type name.
  std::string ToString() const;

 private:
  std::shared_ptr<DisposableTracker> tracker;
};

}  // namespace Fablet::core::reactive
