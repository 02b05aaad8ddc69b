#include "External/Services/Utils/Runtime/Functional/Async/FlattenNestedEnumerators.hpp"

#include <string>

#include "External/Services/Utils/Runtime/Functional/Async/EngineRoutine.hpp"
#include "External/Services/Utils/Runtime/Functional/StackPool.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "support/Exceptions.hpp"
#include "support/Format.hpp"

namespace Fablet::core::concurrent {

namespace {

// The enumerator's text in the unknown-value warning: the engine's coroutine routines by name, any
// other hand-written enumerator by its interface.
std::string EnumeratorText(const Engine::IEnumerator& enumerator) {
  return dynamic_cast<const Engine::Routine*>(&enumerator) ? "Engine.Routine" : "Engine.IEnumerator";
}

}  // namespace

FlattenNestedEnumerators::FlattenNestedEnumerators(std::shared_ptr<Engine::IEnumerator> startingEnumerator,
                                                   std::shared_ptr<EngineRoutine> routine)
    : startingEnumerator(std::move(startingEnumerator)), routine(std::move(routine)) {}

bool FlattenNestedEnumerators::MoveNext() {
  try {
    return Step();
  } catch (...) {
    // Left running, a failed routine would hold its waiters for ever: it ends as stopped, and the
    // engine's routine runner logs the exception.
    if (routine->state() == RoutineState::Running) End(false);
    ReturnStack();
    throw;
  }
}

bool FlattenNestedEnumerators::Step() {
  if (!started_) {
    started_ = true;
    stackHandle.emplace(Quillon::Services::Collections::StackPool<std::shared_ptr<Engine::IEnumerator>>::Get(stack));
    stack->push_back(startingEnumerator);
  }
  if (!stack) return false;  // ended already
  current_ = {};
  while (true) {
    if (stack->empty()) return End(!routine->shouldStop);
    if (routine->shouldStop) return End(false);
    // The copy keeps the enumerator alive while it steps, whatever the step does to the stack.
    std::shared_ptr<Engine::IEnumerator> top = stack->back();
    if (!top->MoveNext()) {
      stack->pop_back();
      continue;
    }
    Engine::YieldValue value = top->Current();
    if (auto nested = value.enumerator()) {
      stack->push_back(std::move(nested));
      continue;
    }
    if (const auto* other = value.other())
      Log::Warning(Support::Format("{0}: {1} yielding unknown {2}", static_cast<int32_t>(stack->size()),
                                   EnumeratorText(*top), other->typeName));
    current_ = std::move(value);
    return true;
  }
}

bool FlattenNestedEnumerators::End(bool finished) {
  routine->End(finished);
  ReturnStack();
  return false;
}

void FlattenNestedEnumerators::ReturnStack() {
  if (!stackHandle) return;
  auto handle = *stackHandle;
  stackHandle.reset();
  stack.reset();
  handle.Dispose();
}

void FlattenNestedEnumerators::Reset() { throw Support::NotSupportedException(); }

}  // namespace Fablet::core::concurrent
