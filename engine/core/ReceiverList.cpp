/*
 * Keeps behaviours in a sorted vector with removal marks and gives passes a dense copy to walk.
 * Add and Remove only flag that copy as stale, and the next outermost Walk rebuilds it, so the
 * vector being iterated stays put. Both search by ReceiverOrder, which reads the behaviours of
 * marked entries too.
 */
#include "engine/core/ReceiverList.hpp"

#include <algorithm>

#include "engine/core/Behaviour.hpp"

namespace Engine {

bool ReceiverOrder(const Behaviour* a, const Behaviour* b) {
  if (a->executionOrder() != b->executionOrder()) return a->executionOrder() < b->executionOrder();
  return a->instanceId() < b->instanceId();
}

namespace {

bool EntryBefore(const auto& entry, const Behaviour* behaviour) { return ReceiverOrder(entry.behaviour, behaviour); }

}  // namespace

void ReceiverList::Add(Behaviour* behaviour) {
  liveStale_ = true;
  auto at = std::lower_bound(items_.begin(), items_.end(), behaviour, EntryBefore<Entry>);
  if (at != items_.end() && at->behaviour == behaviour) {
    // Adding a marked receiver again revives its entry, so it is never listed twice.
    if (at->removed) {
      at->removed = false;
      --removed_;
    }
    return;
  }
  items_.insert(at, {behaviour, false});
}

void ReceiverList::Remove(Behaviour* behaviour) {
  liveStale_ = true;
  auto at = std::lower_bound(items_.begin(), items_.end(), behaviour, EntryBefore<Entry>);
  if (at == items_.end() || at->behaviour != behaviour || at->removed) return;
  at->removed = true;
  // With 4 entries, the second removal gives 4 > 4 and keeps the marks; the third gives 6 > 4 and
  // sweeps.
  if (++removed_ * 2 > items_.size()) Compact();
}

void ReceiverList::SnapshotInto(std::vector<Behaviour*>& out) const {
  out.clear();
  out.reserve(items_.size() - removed_);
  for (const Entry& entry : items_)
    if (!entry.removed) out.push_back(entry.behaviour);
}

void ReceiverList::Compact() {
  if (removed_ == 0) return;
  std::erase_if(items_, [](const Entry& entry) { return entry.removed; });
  removed_ = 0;
}

ReceiverList::Walk::Walk(ReceiverList& list, std::vector<Behaviour*>& spare)
    : list_(list), items_(&list.live_), nested_(list.walking_) {
  // The outer walk still iterates live_, so a nested one fills the caller's spare.
  if (nested_) {
    list.SnapshotInto(spare);
    items_ = &spare;
    return;
  }
  if (list.liveStale_) {
    list.SnapshotInto(list.live_);
    list.liveStale_ = false;
  }
  list.walking_ = true;
}

ReceiverList::Walk::~Walk() {
  if (!nested_) list_.walking_ = false;
}

}  // namespace Engine
