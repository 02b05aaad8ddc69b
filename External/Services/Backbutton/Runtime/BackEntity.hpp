#pragma once
#include <functional>
#include <utility>

// One handler of the back key, registered with BackManager by a screen or dialog while it is open.
// Held by shared_ptr; BackManager finds it again by identity.
class BackEntity {
 public:
  explicit BackEntity(std::function<void()> action) : m_Action(std::move(action)) {}

  // Runs the action when there is one.
  void DoBack() const {
    if (m_Action) m_Action();
  }

  // May be empty: such a handler swallows the key.
  std::function<void()> m_Action;
};
