#pragma once
#include <functional>
#include <memory>
#include <utility>

#include "External/Services/Utils/Runtime/Functional/IRxObservable.hpp"
#include "support/Delegate.hpp"
#include "support/Exceptions.hpp"

namespace Quillon::Services::Functional {

// A mapped view of a plain event source: each subscriber gets mapper(value), computed at delivery
// for each subscriber; nothing is cached.
template <class A, class B>
class RxObservableMapped : public IRxObservable<B> {
 public:
  RxObservableMapped(std::shared_ptr<IRxObservable<A>> oldObservable, std::function<B(const A&)> mapper)
      : oldObservable(std::move(oldObservable)), mapper(std::move(mapper)) {}

  // The handle is the underlying subscription's. Throws NullReferenceException without a source.
  std::shared_ptr<Support::IDisposable> Subscribe(Support::Delegate<void(const B&)> action) override {
    Support::NotNull(oldObservable);
    return oldObservable->Subscribe(
        Support::Delegate<void(const A&)>([map = mapper, action](const A& a) { action(map(a)); }));
  }

 private:
  const std::shared_ptr<IRxObservable<A>> oldObservable;
  const std::function<B(const A&)> mapper;
};

}  // namespace Quillon::Services::Functional
