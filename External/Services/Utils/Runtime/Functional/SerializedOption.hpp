#pragma once
#include <cstdint>
#include <string>
#include <typeinfo>
#include <utility>

#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "support/ToText.hpp"
#include "support/TypeName.hpp"

namespace Quillon::Services::Functional {

// The stored form of an Option, kept in scene and template data under "_isSome" and "_value" (the
// value stored as a field of type A is). Owned by the object whose field holds it (the engine's
// serializer stores it inline). While the flag is off, `_value` keeps whatever it held and is ignored.
// Polymorphic so that `==` can tell a derived stored form (SerializedOptionString) from this one.
template <class A>
class SerializedOption {
 public:
  SerializedOption() = default;
  explicit SerializedOption(A a) : _isSome(true), _value(std::move(a)) {}
  explicit SerializedOption(const Option<A>& a) : _isSome(a.isSome()), _value(a.unsafeGet()) {}
  virtual ~SerializedOption() = default;
  SerializedOption(const SerializedOption&) = default;
  SerializedOption& operator=(const SerializedOption&) = default;

  // Some(_value) without a null test while the flag is on, else the None; a new Option on every read.
  Option<A> value() const { return _isSome ? Option<A>::Some(_value) : Option<A>::None; }
  operator Option<A>() const { return value(); }  // NOLINT(google-explicit-constructor)

  // Equal values. `==` also asks for exactly the same class (the untyped equality of the platform).
  bool Equals(const SerializedOption& other) const { return this == &other || value() == other.value(); }
  friend bool operator==(const SerializedOption& left, const SerializedOption& right) {
    return typeid(left) == typeid(right) && left.Equals(right);
  }
  int32_t GetHashCode() const { return value().GetHashCode(); }
  // "SerializedOption<Int32>(5)", or "SerializedOption<Int32>(None)".
  std::string ToString() const {
    return "SerializedOption<" + Support::TypeName<A>::name() + ">(" +
           (_isSome ? Support::Text(_value) : std::string("None")) + ")";
  }

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("_isSome", self._isSome);
    v("_value", self._value);
  }

 private:
  bool _isSome = false;
  A _value{};
};

}  // namespace Quillon::Services::Functional
