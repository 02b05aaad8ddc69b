#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/ObjectPool.hpp"
#include "engine/core/IEnumerator.hpp"
#include "engine/core/YieldValue.hpp"

namespace Fablet::core::concurrent {

class EngineRoutine;

// What the engine steps for an EngineRoutine. An enumerator yielded by the body (a custom wait, a
// reusable wait, another routine) is pushed and takes its first step at once, and its parent goes on
// in the same step when it ends, so nesting costs no frame; only platform waits, nothing and unknown
// values reach the engine. The stack comes from StackPool on the first step and goes back at the end.
class FlattenNestedEnumerators final : public virtual Engine::IEnumerator {
 public:
  FlattenNestedEnumerators(std::shared_ptr<Engine::IEnumerator> startingEnumerator,
                           std::shared_ptr<EngineRoutine> routine);

  bool MoveNext() override;
  Engine::YieldValue Current() const override { return current_; }
  // Not supported.
  void Reset() override;

 private:
  using Stack = std::shared_ptr<std::vector<std::shared_ptr<Engine::IEnumerator>>>;

  bool Step();
  // Ends the routine; the step returns false.
  bool End(bool finished);
  void ReturnStack();

  std::shared_ptr<Engine::IEnumerator> startingEnumerator;
  std::shared_ptr<EngineRoutine> routine;
  Stack stack;
  std::optional<Quillon::Services::Collections::PooledObject<Stack>> stackHandle;
  Engine::YieldValue current_;
  bool started_ = false;
};

}  // namespace Fablet::core::concurrent
