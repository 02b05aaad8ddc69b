#pragma once
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxVersion.hpp"

namespace Fablet::core::reactive::detail {

// A derived value as an unsubscribed read of a chain sees it, whatever its value type.
//
// A read of a value whose strategy starts by reading one derived source's version (a Map) brings the
// chain below it up to date in a loop, bottom first, instead of through nested calls per level: on
// long chains their depth outruns the processor's prediction of returns, and each level then costs
// several times more than on a short one. The steps run in the order the nested calls would take:
// every level decides whether it pulls before any strategy runs, then the strategies run from the
// bottom up, each once.
class PullLink {
 public:
  // Whether a read now asks this value's strategy (it has no subscriber).
  virtual bool pulls() const = 0;
  // Asks the strategy once, firstSource being up to date, and keeps a changed value.
  virtual void PullStep() const = 0;
  // The version as it stands, without a pull.
  virtual RxVersion versionOfLastPull() const = 0;

  // The derived value this value's strategy reads first and leaves to the walk to bring up to date;
  // null when the strategy reads its sources itself. Fixed for the value's life, so the walk reads it
  // as a field beside the link's own vtable pointer instead of asking the strategy.
  const PullLink* const firstSource;

 protected:
  explicit PullLink(const PullLink* firstSource) : firstSource(firstSource) {}
  ~PullLink() = default;
};

// Brings link up to date as reading its version would: nothing when it has subscribers.
void PullChain(const PullLink& link);

// The part of a pull strategy that lets the walk pull its first source: set by the operator that
// builds the strategy, which reads that source's version first on every pull.
template <class T>
class SourceFirstRecompute {
 public:
  explicit SourceFirstRecompute(const PullLink* firstSource) : firstSource(firstSource) {}
  // The pull strategy once firstSource is up to date; reads its version with versionOfLastPull.
  virtual Quillon::Services::Functional::Option<T> RecomputeAfterFirstSource() = 0;

  const PullLink* const firstSource;

 protected:
  ~SourceFirstRecompute() = default;
};

}  // namespace Fablet::core::reactive::detail
