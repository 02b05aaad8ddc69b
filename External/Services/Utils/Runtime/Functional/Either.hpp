#pragma once
#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "support/Equality.hpp"
#include "support/Exceptions.hpp"
#include "support/Format.hpp"

namespace Quillon::Services::Functional {

template <class TLeft = void, class TRight = void>
class Either;
// LeftValue and RightValue give options: their callers include Option.hpp, which includes this header.
template <class A>
class Option;

namespace detail {
// Whether an argument converts implicitly to the side T of an Either whose other side is Other: an
// argument of exactly type T does; any other only when it converts to T and not to Other, so that
// "text" never quietly becomes the bool of an Either<std::string, bool>.
template <class U, class T, class Other>
concept ConvertsToSide =
    !std::same_as<T, Other> && !std::same_as<std::remove_cvref_t<U>, Other> &&
    (std::same_as<std::remove_cvref_t<U>, T> || (std::convertible_to<U, T> && !std::convertible_to<U, Other>));
}  // namespace detail

// The operation group `Either` whose receiver is a payload.
template <>
struct Either<void, void> {
  // exampleRight only fixes the right type; it is not read.
  template <class L, class R>
  static Either<L, R> AsLeft(L left, const R& exampleRight);
  template <class L, class R>
  static Either<L, R> AsRight(R right, const L& exampleLeft);
};

// Exactly one of two values, the failure on the left by convention. Immutable; the side not held
// keeps its type's default. The all-zero value is a Right of TRight{}. The operations of the group
// `Either` that take an either first are members.
template <class TLeft, class TRight>
class Either {
 public:
  constexpr Either() = default;
  // Implicit from either payload; neither conversion exists when both sides have the same type.
  template <class U>
    requires(!std::same_as<std::remove_cvref_t<U>, Either> && detail::ConvertsToSide<U, TLeft, TRight>)
  constexpr Either(U&& left)  // NOLINT(google-explicit-constructor)
      : unsafeGetLeft_(std::forward<U>(left)), isLeft_(true) {}
  template <class U>
    requires(!std::same_as<std::remove_cvref_t<U>, Either> && detail::ConvertsToSide<U, TRight, TLeft>)
  constexpr Either(U&& right)  // NOLINT(google-explicit-constructor)
      : unsafeGetRight_(std::forward<U>(right)) {}

  // Added: the side named explicitly, needed when both sides have the same type.
  static Either Left(TLeft left) { return Either(std::move(left), TRight{}, true); }
  static Either Right(TRight right) { return Either(TLeft{}, std::move(right), false); }

  const TLeft& unsafeGetLeft() const { return unsafeGetLeft_; }
  const TRight& unsafeGetRight() const { return unsafeGetRight_; }
  bool isLeft() const { return isLeft_; }
  bool isRight() const { return !isLeft_; }

  std::string ToString() const {
    return isLeft_ ? Support::Format("Left({0})", unsafeGetLeft_) : Support::Format("Right({0})", unsafeGetRight_);
  }
  bool Equals(const Either& other) const {
    if (isLeft_ != other.isLeft_) return false;
    return isLeft_ ? Support::DefaultEq<TLeft>::Equals(unsafeGetLeft_, other.unsafeGetLeft_)
                   : Support::DefaultEq<TRight>::Equals(unsafeGetRight_, other.unsafeGetRight_);
  }
  friend bool operator==(const Either& left, const Either& right) { return left.Equals(right); }
  // The held payload's hash, XOR 397 for a Left.
  int32_t GetHashCode() const {
    auto payload = static_cast<uint32_t>(isLeft_ ? Support::DefaultHash<TLeft>::Hash(unsafeGetLeft_)
                                                 : Support::DefaultHash<TRight>::Hash(unsafeGetRight_));
    return static_cast<int32_t>(payload ^ (isLeft_ ? 397u : 0u));
  }

  // Reading. The messages have no closing parenthesis after the payload.
  TLeft GetLeftOrThrow() const {
    if (!isLeft_) throw Support::Exception(Support::Format("Should be left value, but was right({0}", unsafeGetRight_));
    return unsafeGetLeft_;
  }
  TRight GetRightOrThrow() const {
    if (isLeft_) throw Support::Exception(Support::Format("Should be right value, but was left({0}", unsafeGetLeft_));
    return unsafeGetRight_;
  }
  bool LeftValueOut(TLeft& value) const {
    value = unsafeGetLeft_;
    return isLeft_;
  }
  bool RightValueOut(TRight& value) const {
    value = unsafeGetRight_;
    return !isLeft_;
  }
  // Writes both fields as they are; true for a Right.
  bool ValueOut(TLeft& left, TRight& right) const {
    left = unsafeGetLeft_;
    right = unsafeGetRight_;
    return !isLeft_;
  }
  Option<TLeft> LeftValue() const { return isLeft_ ? Option<TLeft>::Some(unsafeGetLeft_) : Option<TLeft>::None; }
  Option<TRight> RightValue() const { return isLeft_ ? Option<TRight>::None : Option<TRight>::Some(unsafeGetRight_); }

  // Folding.
  template <std::invocable<const TLeft&> F, std::invocable<const TRight&> G>
  auto Fold(F&& ifLeft, G&& ifRight) const -> std::common_type_t<std::decay_t<std::invoke_result_t<F&, const TLeft&>>,
                                                                 std::decay_t<std::invoke_result_t<G&, const TRight&>>> {
    if (isLeft_) return std::invoke(ifLeft, unsafeGetLeft_);
    return std::invoke(ifRight, unsafeGetRight_);
  }
  template <std::invocable<const TLeft&> F, std::invocable<const TRight&> G>
  void VoidFold(F&& ifLeft, G&& ifRight) const {
    if (isLeft_)
      std::invoke(ifLeft, unsafeGetLeft_);
    else
      std::invoke(ifRight, unsafeGetRight_);
  }
  template <class Data, std::invocable<const TLeft&, const Data&> F, std::invocable<const TRight&, const Data&> G>
  void VoidFold(const Data& data, F&& ifLeft, G&& ifRight) const {
    if (isLeft_)
      std::invoke(ifLeft, unsafeGetLeft_, data);
    else
      std::invoke(ifRight, unsafeGetRight_, data);
  }

  // Transforming one side; the other passes unchanged and its mapper is never called.
  template <std::invocable<const TLeft&> F>
  auto MapLeft(F&& mapper) const -> Either<std::decay_t<std::invoke_result_t<F&, const TLeft&>>, TRight> {
    using Result = Either<std::decay_t<std::invoke_result_t<F&, const TLeft&>>, TRight>;
    return isLeft_ ? Result::Left(std::invoke(mapper, unsafeGetLeft_)) : Result::Right(unsafeGetRight_);
  }
  template <std::invocable<const TRight&> F>
  auto MapRight(F&& mapper) const -> Either<TLeft, std::decay_t<std::invoke_result_t<F&, const TRight&>>> {
    using Result = Either<TLeft, std::decay_t<std::invoke_result_t<F&, const TRight&>>>;
    return isLeft_ ? Result::Left(unsafeGetLeft_) : Result::Right(std::invoke(mapper, unsafeGetRight_));
  }
  template <std::invocable<const TLeft&> F>
  auto FlatMapLeft(F&& mapper) const -> std::decay_t<std::invoke_result_t<F&, const TLeft&>> {
    using Result = std::decay_t<std::invoke_result_t<F&, const TLeft&>>;
    return isLeft_ ? std::invoke(mapper, unsafeGetLeft_) : Result::Right(unsafeGetRight_);
  }
  template <std::invocable<const TRight&> F>
  auto FlatMapRight(F&& mapper) const -> std::decay_t<std::invoke_result_t<F&, const TRight&>> {
    using Result = std::decay_t<std::invoke_result_t<F&, const TRight&>>;
    return isLeft_ ? Result::Left(unsafeGetLeft_) : std::invoke(mapper, unsafeGetRight_);
  }

 private:
  Either(TLeft left, TRight right, bool isLeft)
      : unsafeGetLeft_(std::move(left)), unsafeGetRight_(std::move(right)), isLeft_(isLeft) {}

  TLeft unsafeGetLeft_{};
  TRight unsafeGetRight_{};
  bool isLeft_ = false;
};

template <class L, class R>
Either<L, R> Either<void, void>::AsLeft(L left, const R&) {
  return Either<L, R>::Left(std::move(left));
}
template <class L, class R>
Either<L, R> Either<void, void>::AsRight(R right, const L&) {
  return Either<L, R>::Right(std::move(right));
}

}  // namespace Quillon::Services::Functional
