/*
 * Keeps an operation's result and its completion handlers: Finish sets the state, NotifyCompleted
 * then runs the waiting handlers.
 */
#include "engine/scenes/AsyncOperation.hpp"

#include <utility>

#include "engine/core/Contain.hpp"

namespace Engine {

void AsyncOperation::CompletedEvent::Add(Handler handler) {
  if (owner_.isDone_)
    owner_.Run(handler);
  else
    handlers_.push_back(std::move(handler));
}

void AsyncOperation::CompletedEvent::Remove(const Handler& handler) {
  for (auto i = handlers_.size(); i-- > 0;)
    if (handlers_[i] == handler) {
      handlers_.erase(handlers_.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
}

void AsyncOperation::Finish(std::string error) {
  // A second call changes nothing, so the first error stays.
  if (isDone_) return;
  isDone_ = true;
  progress_ = 1;
  error_ = std::move(error);
}

void AsyncOperation::NotifyCompleted() {
  // The list is taken out first, so a handler that calls Remove cannot upset this loop.
  std::vector<Handler> handlers = std::move(completed.handlers_);
  completed.handlers_.clear();
  for (const Handler& handler : handlers) Run(handler);
}

void AsyncOperation::Run(const Handler& handler) {
  Contain(nullptr, [&] { handler(*this); });
}

}  // namespace Engine
