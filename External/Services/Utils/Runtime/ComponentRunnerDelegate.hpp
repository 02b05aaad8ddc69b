#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/context/PerEngine.hpp"
#include "support/Exceptions.hpp"

// The scratch list of one component kind (an addition: the type of ComponentRunnerDelegate<T>::List).
// Entries are raw pointers, valid within the call chain that filled the list. Every Fill bumps the
// version, so a walk whose callback refills the list fails instead of reading a changed list.
template <class T>
class ComponentRunnerList {
 public:
  // Replaces the previous contents.
  void Fill(std::vector<T*> items) {
    items_ = std::move(items);
    ++version_;
  }
  const std::vector<T*>& items() const { return items_; }
  int32_t Count() const { return static_cast<int32_t>(items_.size()); }
  uint64_t version() const { return version_; }

  // Calls f on each element in order. A Fill during the walk makes the next step throw
  // InvalidOperationException; an exception from f ends the walk and reaches the caller.
  template <class F>
  void ForEach(F&& f) const {
    const uint64_t started = version_;
    for (std::size_t i = 0;; ++i) {
      if (version_ != started)
        throw Support::InvalidOperationException("Collection was modified; enumeration operation may not execute.");
      if (i >= items_.size()) return;
      f(*items_[i]);
    }
  }

 private:
  std::vector<T*> items_;
  uint64_t version_ = 0;
};

// The callback type of the component runners (Misc) for component kind T, and the kind's shared
// scratch list.
template <class T>
struct ComponentRunnerDelegate {
  // Takes one component of kind T.
  using Run = std::function<void(T&)>;

  // The list the runners of kind T fill, one per engine context; main thread only. Non-reentrant:
  // a runner that walks it without a copy fails when its callback starts another search of kind T.
  static ComponentRunnerList<T>& List() {
    static Engine::PerEngine<ComponentRunnerList<T>> list;
    return list.Get();
  }
};
