#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Either.hpp"
#include "External/Services/Utils/Runtime/Functional/FpLibFuture/FutureImpl.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Functional/Unit.hpp"

// The shared state of the combinators over several futures: the result itself, completed through
// TryComplete so that the first offer wins. Only what the callbacks need is kept; the sources are not,
// so a source that never completes does not keep itself alive through its own listener.
namespace Fablet::core::concurrent::detail {

// Future<>::Parallel: the values in source order, offered as the same array once all have come.
template <class A>
class ParallelState final : public FutureImpl<std::shared_ptr<std::vector<A>>> {
 public:
  explicit ParallelState(std::size_t count) : results(std::make_shared<std::vector<A>>(count)) {}

  void OnValue(std::size_t index, const A& value) {
    (*results)[index] = value;
    if (++completed == static_cast<int32_t>(results->size())) this->TryComplete(results);
  }

 private:
  std::shared_ptr<std::vector<A>> results;
  int32_t completed = 0;
};

// Future<>::Parallel over unit futures: the unit once every source has completed.
class ParallelUnitState final : public FutureImpl<Quillon::Services::Functional::Unit> {
 public:
  explicit ParallelUnitState(int32_t count) : count(count) {}

  void OnValue() {
    if (++completed == count) TryComplete(Quillon::Services::Functional::Unit::_);
  }

 private:
  int32_t completed = 0;
  int32_t count;
};

// Future<>::FirstOfWhere: the first value the predicate maps to Some, or None once all have come.
template <class B, class Predicate>
class FirstOfWhereState final : public FutureImpl<Quillon::Services::Functional::Option<B>> {
 public:
  FirstOfWhereState(Predicate predicate, int32_t count) : predicate(std::move(predicate)), count(count) {}

  template <class A>
  void OnValue(const A& value) {
    ++completed;
    Quillon::Services::Functional::Option<B> matched = std::invoke(predicate, value);
    if (matched.isSome())
      this->TryComplete(std::move(matched));
    else if (completed == count)
      this->TryComplete(Quillon::Services::Functional::Option<B>::None);
  }

 private:
  Predicate predicate;
  int32_t completed = 0;
  int32_t count;
};

// Future<>::FirstOfSuccessfulCollect: FirstOfSuccessful that also keeps each source's Left in source
// order, for the collector that runs once every source has come with a Left.
template <class L, class R>
class FirstOfSuccessfulState final : public FutureImpl<Quillon::Services::Functional::Option<R>> {
 public:
  explicit FirstOfSuccessfulState(std::size_t count) : lefts(std::make_shared<std::vector<L>>(count)) {}

  const std::shared_ptr<std::vector<L>>& leftsInOrder() const { return lefts; }

  void OnValue(std::size_t index, const Quillon::Services::Functional::Either<L, R>& either) {
    ++completed;
    if (either.isRight()) {
      this->TryComplete(Quillon::Services::Functional::Option<R>::Some(either.unsafeGetRight()));
      return;
    }
    (*lefts)[index] = either.unsafeGetLeft();
    if (completed == static_cast<int32_t>(lefts->size()))
      this->TryComplete(Quillon::Services::Functional::Option<R>::None);
  }

 private:
  std::shared_ptr<std::vector<L>> lefts;
  int32_t completed = 0;
};

}  // namespace Fablet::core::concurrent::detail
