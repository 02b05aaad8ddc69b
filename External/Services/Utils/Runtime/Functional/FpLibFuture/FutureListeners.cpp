#include "External/Services/Utils/Runtime/Functional/FpLibFuture/FutureListeners.hpp"

#include <utility>

#include "support/Finally.hpp"

namespace Fablet::core::concurrent::detail {

FutureSub& FutureListeners::AddGrowing(uint64_t id) {
  // Grown by hand: the array keeps the length rule of the other growable lists (4, then doubling).
  if (entries_.size() == entries_.capacity()) entries_.reserve(entries_.empty() ? 4 : entries_.size() * 2);
  if (single_) {
    entries_.push_back(std::move(*single_));
    single_.reset();
  }
  return entries_.emplace_back(id);
}

void FutureListeners::Remove(uint64_t id) {
  if (isCompleted_) return;
  if (single_) {
    if (single_->id == id) single_.reset();
    return;
  }
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    if (it->id != id) continue;
    if (it != entries_.end() - 1) *it = std::move(entries_.back());
    entries_.pop_back();
    return;
  }
}

void FutureListeners::Complete(const void* value) {
  isCompleted_ = true;
  if (single_) {
    // Run where it is: nothing can reach the slot any more, and it is emptied however the run ends.
    Support::Finally drop([this] { single_.reset(); });
    single_->Invoke(value);
    return;
  }
  std::vector<Entry> entries = std::exchange(entries_, {});
  for (Entry& entry : entries) entry.Invoke(value);
}

}  // namespace Fablet::core::concurrent::detail
