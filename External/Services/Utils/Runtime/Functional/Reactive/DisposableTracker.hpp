#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>

#include "External/Services/Utils/Runtime/Functional/CallerData.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IDisposableTracker.hpp"
#include "support/HashSet.hpp"

namespace Fablet::core::reactive {

// The standard tracker. Its table keeps the tracked items in order of tracking; an item tracked after
// an Untrack takes the most recently freed place, and Dispose goes through the table in that order.
// A failing item is logged and the others are still disposed; afterwards the tracker is empty and
// can be used again. Misuse (tracking while disposing, a nested Dispose) is logged, never thrown.
class DisposableTracker final : public IDisposableTracker, public std::enable_shared_from_this<DisposableTracker> {
 public:
  static constexpr std::string_view typeNamespace = "Fablet.core.reactive", typeName = "DisposableTracker";

  // Only the factories make trackers (public for std::make_shared).
  class Key {
    friend DisposableTracker;
    Key() = default;
  };
  DisposableTracker(Key, data::CallerData caller) : caller_(caller) {}

  // `new DisposableTracker(...)`: a factory, so that the default caller is the call site.
  static std::shared_ptr<DisposableTracker> New(data::CallerData caller = std::source_location::current());
  // A tracker tracked by mainTracker: disposing mainTracker disposes it; disposing it by itself removes
  // it from mainTracker.
  static std::shared_ptr<DisposableTracker> CreateSubTracker(const std::shared_ptr<ITracker>& mainTracker,
                                                             data::CallerData caller = std::source_location::current());
  // The finalizer's report: logs when items are still tracked; disposes nothing.
  ~DisposableTracker() override;

  void Track(std::shared_ptr<Support::IDisposable> disposable) override;
  void Untrack(const std::shared_ptr<Support::IDisposable>& a) override;
  void Dispose() override;
  int32_t trackedCount() const override;
  int32_t count() const { return trackedCount(); }
  Support::Seq<TrackedDisposable> trackedDisposables() const override;

  std::string_view callerMemberName() const { return caller_.memberName().value_or(""); }
  std::string_view callerFilePath() const { return caller_.filePath().value_or(""); }
  int32_t callerLineNumber() const { return caller_.lineNumber(); }
  void SetCallerInfo(data::CallerData caller) { caller_ = caller; }

  // Its full type name.
  std::string ToString() const;

 private:
  // `__dict`, the table from disposable to entry: an entry is equal exactly when its disposable is, so
  // the entries themselves are the keys.
  using Table = Support::HashSet<TrackedDisposable>;

  Table& dict();
  void DisposeItems();
  void ReportFailure(const Support::ExceptionRef& failure) const;

  std::optional<Table> _dict;  // made on first use
  data::CallerData caller_;
  bool _currentlyDisposing = false;
};

}  // namespace Fablet::core::reactive
