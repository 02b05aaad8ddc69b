#pragma once
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxVal.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ITracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableSubscribeOps.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxValOps.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/TrackerExts.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "support/ArrayTypeName.hpp"
#include "support/Dictionary.hpp"
#include "support/Exceptions.hpp"
#include "support/Format.hpp"
#include "support/HashSet.hpp"
#include "support/KeyValuePairTypeName.hpp"

namespace Fablet::core::reactive {

// Keeps one instance per item of a reactive list: an item entering the list gets an instance, one that
// stays has it updated, one that leaves has it disposed. Surviving items keep their places in the
// result; new ones follow, in list order. Items are matched by their default equality and must be
// distinct: a repeated item is logged and only its first occurrence counts.
//
// Must be owned by a std::shared_ptr while it follows a list; a synchronizer that is gone stops
// making, updating and disposing instances.
template <class TItemData, class TItemInstance>
class ListSynchronizer : public std::enable_shared_from_this<ListSynchronizer<TItemData, TItemInstance>> {
 public:
  using Items = std::shared_ptr<const std::vector<TItemData>>;
  using Pair = std::pair<TItemData, TItemInstance>;
  using Pairs = std::shared_ptr<const std::vector<Pair>>;

  virtual ~ListSynchronizer() = default;

  // Follows itemsRx until tracker is disposed, which disposes every instance still active; the
  // instances of the current list are made before this returns. Afterwards the returned value makes
  // no instances any more: it reads as an empty list.
  std::shared_ptr<IRxVal<Pairs>> Initialize(const std::shared_ptr<ITracker>& tracker) {
    Support::NotNull(tracker);
    std::weak_ptr<ListSynchronizer> weak = this->weak_from_this();
    if (weak.expired())
      throw Support::InvalidOperationException("ListSynchronizer: must be owned by a std::shared_ptr");
    auto state = std::make_shared<State>();
    TrackerExts::Track(tracker, [weak, state] {
      state->disposed = true;
      Active active = std::move(state->active);
      state->active = Active();
      if (auto self = weak.lock())
        for (const auto& [item, instance] : active) self->DisposeOfItemInstance(item, instance);
    });
    auto synced = RxValOps::Map(itemsRx(), [weak, state](const Items& items) -> Pairs {
      auto self = weak.lock();
      if (state->disposed || !self) return std::make_shared<const std::vector<Pair>>();
      return self->Synchronize(*state, items);
    });
    ObservableSubscribeOps::Subscribe(synced, tracker, [](const Pairs&) {});
    return synced;
  }

 protected:
  virtual std::shared_ptr<IRxVal<Items>> itemsRx() const = 0;
  // None: the item gets no instance now and is offered again at the next change.
  virtual Quillon::Services::Functional::Option<TItemInstance> InitializeItemInstance(const TItemData& item) = 0;
  // The instance to keep (the same or a replacement); None drops the item without disposing it.
  virtual Quillon::Services::Functional::Option<TItemInstance> UpdateItemInstance(
      const TItemData& item, const TItemInstance& instantiatedItem) = 0;
  virtual void DisposeOfItemInstance(const TItemData& item, const TItemInstance& instantiatedItem) = 0;

 private:
  using Active = Support::Dictionary<TItemData, TItemInstance>;
  struct State {
    Active active;
    bool disposed = false;
  };

  // Updates or disposes the active pairs in their order, then makes the new items in list order.
  Pairs Synchronize(State& state, const Items& items) {
    Support::HashSet<TItemData> listed;
    std::vector<TItemData> added;
    for (const TItemData& item : *Support::NotNull(items)) {
      if (!listed.Add(item)) {
        Log::Error(Support::Format("ListSynchronizer: item {0} is in the list twice, keeping the first", item));
        continue;
      }
      if (!state.active.ContainsKey(item)) added.push_back(item);
    }
    auto result = std::make_shared<std::vector<Pair>>();
    // A copy: the active map stays as it was until the step completes, so that a failing step
    // leaves every instance the tracker's disposal should reach.
    const Active previous = state.active;
    for (const auto& [item, instance] : previous) {
      if (!listed.Contains(item)) {
        DisposeOfItemInstance(item, instance);
        continue;
      }
      auto kept = UpdateItemInstance(item, instance);
      if (kept.isSome()) result->emplace_back(item, kept.unsafeGet());
    }
    for (const TItemData& item : added) {
      auto made = InitializeItemInstance(item);
      if (made.isSome()) result->emplace_back(item, made.unsafeGet());
    }
    Active next;
    for (const auto& [item, instance] : *result) next.Add(item, instance);
    state.active = std::move(next);
    return result;
  }
};

}  // namespace Fablet::core::reactive
