#pragma once
#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/IEnumerator.hpp"
#include "engine/core/YieldValue.hpp"

namespace Engine {

// A routine written as a coroutine: `co_yield` gives the wait before the next step (see YieldValue).
// The body starts at the first MoveNext, which StartRoutine makes inside its call. A member routine
// may use `this`: the engine destroys the frame before the host's memory goes. A lambda routine must
// capture nothing; pass its state as parameters, which are copied into the frame.
class Routine final : public virtual IEnumerator {
 public:
  struct promise_type {
    YieldValue current;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    // current is nothing while the body runs (MoveNext clears it), so a yield of nothing stores nothing.
    std::suspend_always yield_value(YieldValue value) {
      if (!value.isNothing()) current = std::move(value);
      return {};
    }
    template <class T>
    std::suspend_always yield_value(T&& value) {
      current = YieldValue::From(std::forward<T>(value));
      return {};
    }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine() override;

  // Runs the body to its next `co_yield`; false once it has returned. An exception from the body
  // leaves through this call.
  bool MoveNext() override;
  YieldValue Current() const override;
  const YieldValue* CurrentInPlace() const override;
  // Not supported, as for every compiler-made routine.
  void Reset() override;

 private:
  explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

  std::coroutine_handle<promise_type> handle_;
};

}  // namespace Engine
