#pragma once
#include <utility>

#include "External/Services/Utils/Runtime/Functional/Option.hpp"

namespace Quillon::Services::Functional {

// The stored form of an Option whose value is stored by reference: "_isSome", and "_value" with its
// runtime type, so that A may be a std::shared_ptr to an interface or base class and each stored value
// an object of any registered class (Engine::TypeRegistry). Owned by the object whose field holds it.
// No equality or text of its own.
template <class A>
class SerializedOptionReference {
 public:
  SerializedOptionReference() = default;
  explicit SerializedOptionReference(A a) : _isSome(true), _value(std::move(a)) {}
  explicit SerializedOptionReference(const Option<A>& a) : _isSome(a.isSome()), _value(a.unsafeGet()) {}

  Option<A> value() const { return _isSome ? Option<A>::Some(_value) : Option<A>::None; }
  operator Option<A>() const { return value(); }  // NOLINT(google-explicit-constructor)

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("_isSome", self._isSome);
    v.ByRef("_value", self._value);
  }

 private:
  bool _isSome = false;
  A _value{};
};

}  // namespace Quillon::Services::Functional
