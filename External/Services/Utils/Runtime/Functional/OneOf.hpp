#pragma once
#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "support/EnumTraits.hpp"
#include "support/Equality.hpp"
#include "support/Exceptions.hpp"
#include "support/Format.hpp"
#include "support/ToText.hpp"

namespace Engine {
class FieldType;
template <class T>
struct FieldTraits;
}  // namespace Engine

namespace Quillon::Services::Functional {

// The template parameters are TA, TB, TC: `A`, `B` and `C` name the added factories.
template <class TA = void, class TB = void, class TC = void>
class OneOf;

// The value type `OneOf` without type parameters, which holds the enumeration of the alternatives.
template <>
struct OneOf<void, void, void> {
  enum class Case : int32_t { A = 0, B = 1, C = 2 };
};

namespace detail {
// Whether an argument converts implicitly to the alternative T of a OneOf whose other alternatives
// are O1 and O2: only when T differs from both, and the argument is a T or converts to T alone.
template <class U, class T, class O1, class O2>
concept ConvertsToAlternative =
    !std::same_as<T, O1> && !std::same_as<T, O2> && !std::same_as<std::remove_cvref_t<U>, O1> &&
    !std::same_as<std::remove_cvref_t<U>, O2> &&
    (std::same_as<std::remove_cvref_t<U>, T> ||
     (std::convertible_to<U, T> && !std::convertible_to<U, O1> && !std::convertible_to<U, O2>));
}  // namespace detail

// Exactly one of three alternatives, and which one. Immutable; the payloads not selected keep their
// defaults. The all-zero value is the alternative A holding TA{}.
template <class TA, class TB, class TC>
class OneOf {
  using Self = OneOf;

 public:
  using Case = OneOf<>::Case;

  constexpr OneOf() = default;
  // Implicit from a payload of one alternative; not when its type is also another alternative's.
  template <class U>
    requires(!std::same_as<std::remove_cvref_t<U>, OneOf> && detail::ConvertsToAlternative<U, TA, TB, TC>)
  constexpr OneOf(U&& a)  // NOLINT(google-explicit-constructor)
      : unsafeGetA_(std::forward<U>(a)), which_(Case::A) {}
  template <class U>
    requires(!std::same_as<std::remove_cvref_t<U>, OneOf> && detail::ConvertsToAlternative<U, TB, TA, TC>)
  constexpr OneOf(U&& b)  // NOLINT(google-explicit-constructor)
      : unsafeGetB_(std::forward<U>(b)), which_(Case::B) {}
  template <class U>
    requires(!std::same_as<std::remove_cvref_t<U>, OneOf> && detail::ConvertsToAlternative<U, TC, TA, TB>)
  constexpr OneOf(U&& c)  // NOLINT(google-explicit-constructor)
      : unsafeGetC_(std::forward<U>(c)), which_(Case::C) {}

  // Added: the alternative named explicitly, needed when two alternatives have the same type.
  static OneOf A(TA a) { return OneOf(std::move(a), TB{}, TC{}, Case::A); }
  static OneOf B(TB b) { return OneOf(TA{}, std::move(b), TC{}, Case::B); }
  static OneOf C(TC c) { return OneOf(TA{}, TB{}, std::move(c), Case::C); }

  const TA& unsafeGetA() const { return unsafeGetA_; }
  const TB& unsafeGetB() const { return unsafeGetB_; }
  const TC& unsafeGetC() const { return unsafeGetC_; }
  Case which() const { return which_; }

  bool IsA() const { return which_ == Case::A; }
  bool IsB() const { return which_ == Case::B; }
  bool IsC() const { return which_ == Case::C; }
  // A Some of the payload (without a null test) when that alternative is held.
  Option<TA> AsA() const { return IsA() ? Option<TA>::Some(unsafeGetA_) : Option<TA>::None; }
  Option<TB> AsB() const { return IsB() ? Option<TB>::Some(unsafeGetB_) : Option<TB>::None; }
  Option<TC> AsC() const { return IsC() ? Option<TC>::Some(unsafeGetC_) : Option<TC>::None; }

  template <std::invocable<const TA&> FA, std::invocable<const TB&> FB, std::invocable<const TC&> FC>
  auto Fold(FA&& ifA, FB&& ifB, FC&& ifC) const
      -> std::common_type_t<std::invoke_result_t<FA&, const TA&>, std::invoke_result_t<FB&, const TB&>,
                            std::invoke_result_t<FC&, const TC&>> {
    switch (which_) {
      case Case::A: return std::invoke(ifA, unsafeGetA_);
      case Case::B: return std::invoke(ifB, unsafeGetB_);
      case Case::C: return std::invoke(ifC, unsafeGetC_);
      default: throw Support::ExhaustiveMatchException(Support::Text(which_));
    }
  }
  template <std::invocable<const TA&> FA, std::invocable<const TB&> FB, std::invocable<const TC&> FC>
  void VoidFold(FA&& ifA, FB&& ifB, FC&& ifC) const {
    Fold([&](const TA& a) { std::invoke(ifA, a); }, [&](const TB& b) { std::invoke(ifB, b); },
         [&](const TC& c) { std::invoke(ifC, c); });
  }

  // "A({0})", "B({0})" or "C({0})" of the held payload.
  std::string ToString() const {
    return Fold([](const TA& a) { return Support::Format("A({0})", a); },
                [](const TB& b) { return Support::Format("B({0})", b); },
                [](const TC& c) { return Support::Format("C({0})", c); });
  }

  // The same alternative, then all three payloads by their default equality.
  bool Equals(const OneOf& other) const {
    return which_ == other.which_ && Support::Equal(unsafeGetA_, other.unsafeGetA_) &&
           Support::Equal(unsafeGetB_, other.unsafeGetB_) && Support::Equal(unsafeGetC_, other.unsafeGetC_);
  }
  friend bool operator==(const OneOf& left, const OneOf& right) { return left.Equals(right); }
  // The record rule over the three payloads, then the alternative's number.
  int32_t GetHashCode() const {
    auto h = static_cast<uint32_t>(Support::RecordHash(unsafeGetA_, unsafeGetB_, unsafeGetC_));
    return static_cast<int32_t>((h * 397u) ^ static_cast<uint32_t>(which_));
  }

 private:
  OneOf(TA a, TB b, TC c, Case which)
      : unsafeGetA_(std::move(a)), unsafeGetB_(std::move(b)), unsafeGetC_(std::move(c)), which_(which) {}

  TA unsafeGetA_{};
  TB unsafeGetB_{};
  TC unsafeGetC_{};
  Case which_ = Case::A;
};

}  // namespace Quillon::Services::Functional

template <>
struct Support::EnumTraits<Quillon::Services::Functional::OneOf<>::Case> {
  using Case = Quillon::Services::Functional::OneOf<>::Case;
  static constexpr std::string_view fullName = "Quillon.Services.Functional.OneOf+Case";
  static constexpr std::array<std::pair<Case, std::string_view>, 3> members{
      {{Case::A, "A"}, {Case::B, "B"}, {Case::C, "C"}}};
};

// A stored case outside the enumeration loads as it is (with a logged error), so that the matches
// over it fail as the exhaustive-match failure; see StoredCaseField.hpp.
template <>
struct Engine::FieldTraits<Quillon::Services::Functional::OneOf<>::Case> {
  static const FieldType& Type();
};
