#pragma once
#include <cstdint>

#include "External/Services/Utils/Runtime/Functional/Reactive/ITracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/TrackedDisposable.hpp"
#include "support/Seq.hpp"

namespace Fablet::core::reactive {

// A tracker that can say what it holds.
class IInspectableTracker : public ITracker {
 public:
  virtual int32_t trackedCount() const = 0;
  // A live view of the entries, in the tracker's order.
  virtual Support::Seq<TrackedDisposable> trackedDisposables() const = 0;
};

}  // namespace Fablet::core::reactive
