#pragma once
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "support/EnumTraits.hpp"
#include "support/Equality.hpp"
#include "support/Exceptions.hpp"
#include "support/ToText.hpp"

namespace TamoAnalyzer {

// The tagged-union members of UnionAttribute. `Case` is the type's nested enumeration (with
// Support::EnumTraits), whose members 0, 1, … name the case fields `Fields...` in order. The union
// type holds one Union and spells its own members on top of it:
//   MovableAbstraction(Engine::Handle<Engine::Transform> t) : union_(Union::Of<0>(t)) {}  // per case
//   Option<Engine::Handle<Engine::Transform>> AsUnsafeGetTransform() const { return union_.As<0>(); }
//   std::string ToString() const { return union_.ToString("MovableAbstraction"); }
template <class Case, class... Fields>
  requires std::is_enum_v<Case> && (sizeof...(Fields) > 0)
class Union {
 public:
  template <std::size_t I>
  using FieldType = std::tuple_element_t<I, std::tuple<Fields...>>;

  // The all-zero value: case 0 with every field at its default.
  constexpr Union() = default;

  // The public constructor of case I: only that case's field, the others at their defaults.
  template <std::size_t I>
  static Union Of(FieldType<I> field) {
    Union made;
    made._case_ = static_cast<Case>(I);
    std::get<I>(made.fields_) = std::move(field);
    return made;
  }

  // `__case`.
  Case _case() const { return _case_; }
  // The field of case I whatever the case held.
  template <std::size_t I>
  const FieldType<I>& Get() const {
    return std::get<I>(fields_);
  }
  // A Some of the field (without a null test) when case I is held, else the None.
  template <std::size_t I>
  Quillon::Services::Functional::Option<FieldType<I>> As() const {
    using Result = Quillon::Services::Functional::Option<FieldType<I>>;
    return IsCase(I) ? Result::Some(std::get<I>(fields_)) : Result::None;
  }

  // on[i](data, field i) for the case i held. A case outside the enumeration fails the match.
  template <class Data, class... On>
    requires(sizeof...(On) == sizeof...(Fields))
  auto Fold(const Data& data, On&&... on) const {
    using Result = std::common_type_t<std::invoke_result_t<On&, const Data&, const Fields&>...>;
    return FoldFrom<0, Result>(data, std::forward_as_tuple(on...));
  }

  // The same case, then that case's field by its default equality.
  bool Equals(const Union& other) const {
    if (_case_ != other._case_) return false;
    bool equal = true;
    VisitCase([&]<std::size_t I>(std::integral_constant<std::size_t, I>) {
      equal = Support::Equal(std::get<I>(fields_), std::get<I>(other.fields_));
    });
    return equal;
  }
  friend bool operator==(const Union& a, const Union& b) { return a.Equals(b); }
  // h = the case's value, then h * 397 ^ H(the case's field) when the case is a known one.
  int32_t GetHashCode() const {
    auto h = static_cast<uint32_t>(CaseIndex());
    VisitCase([&]<std::size_t I>(std::integral_constant<std::size_t, I>) {
      h = (h * 397u) ^ static_cast<uint32_t>(Support::Hash(std::get<I>(fields_)));
    });
    return static_cast<int32_t>(h);
  }
  // "Name(CaseName, field text)".
  std::string ToString(std::string_view typeName) const {
    std::string field;
    VisitCase([&]<std::size_t I>(std::integral_constant<std::size_t, I>) { field = Support::Text(std::get<I>(fields_)); });
    return std::string(typeName) + "(" + Support::Text(_case_) + ", " + field + ")";
  }

 private:
  int64_t CaseIndex() const { return static_cast<int64_t>(static_cast<std::underlying_type_t<Case>>(_case_)); }
  bool IsCase(std::size_t index) const { return CaseIndex() == static_cast<int64_t>(index); }

  // f(integral_constant<I>) for the case held; nothing for a case outside the enumeration.
  template <class F>
  void VisitCase(F&& f) const {
    [&]<std::size_t... I>(std::index_sequence<I...>) {
      ((IsCase(I) ? (f(std::integral_constant<std::size_t, I>{}), 0) : 0), ...);
    }(std::index_sequence_for<Fields...>{});
  }

  template <std::size_t I, class Result, class Data, class OnTuple>
  Result FoldFrom(const Data& data, const OnTuple& on) const {
    if constexpr (I == sizeof...(Fields)) {
      throw Support::ExhaustiveMatchException(Support::Text(_case_));
    } else {
      if (IsCase(I)) return std::invoke(std::get<I>(on), data, std::get<I>(fields_));
      return FoldFrom<I + 1, Result>(data, on);
    }
  }

  Case _case_{};
  std::tuple<Fields...> fields_;
};

}  // namespace TamoAnalyzer
