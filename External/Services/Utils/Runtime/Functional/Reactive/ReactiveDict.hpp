#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>

#include "External/Services/Utils/Runtime/Functional/KV.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IReactiveDictRef.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxRef.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/NoOpDisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableSubscribeOps.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxRef.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxVal.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/Subject2.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/SubscribeToSource.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/SubscriptionExts.hpp"
#include "support/Dictionary.hpp"
#include "support/DictionaryTypeName.hpp"
#include "support/Seq.hpp"

namespace Fablet::core::reactive {

// A dictionary with a settable Option slot per key. A slot, once made by Set or Get, is never taken
// out (a removed key holds None), so a value from Get keeps following its key.
//
// A replacement reports (key, old) on onRemoved while the slot still holds old, then changes the slot,
// then reports (key, new) on onAdded; a removal changes the slot first and then reports (key, old).
// Must be owned by a std::shared_ptr: its sequences and GetRx values keep it alive.
template <class K, class V>
class ReactiveDict final : public IReactiveDictRef<K, V>, public std::enable_shared_from_this<ReactiveDict<K, V>> {
  using Opt = Quillon::Services::Functional::Option<V>;
  using Pair = std::pair<K, V>;

 public:
  static constexpr std::string_view typeNamespace = "Fablet.core.reactive", typeName = "ReactiveDict";
  using typeArguments = std::tuple<K, V>;
  // Every key holding a value at one moment; a new map per snapshot, so each one is a change.
  using Snapshot = std::shared_ptr<const Support::Dictionary<K, V>>;

  void Set(K key, V value) override {
    const auto slot = SlotOf(key);
    const Opt current = slot->value();
    if (current == Opt::Some(value)) return;
    if (current.isSome()) onRemoveSubject->Push(Quillon::Services::Functional::KV::A(key, current.unsafeGet()));
    slot->set_value(Opt::Some(value));
    onAddSubject->Push(Quillon::Services::Functional::KV::A(std::move(key), std::move(value)));
  }

  void Remove(const K& key) override {
    const auto* found = dict.Lookup(key);
    if (found == nullptr) return;
    const auto slot = *found;
    const Opt current = slot->value();
    if (current.isNone()) return;
    slot->set_value(Quillon::Services::Functional::None::_);
    onRemoveSubject->Push(Quillon::Services::Functional::KV::A(key, current.unsafeGet()));
  }

  std::shared_ptr<IRxObservable2<Pair>> onAdded() const override { return onAddSubject; }
  std::shared_ptr<IRxObservable2<Pair>> onRemoved() const override { return onRemoveSubject; }

  std::shared_ptr<IRxVal<Opt>> Get(const K& key) override { return SlotOf(key); }

  Support::Seq<Pair> values() const override {
    return Entries<Pair>([](const K& key, const Opt& value) -> std::optional<Pair> {
      if (value.isNone()) return std::nullopt;
      return Pair(key, value.unsafeGet());
    });
  }
  // Every slot with its current option.
  Support::Seq<std::pair<K, Opt>> allValues() const {
    return Entries<std::pair<K, Opt>>(
        [](const K& key, const Opt& value) -> std::optional<std::pair<K, Opt>> { return std::pair(key, value); });
  }

  bool ContainsKey(const K& key) const override { return dict.ContainsKey(key); }

  // A new derived value per call: every read without subscribers takes a new snapshot, and while
  // subscribed every add and remove event pushes one.
  std::shared_ptr<IRxVal<Snapshot>> GetRx() {
    auto self = this->shared_from_this();
    auto snapshot = [self] { return self->TakeSnapshot(); };
    return std::make_shared<RxVal<Snapshot>>(
        snapshot(), RxVal<>::RecomputeValue<>::Always(snapshot),
        SubscribeToSource<Snapshot>([self, snapshot](const std::function<void(const Snapshot&)>& push) {
          auto onEvent = [snapshot, push](const Pair&) { push(snapshot()); };
          auto added = ObservableSubscribeOps::Subscribe(self->onAddSubject, NoOpDisposableTracker::instance, onEvent);
          auto removed =
              ObservableSubscribeOps::Subscribe(self->onRemoveSubject, NoOpDisposableTracker::instance, onEvent);
          return SubscriptionExts::Join(std::move(added), std::move(removed));
        }));
  }

 private:
  using Slot = std::shared_ptr<IRxRef<Opt>>;

  Slot SlotOf(const K& key) {
    if (const auto* found = dict.Lookup(key)) return *found;
    auto slot = RxRef<>::A(Opt{});
    dict.Add(key, slot);
    return slot;
  }

  Snapshot TakeSnapshot() const {
    auto map = std::make_shared<Support::Dictionary<K, V>>();
    for (const auto& [key, slot] : dict) {
      const Opt value = slot->value();
      if (value.isSome()) map->Add(key, value.unsafeGet());
    }
    return map;
  }

  // The slots picked by pick, walked when the sequence is enumerated; changing the dictionary while
  // enumerating throws InvalidOperationException.
  template <class T, class Pick>
  Support::Seq<T> Entries(Pick pick) const {
    auto self = this->shared_from_this();
    return Support::Seq<T>([self, pick] {
      return typename Support::Seq<T>::Cursor([self, pick, it = self->dict.begin()]() mutable -> std::optional<T> {
        while (it != self->dict.end()) {
          const auto& [key, slot] = *it;
          std::optional<T> picked = pick(key, slot->value());
          ++it;
          if (picked) return picked;
        }
        return std::nullopt;
      });
    });
  }

  Support::Dictionary<K, Slot> dict;
  const std::shared_ptr<Subject2<Pair>> onAddSubject = MakeDeferringDestruction<Subject2<Pair>>();
  const std::shared_ptr<Subject2<Pair>> onRemoveSubject = MakeDeferringDestruction<Subject2<Pair>>();
};

}  // namespace Fablet::core::reactive
