#pragma once
// The machinery of FutureExts::zip over 2 to 7 futures; Future.hpp includes it before defining the
// zip members of Future<A>, which are one form per number of sources.
#include <cstddef>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include "External/Services/Utils/Runtime/Functional/CallerData.hpp"
#include "External/Services/Utils/Runtime/Functional/FpLibFuture/FutureFwd.hpp"
#include "External/Services/Utils/Runtime/Functional/FpLibFuture/FutureImpl.hpp"
#include "External/Services/Utils/Runtime/Functional/FpLibFuture/FutureStates.hpp"
#include "External/Services/Utils/Runtime/Functional/FpLibFuture/FutureType.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"

namespace Fablet::core::concurrent::detail {

template <class M, class... As>
using ZipResult = std::decay_t<std::invoke_result_t<const M&, const As&...>>;

// One source of a zip: its value once known. A pending source is read through a weak reference, so
// that a source that never completes is not kept alive by its own listener.
template <class A>
class ZipSource {
 public:
  explicit ZipSource(const Future<A>& source) {
    if (source.type() == FutureType::ASync)
      heap = source.unsafeGetHeapFuture();
    else
      known = source.value();
  }
  void Arrived(const A& value) { known = Quillon::Services::Functional::Option<A>::Some(value); }
  Quillon::Services::Functional::Option<A> Read() const {
    if (known.isSome()) return known;
    if (auto future = heap.lock()) return future->value();
    return Quillon::Services::Functional::Option<A>::None;
  }

 private:
  Quillon::Services::Functional::Option<A> known;
  std::weak_ptr<IHeapFuture<A>> heap;
};

// The shared state of one zip call. Every source's callback ignores what it is handed beyond noting
// it, and tries to complete: when all sources hold values the mapper runs and its result is offered,
// so the mapper runs once for every callback that finds all values present.
template <class R, class M, class... As>
class ZipState final : public FutureImpl<R> {
 public:
  ZipState(M mapper, const Future<As>&... sources) : mapper(std::move(mapper)), sources(ZipSource<As>(sources)...) {}

  template <std::size_t I, class A>
  void OnValue(const A& value) {
    std::get<I>(sources).Arrived(value);
    TryCompleteAll(std::index_sequence_for<As...>{});
  }

 private:
  template <std::size_t... I>
  void TryCompleteAll(std::index_sequence<I...>) {
    std::tuple<Quillon::Services::Functional::Option<As>...> values(std::get<I>(sources).Read()...);
    if (!(std::get<I>(values).isSome() && ...)) return;
    this->TryComplete(std::invoke(mapper, std::get<I>(values).unsafeGet()...));
  }

  M mapper;
  std::tuple<ZipSource<As>...> sources;
};

template <class State, class... As, std::size_t... I>
void AwaitEach(const std::shared_ptr<State>& state, data::CallerData caller, std::index_sequence<I...>,
               const Future<As>&... sources) {
  (Await(sources, [state](const As& value) { state->template OnValue<I>(value); }, caller), ...);
}

// Unfulfilled when any source is; Successful, with the mapper run now, when all are; otherwise a result
// that completes inside the completion of the last source to complete.
template <class M, class... As>
Future<ZipResult<M, As...>> Zip(M mapper, data::CallerData caller, const Future<As>&... sources) {
  using R = ZipResult<M, As...>;
  if ((... || (sources.type() == FutureType::Unfulfilled))) return Future<R>::unfulfilled;
  if (!(... || (sources.type() == FutureType::ASync)))
    return Future<R>(std::invoke(mapper, sources.unsafeGetSuccessful()...));
  auto state = std::make_shared<ZipState<R, M, As...>>(std::move(mapper), sources...);
  AwaitEach(state, caller, std::index_sequence_for<As...>{}, sources...);
  return Future<R>(std::shared_ptr<IHeapFuture<R>>(std::move(state)));
}

}  // namespace Fablet::core::concurrent::detail
