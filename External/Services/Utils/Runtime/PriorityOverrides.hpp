#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <type_traits>
#include <utility>

#include "External/Services/Utils/Runtime/EnumerableExts.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "support/Equality.hpp"

namespace Quillon::Services::Utils {

// Arbitrates between sources that each override one setting: every source adds its value under a
// priority, and the value of the highest priority present goes to the apply callback (None once no
// source is left). The callback runs, synchronously inside Add or AddOrRemove, only when what should
// be applied changes: another priority becomes the highest, or the highest one's value changes
// (values compared with their default equality). A throwing callback reaches the caller; the change
// stays made, and the applied priority stays the old one. Main thread only.
template <class P, class V>
requires std::is_enum_v<P>
class PriorityOverrides {
 public:
  using Apply = std::function<void(const Functional::Option<V>&)>;

  // Calls nothing.
  explicit PriorityOverrides(Apply apply) : _apply(std::move(apply)) {}

  // Add of the payload when value is Some, else the removal of priority (nothing when it is absent).
  void AddOrRemove(P priority, const Functional::Option<V>& value) {
    if (value.isSome())
      Add(priority, value.unsafeGet());
    else
      Remove(priority);
  }

  // Sets the value of priority, replacing the one it had.
  void Add(P priority, V value) {
    if (_overrides) {
      if (auto existing = _overrides->find(priority); existing != _overrides->end()) {
        bool changed = !Support::DefaultEq<V>::Equals(existing->second, value);
        existing->second = value;
        if (_currentPriority.isSome() && _currentPriority.unsafeGet() == priority && changed)
          _apply(Functional::Option<V>::Some(std::move(value)));
        return;
      }
    } else {
      _overrides.emplace();
    }
    _overrides->emplace(priority, std::move(value));
    ReapplyHighestPriority();
  }

  // Orders priorities from the highest value to the lowest: negative when x is the higher.
  int32_t Compare(P x, P y) const { return CompareValues(x, y); }

 private:
  static int32_t CompareValues(P x, P y) {
    auto a = static_cast<std::underlying_type_t<P>>(x);
    auto b = static_cast<std::underlying_type_t<P>>(y);
    return b < a ? -1 : (a < b ? 1 : 0);
  }
  struct HighestFirst {
    bool operator()(P x, P y) const { return CompareValues(x, y) < 0; }
  };
  using Overrides = std::map<P, V, HighestFirst>;

  void Remove(P priority) {
    if (!_overrides || _overrides->erase(priority) == 0) return;
    ReapplyHighestPriority();
    if (_overrides->empty()) _overrides.reset();
  }

  // Applies the first entry's value (None for none) when its priority is not the applied one.
  void ReapplyHighestPriority() {
    auto head = Exts::EnumerableExts::HeadOption(*_overrides);
    auto priority = head.Map([](const std::pair<const P, V>& entry) { return entry.first; });
    if (priority == _currentPriority) return;
    _apply(head.Map([](const std::pair<const P, V>& entry) { return entry.second; }));
    _currentPriority = priority;
  }

  Apply _apply;
  Functional::Option<P> _currentPriority;
  std::optional<Overrides> _overrides;  // only while there are overrides
};

}  // namespace Quillon::Services::Utils
