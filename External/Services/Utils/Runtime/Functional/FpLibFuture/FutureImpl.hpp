#pragma once
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "External/Services/Utils/Runtime/Functional/FpLibFuture/FutureErrors.hpp"
#include "External/Services/Utils/Runtime/Functional/FpLibFuture/IHeapFutureImplBase.hpp"
#include "External/Services/Utils/Runtime/Functional/FpLibFuture/Promise.hpp"
#include "support/Format.hpp"
#include "support/MainThread.hpp"
#include "support/ToText.hpp"

namespace Fablet::core::concurrent {

// The heap future together with its promise. A new one is pending, with no listeners.
template <class A>
class FutureImpl : public IHeapFutureImplBase<A>, public Promise<A> {
 public:
  static constexpr std::string_view typeNamespace = "Fablet.core.concurrent", typeName = "FutureImpl";
  using typeArguments = std::tuple<A>;

  FutureImpl() = default;

  // Throws "Trying to complete future with ..." when already completed; the held value stays.
  void Complete(A v) final {
    SUPPORT_ASSERT_MAIN_THREAD();
    if (this->isCompleted()) detail::ThrowAlreadyCompleted(Support::Text(v), Support::Text(this->value().unsafeGet()));
    this->SetObj(std::move(v));
  }
  bool TryComplete(A v) final {
    SUPPORT_ASSERT_MAIN_THREAD();
    if (this->isCompleted()) return false;
    this->SetObj(std::move(v));
    return true;
  }

  // "FutureImpl(None)" while pending, "FutureImpl(Some(5))" once completed with 5.
  std::string ToString() const { return Support::Format("{0}({1})", "FutureImpl", this->value()); }
};

}  // namespace Fablet::core::concurrent
