#pragma once
#include <algorithm>
#include <memory>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/DisposableAction.hpp"
#include "External/Services/Utils/Runtime/Functional/IRxObservable.hpp"
#include "support/Delegate.hpp"

namespace Quillon::Services::Functional {

// The minimal subject: Push calls every subscribed action, in subscription order, on a snapshot of
// the list. An action subscribed during a push misses that value; one removed during it still gets
// it; a nested Push runs at once; an action that throws stops the push and the failure reaches the
// pusher, its subscription staying.
template <class A>
class Subject : public IRxObservable<A> {
 public:
  using Action = Support::Delegate<void(const A&)>;

  Subject() : subscriptions(std::make_shared<std::vector<Action>>()) { subscriptions->reserve(1); }
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;

  // Disposing the handle removes the first entry equal to `action` (the same Delegate), once. The
  // handle refers to the list weakly, so it may outlive the subject.
  std::shared_ptr<Support::IDisposable> Subscribe(Action action) override {
    subscriptions->push_back(action);
    std::weak_ptr<std::vector<Action>> list = subscriptions;
    return std::make_shared<DisposableAction>([list, action] {
      auto held = list.lock();
      if (!held) return;
      auto found = std::find(held->begin(), held->end(), action);
      if (found != held->end()) held->erase(found);
    });
  }

  void Push(const A& value) {
    // Nothing of the subject is touched after the copy, so an action may destroy it.
    const std::vector<Action> snapshot = *subscriptions;
    for (const Action& action : snapshot) action(value);
  }

 private:
  std::shared_ptr<std::vector<Action>> subscriptions;
};

}  // namespace Quillon::Services::Functional
