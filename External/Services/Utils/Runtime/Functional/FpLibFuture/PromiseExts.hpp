#pragma once
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "External/Services/Utils/Runtime/Functional/Either.hpp"
#include "External/Services/Utils/Runtime/Functional/FpLibFuture/MappedPromise.hpp"
#include "External/Services/Utils/Runtime/Functional/FpLibFuture/Promise.hpp"
#include "External/Services/Utils/Runtime/Functional/Try.hpp"
#include "support/ExceptionRef.hpp"
#include "support/Exceptions.hpp"

// Completing promises whose payload says by itself whether the work succeeded. The Complete forms
// throw as Promise::Complete does on a completed promise; the TryComplete forms leave it untouched.
namespace Fablet::core::exts::PromiseExts {

template <class Err, class Val>
void CompleteSuccess(const std::shared_ptr<concurrent::Promise<Quillon::Services::Functional::Either<Err, Val>>>& p,
                     std::type_identity_t<Val> value) {
  Support::NotNull(p)->Complete(Quillon::Services::Functional::Either<Err, Val>::Right(std::move(value)));
}
template <class Val>
void CompleteSuccess(const std::shared_ptr<concurrent::Promise<functional::Try<Val>>>& p,
                     std::type_identity_t<Val> value) {
  Support::NotNull(p)->Complete(functional::Try<Val>::Value(std::move(value)));
}
template <class Err, class Val>
void TryCompleteSuccess(const std::shared_ptr<concurrent::Promise<Quillon::Services::Functional::Either<Err, Val>>>& p,
                        std::type_identity_t<Val> value) {
  Support::NotNull(p)->TryComplete(Quillon::Services::Functional::Either<Err, Val>::Right(std::move(value)));
}
template <class Val>
void TryCompleteSuccess(const std::shared_ptr<concurrent::Promise<functional::Try<Val>>>& p,
                        std::type_identity_t<Val> value) {
  Support::NotNull(p)->TryComplete(functional::Try<Val>::Value(std::move(value)));
}

template <class Err, class Val>
void CompleteError(const std::shared_ptr<concurrent::Promise<Quillon::Services::Functional::Either<Err, Val>>>& p,
                   std::type_identity_t<Err> error) {
  Support::NotNull(p)->Complete(Quillon::Services::Functional::Either<Err, Val>::Left(std::move(error)));
}
// A null exception is refused (ArgumentNullException, as Try::Failed does) and completes nothing: an
// error must never arrive as a success.
template <class Val>
void CompleteError(const std::shared_ptr<concurrent::Promise<functional::Try<Val>>>& p, Support::ExceptionRef error) {
  Support::NotNull(p)->Complete(functional::Try<Val>::Failed(std::move(error)));
}
template <class Err, class Val>
void TryCompleteError(const std::shared_ptr<concurrent::Promise<Quillon::Services::Functional::Either<Err, Val>>>& p,
                      std::type_identity_t<Err> error) {
  Support::NotNull(p)->TryComplete(Quillon::Services::Functional::Either<Err, Val>::Left(std::move(error)));
}
template <class Val>
void TryCompleteError(const std::shared_ptr<concurrent::Promise<functional::Try<Val>>>& p,
                      Support::ExceptionRef error) {
  Support::NotNull(p)->TryComplete(functional::Try<Val>::Failed(std::move(error)));
}

// A promise of B that completes p with contraMapper(b); nothing runs until it is completed.
template <class B, class A, class F>
  requires std::convertible_to<std::invoke_result_t<F&, const B&>, A>
std::shared_ptr<concurrent::Promise<B>> Contramap(const std::shared_ptr<concurrent::Promise<A>>& p, F contraMapper) {
  return std::make_shared<concurrent::MappedPromise<A, B>>(p, std::function<A(const B&)>(std::move(contraMapper)));
}

}  // namespace Fablet::core::exts::PromiseExts
