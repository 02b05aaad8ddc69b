#pragma once
#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "External/Services/Utils/Runtime/Functional/Either.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "support/EnumTraits.hpp"
#include "support/Exceptions.hpp"
#include "support/Format.hpp"
#include "support/ToText.hpp"

namespace Engine {
class FieldType;
template <class T>
struct FieldTraits;
}  // namespace Engine

namespace Quillon::Services::Functional {

template <class A = void, class B = void>
class Ior;

namespace detail {
template <class T>
struct OptionPayload;
template <class T>
struct OptionPayload<Option<T>> {
  using type = T;
};
}  // namespace detail

// The static helper class `Ior`: its enumeration and the factories from options.
template <>
struct Ior<void, void> {
  enum class Case : int32_t { Left = 0, Right = 1, Both = 2 };

  // A Both, a Left or a Right of the parts that are Some; None when neither is.
  template <class L, class R>
  static Option<Ior<L, R>> A(const Option<L>& left, const Option<R>& right);
  // A Both when the left part is Some, else a Right.
  template <class L, class R>
  static Ior<L, R> A(const Option<L>& left, R right);
  // A Both when the right part is Some, else a Left.
  template <class L, class R>
  static Ior<L, R> A(L left, const Option<R>& right);
};

// A left value, a right value, or both. Immutable; a part not present keeps its type's default. The
// all-zero value is a Left of A{}. Stored in scene and template data under "__left", "__right" and
// "__case". No equality or hash of its own. The operations of the helper class `Ior` that take an
// ior first are members (`ior.Left()` reads the left part; `Ior<A, B>::Left(l)` makes a Left).
template <class A, class B>
class Ior {
 public:
  using Case = Ior<>::Case;

  constexpr Ior() = default;
  template <class U>
    requires(!std::same_as<std::remove_cvref_t<U>, Ior> && detail::ConvertsToSide<U, A, B>)
  explicit Ior(U&& left) : _left(std::forward<U>(left)) {}
  template <class U>
    requires(!std::same_as<std::remove_cvref_t<U>, Ior> && detail::ConvertsToSide<U, B, A>)
  explicit Ior(U&& right) : _right(std::forward<U>(right)), _case(Case::Right) {}
  Ior(A left, B right) : _left(std::move(left)), _right(std::move(right)), _case(Case::Both) {}

  static Ior Left(A left) { return Ior(std::move(left), B{}, Case::Left); }
  static Ior Right(B right) { return Ior(A{}, std::move(right), Case::Right); }
  static Ior Both(A left, B right) { return Ior(std::move(left), std::move(right)); }

  const A& unsafeLeft() const { return _left; }
  const B& unsafeRight() const { return _right; }
  // `case`.
  Case case_() const { return _case; }

  // "Left({0})", "Right({0})" or "Both({0}, {1})".
  std::string ToString() const {
    switch (_case) {
      case Case::Left: return Support::Format("Left({0})", _left);
      case Case::Right: return Support::Format("Right({0})", _right);
      case Case::Both: return Support::Format("Both({0}, {1})", _left, _right);
      default: throw UnmatchedCase();
    }
  }

  // A Some of the part exactly when it is the only one.
  Option<A> OnlyLeft() const { return _case == Case::Left ? Option<A>::Some(_left) : Option<A>::None; }
  Option<B> OnlyRight() const { return _case == Case::Right ? Option<B>::Some(_right) : Option<B>::None; }
  // A Some of the part whenever it is present.
  Option<A> Left() const {
    switch (_case) {
      case Case::Left:
      case Case::Both: return Option<A>::Some(_left);
      case Case::Right: return Option<A>::None;
      default: throw UnmatchedCase();
    }
  }
  Option<B> Right() const {
    switch (_case) {
      case Case::Right:
      case Case::Both: return Option<B>::Some(_right);
      case Case::Left: return Option<B>::None;
      default: throw UnmatchedCase();
    }
  }

  // left(l) for a Left and for a Both, right(r) for a Right.
  template <std::invocable<const A&> FL, std::invocable<const B&> FR>
  auto FoldLeft(FL&& left, FR&& right) const
      -> std::common_type_t<std::invoke_result_t<FL&, const A&>, std::invoke_result_t<FR&, const B&>> {
    switch (_case) {
      case Case::Left:
      case Case::Both: return std::invoke(left, _left);
      case Case::Right: return std::invoke(right, _right);
      default: throw UnmatchedCase();
    }
  }

  // The left part mapped, the right part unchanged; f is not called for a Right.
  template <std::invocable<const A&> F>
  auto MapLeft(F&& f) const -> Ior<std::decay_t<std::invoke_result_t<F&, const A&>>, B> {
    using Result = Ior<std::decay_t<std::invoke_result_t<F&, const A&>>, B>;
    switch (_case) {
      case Case::Left: return Result::Left(std::invoke(f, _left));
      case Case::Right: return Result::Right(_right);
      case Case::Both: return Result::Both(std::invoke(f, _left), _right);
      default: throw UnmatchedCase();
    }
  }
  template <std::invocable<const B&> F>
  auto MapRight(F&& f) const -> Ior<A, std::decay_t<std::invoke_result_t<F&, const B&>>> {
    using Result = Ior<A, std::decay_t<std::invoke_result_t<F&, const B&>>>;
    switch (_case) {
      case Case::Left: return Result::Left(_left);
      case Case::Right: return Result::Right(std::invoke(f, _right));
      case Case::Both: return Result::Both(_left, std::invoke(f, _right));
      default: throw UnmatchedCase();
    }
  }
  // A Left whose part maps to nothing becomes None; a Both whose left part does keeps its right part.
  template <std::invocable<const A&> F,
            class A1 = typename detail::OptionPayload<std::decay_t<std::invoke_result_t<F&, const A&>>>::type>
  Option<Ior<A1, B>> FlatMapLeft(F&& f) const {
    using Result = Ior<A1, B>;
    switch (_case) {
      case Case::Left: return std::invoke(f, _left).Map([](const A1& a1) { return Result::Left(a1); });
      case Case::Right: return Option<Result>::Some(Result::Right(_right));
      case Case::Both: {
        Option<A1> mapped = std::invoke(f, _left);
        return Option<Result>::Some(mapped ? Result::Both(mapped.unsafeGet(), _right) : Result::Right(_right));
      }
      default: throw UnmatchedCase();
    }
  }

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("__left", self._left);
    v("__right", self._right);
    v("__case", self._case);
  }

 private:
  Ior(A left, B right, Case which) : _left(std::move(left)), _right(std::move(right)), _case(which) {}
  Support::ExhaustiveMatchException UnmatchedCase() const {
    return Support::ExhaustiveMatchException(Support::Text(_case));
  }

  A _left{};      // `__left`
  B _right{};     // `__right`
  Case _case{};   // `__case`
};

template <class L, class R>
Option<Ior<L, R>> Ior<void, void>::A(const Option<L>& left, const Option<R>& right) {
  if (left && right) return Option<Ior<L, R>>::Some(Ior<L, R>::Both(left.unsafeGet(), right.unsafeGet()));
  if (left) return Option<Ior<L, R>>::Some(Ior<L, R>::Left(left.unsafeGet()));
  if (right) return Option<Ior<L, R>>::Some(Ior<L, R>::Right(right.unsafeGet()));
  return Option<Ior<L, R>>::None;
}
template <class L, class R>
Ior<L, R> Ior<void, void>::A(const Option<L>& left, R right) {
  return left ? Ior<L, R>::Both(left.unsafeGet(), std::move(right)) : Ior<L, R>::Right(std::move(right));
}
template <class L, class R>
Ior<L, R> Ior<void, void>::A(L left, const Option<R>& right) {
  return right ? Ior<L, R>::Both(std::move(left), right.unsafeGet()) : Ior<L, R>::Left(std::move(left));
}

}  // namespace Quillon::Services::Functional

template <>
struct Support::EnumTraits<Quillon::Services::Functional::Ior<>::Case> {
  using Case = Quillon::Services::Functional::Ior<>::Case;
  static constexpr std::string_view fullName = "Quillon.Services.Functional.Ior+Case";
  static constexpr std::array<std::pair<Case, std::string_view>, 3> members{
      {{Case::Left, "Left"}, {Case::Right, "Right"}, {Case::Both, "Both"}}};
};

// A stored case outside the enumeration loads as it is (with a logged error), so that the matches
// over it fail as the exhaustive-match failure; see StoredCaseField.hpp.
template <>
struct Engine::FieldTraits<Quillon::Services::Functional::Ior<>::Case> {
  static const FieldType& Type();
};
