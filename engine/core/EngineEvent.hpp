#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Contain.hpp"
#include "engine/core/PersistentCall.hpp"
#include "support/Delegate.hpp"

namespace Engine {

// An event set up in data and in code: the persistent calls run first, in list order, then the
// runtime listeners in the order they were added. Every call is contained, so one failing receiver
// does not stop the others. A listener may add or remove listeners (itself included) while it runs;
// the change applies from the next Invoke.
template <class... Args>
class EngineEvent {
 public:
  using Listener = Support::Delegate<void(Args...)>;

  std::vector<PersistentCall>& persistentCalls() { return persistentCalls_; }
  const std::vector<PersistentCall>& persistentCalls() const { return persistentCalls_; }
  int32_t GetPersistentEventCount() const { return static_cast<int32_t>(persistentCalls_.size()); }

  void AddListener(Listener listener) {
    auto next = Copy();
    next->push_back(std::move(listener));
    listeners_ = std::move(next);
  }
  // Removes every registration of this delegate (delegate identity).
  void RemoveListener(const Listener& listener) {
    auto next = Copy();
    std::erase(*next, listener);
    listeners_ = std::move(next);
  }
  // The runtime listeners only; persistent calls stay.
  void RemoveAllListeners() { listeners_.reset(); }
  int32_t listenerCount() const { return listeners_ ? static_cast<int32_t>(listeners_->size()) : 0; }

  void Invoke(Args... args) const {
    for (const PersistentCall& call : persistentCalls_) call.Invoke();
    auto snapshot = listeners_;
    if (!snapshot) return;
    for (const Listener& listener : *snapshot) Contain(nullptr, [&] { listener(args...); });
  }

 private:
  std::shared_ptr<std::vector<Listener>> Copy() const {
    return std::make_shared<std::vector<Listener>>(listeners_ ? *listeners_ : std::vector<Listener>{});
  }

  std::vector<PersistentCall> persistentCalls_;
  std::shared_ptr<const std::vector<Listener>> listeners_;
};

}  // namespace Engine
