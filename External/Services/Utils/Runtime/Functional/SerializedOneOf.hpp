#pragma once
#include <concepts>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/IHasOptionalValue.hpp"
#include "External/Services/Utils/Runtime/Functional/OneOf.hpp"
#include "External/Services/Utils/Runtime/IValidationFieldsBlacklist.hpp"
#include "support/Exceptions.hpp"
#include "support/ToText.hpp"
#include "support/TypeName.hpp"

namespace Quillon::Services::Functional {

// The stored form of a OneOf, kept in scene and template data under "_case", "_a", "_b" and "_c".
// Owned by the object whose field holds it (the engine's serializer stores it inline). A stored case
// outside the enumeration makes every read that selects by it fail with the exhaustive-match failure.
template <class A, class B, class C>
class SerializedOneOf : public Utils::IValidationFieldsBlacklist, public IHasOptionalValue {
  using Case = OneOf<>::Case;

 public:
  SerializedOneOf() = default;
  explicit SerializedOneOf(const OneOf<A, B, C>& e)
      : _case(e.which()), _a(e.unsafeGetA()), _b(e.unsafeGetB()), _c(e.unsafeGetC()) {}
  // From a payload of one alternative, when its type is no other alternative's.
  template <class U>
    requires(!std::same_as<std::remove_cvref_t<U>, SerializedOneOf> && detail::ConvertsToAlternative<U, A, B, C>)
  explicit SerializedOneOf(U&& a) : _case(Case::A), _a(std::forward<U>(a)) {}
  template <class U>
    requires(!std::same_as<std::remove_cvref_t<U>, SerializedOneOf> && detail::ConvertsToAlternative<U, B, A, C>)
  explicit SerializedOneOf(U&& b) : _case(Case::B), _b(std::forward<U>(b)) {}
  template <class U>
    requires(!std::same_as<std::remove_cvref_t<U>, SerializedOneOf> && detail::ConvertsToAlternative<U, C, A, B>)
  explicit SerializedOneOf(U&& c) : _case(Case::C), _c(std::forward<U>(c)) {}

  // A new OneOf of the selected payload on every read.
  OneOf<A, B, C> value() const {
    switch (_case) {
      case Case::A: return OneOf<A, B, C>::A(_a);
      case Case::B: return OneOf<A, B, C>::B(_b);
      case Case::C: return OneOf<A, B, C>::C(_c);
      default: throw Support::ExhaustiveMatchException(Support::Text(_case));
    }
  }
  operator OneOf<A, B, C>() const { return value(); }  // NOLINT(google-explicit-constructor)

  // The payload fields not in use.
  std::vector<std::string> BlacklistedValidationFields() const override {
    switch (_case) {
      case Case::A: return {"_b", "_c"};
      case Case::B: return {"_a", "_c"};
      case Case::C: return {"_a", "_b"};
      default: throw Support::ExhaustiveMatchException(Support::Text(_case));
    }
  }
  // Resets the payloads not in use; always false.
  bool InvalidateValueIfNeeded() override {
    if (_case != Case::A) _a = A{};
    if (_case != Case::B) _b = B{};
    if (_case != Case::C) _c = C{};
    return false;
  }

  // For the inspector, which shows the alternatives and cycles through them; the running code never
  // calls them.
  bool isA() const { return _case == Case::A; }
  bool isB() const { return _case == Case::B; }
  bool isC() const { return _case == Case::C; }
  // The simple type names of the alternatives.
  std::string nameOfA() const { return Support::TypeName<A>::name(); }
  std::string nameOfB() const { return Support::TypeName<B>::name(); }
  std::string nameOfC() const { return Support::TypeName<C>::name(); }
  // Selects the next alternative (A, B, C, then A again), and every payload starts again from its
  // default. A stored case outside the enumeration fails with the exhaustive-match failure.
  void ChangeVariant() {
    switch (_case) {
      case Case::A: _case = Case::B; break;
      case Case::B: _case = Case::C; break;
      case Case::C: _case = Case::A; break;
      default: throw Support::ExhaustiveMatchException(Support::Text(_case));
    }
    OnVariantChange();
  }
  // Resets all three payloads.
  void OnVariantChange() {
    _a = A{};
    _b = B{};
    _c = C{};
  }

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("_case", self._case);
    v("_a", self._a);
    v("_b", self._b);
    v("_c", self._c);
  }

 private:
  Case _case = Case::A;
  A _a{};
  B _b{};
  C _c{};
};

}  // namespace Quillon::Services::Functional
