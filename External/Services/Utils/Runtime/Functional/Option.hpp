#pragma once
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "External/Services/Utils/Runtime/Functional/Either.hpp"
#include "External/Services/Utils/Runtime/Functional/None.hpp"
#include "support/Equality.hpp"
#include "support/Exceptions.hpp"
#include "support/Format.hpp"
#include "support/IsAbsent.hpp"
#include "support/Seq.hpp"

namespace Quillon::Services::Functional {

template <class A = void>
class Option;

// The static helper class `Option`: the factories whose payload type comes from the argument.
template <>
struct Option<void> {
  template <class T>
  static Option<std::decay_t<T>> Some(T&& a);
  template <class T>
  static Option<T> None();
  // None when the argument stands for nothing (Support::IsAbsent): an empty pointer or optional, an
  // empty or destroyed engine object. A value payload (a number, a flag, a record) is always a Some.
  template <class T>
  static Option<std::decay_t<T>> A(T&& a);
};

// An optional value. Immutable; the all-zero value is the None, which carries the default of A.
// The operations of the helper class `Option` that take an option first are members.
template <class A>
class Option {
  using NoneMarker = Functional::None;  // the static member `None` below hides the struct

 public:
  static const Option None;
  // No test of any kind: a null reference gives a Some holding null.
  static Option Some(A a) { return Option(std::move(a), true); }
  class IEqualityComparerInstance;

  constexpr Option() = default;
  constexpr Option(NoneMarker) {}  // NOLINT(google-explicit-constructor): `None::_` converts to any Option

  const A& unsafeGet() const { return unsafeGet_; }
  bool isSome() const { return isSome_; }
  bool isNone() const { return !isSome_; }
  explicit operator bool() const { return isSome_; }
  // The eager "or": the first Some, else the second; both sides are evaluated before the call.
  friend Option operator|(const Option& first, const Option& second) { return first ? first : second; }

  bool Equals(const Option& other) const {
    if (isSome_ != other.isSome_) return false;
    return !isSome_ || Support::DefaultEq<A>::Equals(unsafeGet_, other.unsafeGet_);
  }
  friend bool operator==(const Option& left, const Option& right) { return left.Equals(right); }
  int32_t GetHashCode() const { return Support::HashCombine(unsafeGet_, isSome_); }
  std::string ToString() const { return isSome_ ? Support::Format("Some({0})", unsafeGet_) : std::string("None"); }

  // The JSON writer shows these two and leaves out isNone.
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("unsafeGet", self.unsafeGet_);
    v("isSome", self.isSome_);
  }

  // Reading.
  bool ValueOut(A& value) const {
    value = unsafeGet_;
    return isSome_;
  }
  A GetOrElse(A value) const { return isSome_ ? unsafeGet_ : std::move(value); }
  template <std::invocable F>
  A GetOrInvoke(F&& value) const {
    return isSome_ ? unsafeGet_ : static_cast<A>(std::invoke(value));
  }
  A GetOrThrow(std::string_view message) const {
    if (!isSome_) throw Support::Exception(std::string(message));
    return unsafeGet_;
  }
  // The payload once for a Some, nothing for a None; every traversal starts again from a copy.
  Support::Seq<A> AsEnumerable() const {
    using Cursor = typename Support::Seq<A>::Cursor;
    return Support::Seq<A>([copy = *this] {
      return Cursor([copy, done = false]() mutable -> std::optional<A> {
        if (done || !copy.isSome_) return std::nullopt;
        done = true;
        return copy.unsafeGet_;
      });
    });
  }

  // Folding.
  template <std::invocable F, std::invocable<const A&> G>
  auto Fold(F&& ifNone, G&& ifSome) const
      -> std::common_type_t<std::decay_t<std::invoke_result_t<F&>>, std::decay_t<std::invoke_result_t<G&, const A&>>> {
    if (isSome_) return std::invoke(ifSome, unsafeGet_);
    return std::invoke(ifNone);
  }
  template <class B, std::invocable<const A&> G>
    requires(!std::invocable<B>)
  B Fold(B ifNone, G&& ifSome) const {
    return isSome_ ? static_cast<B>(std::invoke(ifSome, unsafeGet_)) : std::move(ifNone);
  }
  template <std::invocable F, std::invocable<const A&> G>
  void VoidFold(F&& ifNone, G&& ifSome) const {
    if (isSome_)
      std::invoke(ifSome, unsafeGet_);
    else
      std::invoke(ifNone);
  }
  template <std::invocable<const A&> F>
  void IfSome(F&& act) const {
    if (isSome_) std::invoke(act, unsafeGet_);
  }

  // Transforming. A mapper that returns a null reference gives a Some holding null.
  template <std::invocable<const A&> F>
  auto Map(F&& mapper) const -> Option<std::decay_t<std::invoke_result_t<F&, const A&>>> {
    using B = std::decay_t<std::invoke_result_t<F&, const A&>>;
    return isSome_ ? Option<B>::Some(std::invoke(mapper, unsafeGet_)) : Option<B>::None;
  }
  template <class Data, std::invocable<const A&, const Data&> F>
  auto Map(const Data& data, F&& mapper) const
      -> Option<std::decay_t<std::invoke_result_t<F&, const A&, const Data&>>> {
    using B = std::decay_t<std::invoke_result_t<F&, const A&, const Data&>>;
    return isSome_ ? Option<B>::Some(std::invoke(mapper, unsafeGet_, data)) : Option<B>::None;
  }
  template <std::invocable<const A&> F>
  auto FlatMap(F&& mapper) const -> std::decay_t<std::invoke_result_t<F&, const A&>> {
    if (isSome_) return std::invoke(mapper, unsafeGet_);
    return {};
  }
  template <class Data, std::invocable<const A&, const Data&> F>
  auto FlatMap(const Data& data, F&& mapper) const -> std::decay_t<std::invoke_result_t<F&, const A&, const Data&>> {
    if (isSome_) return std::invoke(mapper, unsafeGet_, data);
    return {};
  }
  template <std::predicate<const A&> P>
  Option Filter(P&& predicate) const {
    return isSome_ && std::invoke(predicate, unsafeGet_) ? *this : None;
  }

  // Combining with a second option.
  template <class B, std::invocable<const A&, const B&> F>
  auto Zip(const Option<B>& other, F&& zipper) const
      -> Option<std::decay_t<std::invoke_result_t<F&, const A&, const B&>>> {
    using C = std::decay_t<std::invoke_result_t<F&, const A&, const B&>>;
    if (isSome_ && other.isSome()) return Option<C>::Some(std::invoke(zipper, unsafeGet_, other.unsafeGet()));
    return Option<C>::None;
  }
  // Exactly one callable runs: both Some, only this one, only the other, neither.
  template <class B, std::invocable IfNone, std::invocable<const A&, const B&> IfSome,
            std::invocable<const A&> OnlyA, std::invocable<const B&> OnlyB>
  auto Fold2(const Option<B>& other, IfNone&& ifNone, IfSome&& ifSome, OnlyA&& onlyA, OnlyB&& onlyB) const
      -> std::decay_t<std::invoke_result_t<IfSome&, const A&, const B&>> {
    if (isSome_ && other.isSome()) return std::invoke(ifSome, unsafeGet_, other.unsafeGet());
    if (isSome_) return std::invoke(onlyA, unsafeGet_);
    if (other.isSome()) return std::invoke(onlyB, other.unsafeGet());
    return std::invoke(ifNone);
  }
  template <class B, class Data, std::invocable<const Data&> IfNone,
            std::invocable<const A&, const B&, const Data&> IfSome, std::invocable<const A&, const Data&> OnlyA,
            std::invocable<const B&, const Data&> OnlyB>
  auto Fold2(const Option<B>& other, const Data& data, IfNone&& ifNone, IfSome&& ifSome, OnlyA&& onlyA,
             OnlyB&& onlyB) const -> std::decay_t<std::invoke_result_t<IfSome&, const A&, const B&, const Data&>> {
    if (isSome_ && other.isSome()) return std::invoke(ifSome, unsafeGet_, other.unsafeGet(), data);
    if (isSome_) return std::invoke(onlyA, unsafeGet_, data);
    if (other.isSome()) return std::invoke(onlyB, other.unsafeGet(), data);
    return std::invoke(ifNone, data);
  }

  // Converting to an either value; the callable runs only for a None.
  template <std::invocable F>
  auto ToLeft(F&& right) const -> Either<A, std::decay_t<std::invoke_result_t<F&>>> {
    using Result = Either<A, std::decay_t<std::invoke_result_t<F&>>>;
    return isSome_ ? Result::Left(unsafeGet_) : Result::Right(std::invoke(right));
  }
  template <std::invocable F>
  auto ToRight(F&& left) const -> Either<std::decay_t<std::invoke_result_t<F&>>, A> {
    using Result = Either<std::decay_t<std::invoke_result_t<F&>>, A>;
    return isSome_ ? Result::Right(unsafeGet_) : Result::Left(std::invoke(left));
  }

 private:
  Option(A value, bool isSome) : unsafeGet_(std::move(value)), isSome_(isSome) {}

  A unsafeGet_{};
  bool isSome_ = false;
};

template <class A>
inline const Option<A> Option<A>::None{};

// Keys hash containers by options.
template <class A>
class Option<A>::IEqualityComparerInstance final : public Support::IEqualityComparer<Option<A>> {
 public:
  static const std::shared_ptr<const IEqualityComparerInstance> instance;
  bool Equals(const Option& x, const Option& y) const override { return x.Equals(y); }
  int32_t GetHashCode(const Option& obj) const override { return obj.GetHashCode(); }
};

template <class A>
inline const std::shared_ptr<const typename Option<A>::IEqualityComparerInstance>
    Option<A>::IEqualityComparerInstance::instance = std::make_shared<const IEqualityComparerInstance>();

template <class T>
Option<std::decay_t<T>> Option<void>::Some(T&& a) {
  return Option<std::decay_t<T>>::Some(std::forward<T>(a));
}
template <class T>
Option<T> Option<void>::None() {
  return Option<T>::None;
}
template <class T>
Option<std::decay_t<T>> Option<void>::A(T&& a) {
  if (Support::IsAbsent(a)) return Option<std::decay_t<T>>::None;
  return Option<std::decay_t<T>>::Some(std::forward<T>(a));
}

// The static class `Some`: `Some::a(x)`, the short form of Option<>::Some(x).
namespace Some {
template <class T>
Option<std::decay_t<T>> a(T&& value) {
  return Option<>::Some(std::forward<T>(value));
}
}  // namespace Some

}  // namespace Quillon::Services::Functional
