#pragma once
#include <memory>
#include <vector>

#include "support/Delegate.hpp"

namespace Support {

// A multicast event. Add appends (the same delegate twice runs twice); Remove takes out the last
// registration equal to the delegate. Invoke calls the handlers registered when it starts, in order:
// a handler added during the call runs from the next call on, one removed during it still runs.
// A throwing handler stops the rest and propagates.
template <class... Args>
class Event {
 public:
  using Handler = Delegate<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  void Add(Handler handler) {
    auto next = std::make_shared<std::vector<Handler>>(handlers_ ? *handlers_ : std::vector<Handler>{});
    next->push_back(std::move(handler));
    handlers_ = std::move(next);
  }
  void Remove(const Handler& handler) {
    if (!handlers_) return;
    for (auto i = handlers_->size(); i-- > 0;) {
      if ((*handlers_)[i] == handler) {
        auto next = std::make_shared<std::vector<Handler>>(*handlers_);
        next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
        handlers_ = next->empty() ? nullptr : std::move(next);
        return;
      }
    }
  }
  void Invoke(Args... args) const {
    // The list is copied on write, so holding it is the snapshot.
    auto snapshot = handlers_;
    if (!snapshot) return;
    for (const Handler& handler : *snapshot) handler(args...);
  }
  int32_t Count() const { return handlers_ ? static_cast<int32_t>(handlers_->size()) : 0; }
  void Clear() { handlers_.reset(); }

 private:
  std::shared_ptr<const std::vector<Handler>> handlers_;
};

}  // namespace Support
