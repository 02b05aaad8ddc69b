#pragma once
#include <concepts>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Either.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "support/Equality.hpp"
#include "support/ExceptionRef.hpp"
#include "support/Exceptions.hpp"
#include "support/Format.hpp"

namespace Fablet::core::functional {

template <class A = void>
class Try;

// The factory group `Try`.
template <>
struct Try<void> {
  template <class T>
  static Try<std::decay_t<T>> Value(T&& a);
  // Runs f once; an exception derived from std::exception becomes the error, holding that very object.
  template <std::invocable F>
  static auto A(F&& f) -> Try<std::decay_t<std::invoke_result_t<F&>>>;
  // A Left text becomes an error holding a new Support::Exception with that message.
  template <class T>
  static Try<T> FromEither(const Quillon::Services::Functional::Either<std::string, T>& either);
  // A Left exception becomes an error holding that exception object itself.
  template <class T>
  static Try<T> FromEither(const Quillon::Services::Functional::Either<Support::ExceptionRef, T>& either);
};

// The outcome of a computation that may throw: its result, or the exception that stopped it. A success
// exactly when the exception is null. Immutable; the all-zero value is a success of A{}. The
// operations of the group `TryExts` are members.
template <class A>
class Try {
  template <class B>
  using OptionOf = Quillon::Services::Functional::Option<B>;
  template <class L, class R>
  using EitherOf = Quillon::Services::Functional::Either<L, R>;

 public:
  using Validation = EitherOf<std::shared_ptr<const std::vector<std::string>>, A>;

  constexpr Try() = default;
  // Stores both unchanged: a null exception makes a success.
  Try(A value, Support::ExceptionRef exception) : unsafeGet_(std::move(value)), unsafeException_(std::move(exception)) {}
  Try(A value)  // NOLINT(google-explicit-constructor): a result converts, as Value
    requires(!std::same_as<A, Support::ExceptionRef>)
      : unsafeGet_(std::move(value)) {}
  Try(Support::ExceptionRef e)  // NOLINT(google-explicit-constructor): an exception converts, as Failed
      : Try(Failed(std::move(e))) {}

  static Try Value(A a) { return Try(std::move(a), Support::ExceptionRef()); }
  // A failure that reads as a success would be a fault, so a null exception is refused.
  static Try Failed(Support::ExceptionRef e) {
    if (!e) throw Support::ArgumentNullException("e");
    return Try(A{}, std::move(e));
  }

  const A& unsafeGet() const { return unsafeGet_; }
  const Support::ExceptionRef& unsafeException() const { return unsafeException_; }
  bool isSuccess() const { return !unsafeException_; }
  bool isError() const { return static_cast<bool>(unsafeException_); }

  std::string ToString() const {
    return isSuccess() ? Support::Format("Success({0})", unsafeGet_) : Support::Format("Error({0})", unsafeException_);
  }
  // Results by their default equality; errors only when they hold the same exception object.
  bool Equals(const Try& other) const {
    if (isError() != other.isError()) return false;
    return isError() ? unsafeException_ == other.unsafeException_
                     : Support::DefaultEq<A>::Equals(unsafeGet_, other.unsafeGet_);
  }
  friend bool operator==(const Try& left, const Try& right) { return left.Equals(right); }
  int32_t GetHashCode() const {
    auto value = static_cast<uint32_t>(Support::DefaultHash<A>::Hash(unsafeGet_));
    return static_cast<int32_t>((value * 397u) ^ static_cast<uint32_t>(unsafeException_.GetHashCode()));
  }

  // Reading.
  OptionOf<A> ToOption() const { return isSuccess() ? OptionOf<A>::Some(unsafeGet_) : OptionOf<A>::None; }
  OptionOf<Support::ExceptionRef> Exception() const {
    return isError() ? OptionOf<Support::ExceptionRef>::Some(unsafeException_) : OptionOf<Support::ExceptionRef>::None;
  }
  bool ValueOut(A& v) const {
    v = isSuccess() ? unsafeGet_ : A{};
    return isSuccess();
  }
  bool ValueOut(Support::ExceptionRef& e, A& v) const {
    e = unsafeException_;
    return ValueOut(v);
  }
  bool ExceptionOut(Support::ExceptionRef& e) const {
    e = unsafeException_;
    return isError();
  }
  // Rethrows the stored exception object itself.
  A GetOrThrow() const {
    if (isError()) unsafeException_.Throw();
    return unsafeGet_;
  }
  A GetOrElse(A a) const { return isSuccess() ? unsafeGet_ : std::move(a); }
  template <std::invocable F>
    requires(!std::same_as<std::decay_t<F>, A>)
  A GetOrElse(F&& a) const {
    return isSuccess() ? unsafeGet_ : static_cast<A>(std::invoke(a));
  }
  EitherOf<Support::ExceptionRef, A> ToEither() const {
    using Result = EitherOf<Support::ExceptionRef, A>;
    return isSuccess() ? Result::Right(unsafeGet_) : Result::Left(unsafeException_);
  }
  // An error becomes one text: the exception's full text form, not only its message.
  Validation ToValidation() const {
    if (isSuccess()) return Validation::Right(unsafeGet_);
    return Validation::Left(std::make_shared<const std::vector<std::string>>(1, unsafeException_.ToString()));
  }

  // Folding: nothing is caught here.
  template <class B, std::invocable<const Support::ExceptionRef&> G>
    requires(!std::invocable<B, const A&>)
  B Fold(B onValue, G&& onException) const {
    return isSuccess() ? std::move(onValue) : static_cast<B>(std::invoke(onException, unsafeException_));
  }
  template <std::invocable<const A&> F, std::invocable<const Support::ExceptionRef&> G>
  auto Fold(F&& onValue, G&& onException) const
      -> std::common_type_t<std::decay_t<std::invoke_result_t<F&, const A&>>,
                            std::decay_t<std::invoke_result_t<G&, const Support::ExceptionRef&>>> {
    if (isSuccess()) return std::invoke(onValue, unsafeGet_);
    return std::invoke(onException, unsafeException_);
  }
  template <std::invocable<const A&> F, std::invocable<const Support::ExceptionRef&> G>
  void VoidFold(F&& onValue, G&& onException) const {
    if (isSuccess())
      std::invoke(onValue, unsafeGet_);
    else
      std::invoke(onException, unsafeException_);
  }

  // Capturing: an exception derived from std::exception thrown by the callables becomes the error.
  template <std::invocable<const A&> F>
  auto Map(F&& onValue) const -> Try<std::decay_t<std::invoke_result_t<F&, const A&>>> {
    using B = std::decay_t<std::invoke_result_t<F&, const A&>>;
    if (isError()) return Try<B>::Failed(unsafeException_);
    try {
      return Try<B>::Value(std::invoke(onValue, unsafeGet_));
    } catch (const std::exception&) {
      return Try<B>::Failed(Support::ExceptionRef::Current());
    }
  }
  template <std::invocable<const A&> F>
  auto FlatMap(F&& onValue) const -> std::decay_t<std::invoke_result_t<F&, const A&>> {
    using Result = std::decay_t<std::invoke_result_t<F&, const A&>>;
    if (isError()) return Result::Failed(unsafeException_);
    try {
      return std::invoke(onValue, unsafeGet_);
    } catch (const std::exception&) {
      return Result::Failed(Support::ExceptionRef::Current());
    }
  }
  template <std::invocable<const A&> F, class TryB = std::decay_t<std::invoke_result_t<F&, const A&>>,
            class B = std::decay_t<decltype(std::declval<const TryB&>().unsafeGet())>,
            std::invocable<const A&, const B&> G>
  auto FlatMap(F&& onValue, G&& g) const -> Try<std::decay_t<std::invoke_result_t<G&, const A&, const B&>>> {
    using B1 = std::decay_t<std::invoke_result_t<G&, const A&, const B&>>;
    if (isError()) return Try<B1>::Failed(unsafeException_);
    try {
      TryB b = std::invoke(onValue, unsafeGet_);
      return b.Map([&](const B& value) { return std::invoke(g, unsafeGet_, value); });
    } catch (const std::exception&) {
      return Try<B1>::Failed(Support::ExceptionRef::Current());
    }
  }

 private:
  A unsafeGet_{};
  Support::ExceptionRef unsafeException_;
};

template <class T>
Try<std::decay_t<T>> Try<void>::Value(T&& a) {
  return Try<std::decay_t<T>>::Value(std::forward<T>(a));
}

template <std::invocable F>
auto Try<void>::A(F&& f) -> Try<std::decay_t<std::invoke_result_t<F&>>> {
  using Result = Try<std::decay_t<std::invoke_result_t<F&>>>;
  try {
    return Result::Value(std::invoke(f));
  } catch (const std::exception&) {
    return Result::Failed(Support::ExceptionRef::Current());
  }
}

template <class T>
Try<T> Try<void>::FromEither(const Quillon::Services::Functional::Either<std::string, T>& either) {
  if (either.isLeft()) return Try<T>::Failed(Support::ExceptionRef::Make<Support::Exception>(either.unsafeGetLeft()));
  return Try<T>::Value(either.unsafeGetRight());
}

template <class T>
Try<T> Try<void>::FromEither(const Quillon::Services::Functional::Either<Support::ExceptionRef, T>& either) {
  if (either.isLeft()) return Try<T>::Failed(either.unsafeGetLeft());
  return Try<T>::Value(either.unsafeGetRight());
}

}  // namespace Fablet::core::functional
