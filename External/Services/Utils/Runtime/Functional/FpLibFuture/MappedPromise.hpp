#pragma once
#include <functional>
#include <memory>
#include <utility>

#include "External/Services/Utils/Runtime/Functional/FpLibFuture/Promise.hpp"
#include "support/Exceptions.hpp"

namespace Fablet::core::concurrent {

// A promise of B that completes a promise of A with contraMapper(b). The mapper runs on every call,
// also when the backing promise is already complete; the backing promise then decides what happens.
template <class A, class B>
class MappedPromise final : public Promise<B> {
 public:
  MappedPromise(std::shared_ptr<Promise<A>> backing, std::function<A(const B&)> contraMapper)
      : backing(std::move(backing)), contraMapper(std::move(contraMapper)) {}

  void Complete(B b) override {
    A a = contraMapper(b);
    Support::NotNull(backing)->Complete(std::move(a));
  }
  bool TryComplete(B b) override {
    A a = contraMapper(b);
    return Support::NotNull(backing)->TryComplete(std::move(a));
  }

 private:
  std::shared_ptr<Promise<A>> backing;
  std::function<A(const B&)> contraMapper;
};

}  // namespace Fablet::core::concurrent
