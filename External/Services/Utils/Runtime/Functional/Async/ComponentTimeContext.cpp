/*
 * Pairs a clock function with an optional host component and turns each request to run an action
 * later into a delay routine. After goes through AfterRoutine, which hands ASync::WithDelay the
 * action, this context as the clock to wait on, and the host.
 */
#include "External/Services/Utils/Runtime/Functional/Async/ComponentTimeContext.hpp"

#include <utility>

#include "External/Services/Utils/Runtime/Functional/Async/ASync.hpp"
#include "support/TypeName.hpp"

namespace Fablet::core::concurrent {

ComponentTimeContext::ComponentTimeContext(Clock passedSinceStartup, Engine::Handle<Engine::Behaviour> behaviour)
    : _passedSinceStartup(std::move(passedSinceStartup)), maybeBehaviour(std::move(behaviour)) {}

std::shared_ptr<ComponentTimeContext> ComponentTimeContext::WithBehaviour(
    const Engine::Handle<Engine::Behaviour>& behaviour) const {
  return std::make_shared<ComponentTimeContext>(_passedSinceStartup, behaviour);
}

Support::TimeSpan ComponentTimeContext::passedSinceStartup() const { return _passedSinceStartup().ToTimeSpan(); }

std::shared_ptr<Support::IDisposable> ComponentTimeContext::After(Support::TimeSpan duration,
                                                                  std::function<void()> act) {
  return AfterRoutine(duration, std::move(act));
}

std::shared_ptr<IRoutine> ComponentTimeContext::AfterRoutine(Support::TimeSpan duration, std::function<void()> act) {
  // shared_from_this needs a shared_ptr that already owns this context; one built on the stack
  // would throw std::bad_weak_ptr here.
  return ASync::WithDelay(Duration(duration), std::move(act), shared_from_this(), maybeBehaviour);
}

std::string ComponentTimeContext::ToString() const { return Support::TypeName<ComponentTimeContext>::fullName(); }

}  // namespace Fablet::core::concurrent
