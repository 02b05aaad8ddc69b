#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "External/Services/Utils/Runtime/Functional/FpLibFuture/IHeapFutureImplBase.hpp"
#include "External/Services/Utils/Runtime/Functional/FpLibFuture/Promise.hpp"
#include "support/Format.hpp"
#include "support/MainThread.hpp"

namespace Fablet::core::concurrent {

// The heap future together with its promise. A new one is pending, with no listeners. Completing it
// takes an owner reference first, through the reference to itself it keeps for that: a callback may
// drop the last outside one.
template <class A>
class FutureImpl : public IHeapFutureImplBase<A>,
                   public Promise<A>,
                   public std::enable_shared_from_this<FutureImpl<A>> {
 public:
  static constexpr std::string_view typeNamespace = "Fablet.core.concurrent", typeName = "FutureImpl";
  using typeArguments = std::tuple<A>;

  // User-provided, so that make_shared does not zero the object before constructing it.
  FutureImpl() {}  // NOLINT(modernize-use-equals-default)

  // Throws "Trying to complete future with ..." when already completed; the held value stays.
  void Complete(A v) final {
    SUPPORT_ASSERT_MAIN_THREAD();
    if (this->isCompleted()) [[unlikely]]
      this->ThrowCompleted(v);
    SetObj(std::move(v));
  }
  bool TryComplete(A v) final {
    SUPPORT_ASSERT_MAIN_THREAD();
    if (this->isCompleted()) return false;
    SetObj(std::move(v));
    return true;
  }

  // "FutureImpl(None)" while pending, "FutureImpl(Some(5))" once completed with 5.
  std::string ToString() const { return Support::Format("{0}({1})", "FutureImpl", this->value()); }

 private:
  void SetObj(A a) {
    std::shared_ptr<FutureImpl> self = Owner();
    this->SetObjHeld(std::move(a));
  }
  // An owner reference taken straight from the reference to itself, without a weak copy on the way;
  // none for a future that no shared_ptr owns.
  std::shared_ptr<FutureImpl> Owner() {
    try {
      return this->shared_from_this();
    } catch (const std::bad_weak_ptr&) {
      return nullptr;
    }
  }
};

}  // namespace Fablet::core::concurrent
