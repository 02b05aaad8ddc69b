#pragma once
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "External/Services/Utils/Runtime/Functional/CallerData.hpp"
#include "External/Services/Utils/Runtime/Functional/FpLibFuture/FutureErrors.hpp"
#include "External/Services/Utils/Runtime/Functional/FpLibFuture/FutureFwd.hpp"
#include "External/Services/Utils/Runtime/Functional/FpLibFuture/FutureImpl.hpp"
#include "External/Services/Utils/Runtime/Functional/FpLibFuture/FutureType.hpp"

// How the future operators wait on their sources: callbacks registered without a subscription handle
// (nothing ever withdraws them), which own the pending result they complete, so a pending source costs
// one heap future and one listener record.
namespace Fablet::core::concurrent::detail {

// The heap future of an ASync future, as its one implementation.
template <class A>
IHeapFutureImplBase<A>& HeapOf(const Future<A>& future) {
  return static_cast<IHeapFutureImplBase<A>&>(*future.unsafeGetHeapFuture());
}

// What Subscribe does, for a callback that is never withdrawn: at once for a Successful future, never
// for an Unfulfilled one, at completion (or at once) for an ASync one.
template <class A, std::invocable<const A&> F>
void Await(const Future<A>& future, F&& callback, const data::CallerData& caller) {
  switch (future.type()) {
    case FutureType::ASync:
      HeapOf(future).AddListener(std::forward<F>(callback), caller);
      return;
    case FutureType::Unfulfilled:
      return;
    case FutureType::Successful:
      std::invoke(callback, future.unsafeGetSuccessful());
      return;
  }
  ThrowUnknownKind();
}

// A callback that offers `result` the value it is given.
template <class B>
auto OfferTo(std::shared_ptr<FutureImpl<B>> result) {
  return [result = std::move(result)](const B& value) { result->TryComplete(value); };
}

// A pending result that its source's listener completes. The step gets the result, owned, and the
// source's value, and is dropped before it runs, taking what it captured with it. It has no promise
// side: only its step completes it, while the step's listener owns it.
template <class B, class Step>
class Continuation final : public IHeapFutureImplBase<B> {
 public:
  explicit Continuation(Step step) : step_(std::move(step)) {}

  template <class A>
  static void Run(const std::shared_ptr<Continuation>& self, const A& value) {
    Step step = std::move(*self->step_);
    self->step_.reset();
    step(self, value);
  }
  // Complete, from a listener that owns this result while it runs.
  void CompleteHeld(B value) {
    if (this->isCompleted()) [[unlikely]]
      this->ThrowCompleted(value);
    this->SetObjHeld(std::move(value));
  }
  // A listener that completes this result with the value it is given.
  static auto Completer(std::shared_ptr<Continuation> self) {
    return [self = std::move(self)](const B& value) { self->CompleteHeld(value); };
  }

 private:
  std::optional<Step> step_;
};

// Registers `step` on the source and returns the result it completes. The step is called with the
// result (a shared pointer to its Continuation) and the source's value.
template <class B, class A, class Step>
Future<B> ContinueWith(const Future<A>& source, Step step, const data::CallerData& caller) {
  using Result = Continuation<B, Step>;
  auto result = std::make_shared<Result>(std::move(step));
  Await(source, [result](const A& value) { Result::Run(result, value); }, caller);
  return Future<B>(std::shared_ptr<IHeapFuture<B>>(std::move(result)));
}
// ContinueWith on a source known to be pending, as the operators that looked at it first have it.
template <class B, class A, class Step>
Future<B> ContinuePending(IHeapFutureImplBase<A>& source, Step step) {
  using Result = Continuation<B, Step>;
  auto result = std::make_shared<Result>(std::move(step));
  source.AddPendingListener([result](const A& value) { Result::Run(result, value); });
  return Future<B>(std::shared_ptr<IHeapFuture<B>>(std::move(result)));
}

// The caller information of the extension operations, as the system fixes it.
inline constexpr data::CallerData ExtensionsCaller(std::string_view memberName, int32_t lineNumber) {
  return data::CallerData(memberName, "./External/Services/Utils/Runtime/Functional/FpLibFuture/Future.Extensions",
                          lineNumber);
}

}  // namespace Fablet::core::concurrent::detail
