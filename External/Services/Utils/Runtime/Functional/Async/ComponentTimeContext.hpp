#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "External/Services/Utils/Runtime/Duration.hpp"
#include "External/Services/Utils/Runtime/Functional/Async/IEngineTimeContext.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"

namespace Fablet::core::concurrent {

// A time context over a clock function, whose waits run as routines on its host component (the
// "ASync Helper" when it has none, or when its host is gone by the time a wait starts).
class ComponentTimeContext final : public IEngineTimeContext,
                                   public std::enable_shared_from_this<ComponentTimeContext> {
 public:
  static constexpr std::string_view typeNamespace = "Fablet.core.concurrent", typeName = "ComponentTimeContext";
  using Clock = std::function<Duration()>;

  explicit ComponentTimeContext(Clock passedSinceStartup, Engine::Handle<Engine::Behaviour> behaviour = {});

  // The same clock on another host: a new context, whose waits poll the clock every frame.
  std::shared_ptr<ComponentTimeContext> WithBehaviour(const Engine::Handle<Engine::Behaviour>& behaviour) const;

  Support::TimeSpan passedSinceStartup() const override;
  std::shared_ptr<Support::IDisposable> After(Support::TimeSpan duration, std::function<void()> act) override;
  // Disposing the routine before the action has run keeps it from running; the routine notices at
  // its next step.
  std::shared_ptr<IRoutine> AfterRoutine(Support::TimeSpan duration, std::function<void()> act) override;
  // Its full type name.
  std::string ToString() const override;

 private:
  Clock _passedSinceStartup;
  Engine::Handle<Engine::Behaviour> maybeBehaviour;
};

}  // namespace Fablet::core::concurrent
