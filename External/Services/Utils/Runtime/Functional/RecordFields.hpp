#pragma once
#include <concepts>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace TamoAnalyzer {

// The members that the record markers stand for (GenEqualsAttribute, RecordAttribute,
// GenDeepCopyAttribute, GenDiffsAttribute) are written once here and see a record through its field
// visitor, which lists every instance field in declaration order under its described name:
//
//   template <class Self, class V>
//   static void VisitFields(Self& self, V& v) { v("_min", self._min); v("_max", self._max); }
//
// VisitFields must list the same fields for every value of the type (no branching on the values).
//
// The all-field constructor (GenConstructorAttribute) is written by hand: one parameter per field in
// declaration order, named exactly as the field, stored unchanged and unchecked. A field with
// PublicAccessorAttribute, `_value`, gets the read accessor `value()`.

// Hands each field to a callable f(name, field), whichever visitor form the record uses.
template <class F>
class FieldCallback {
 public:
  explicit FieldCallback(F& f) : f_(f) {}
  template <class T>
  void operator()(std::string_view name, T& field) { f_(name, field); }
  template <class T>
  void Field(std::string_view name, T& field) { f_(name, field); }
  template <class T>
  void ByRef(std::string_view name, T& field) { f_(name, field); }

 private:
  F& f_;
};

// f(name, field) for each field of self, in declaration order.
template <class Self, class F>
void ForEachField(Self& self, F&& f) {
  FieldCallback<std::remove_reference_t<F>> visitor(f);
  std::remove_const_t<Self>::VisitFields(self, visitor);
}

// f(name, fieldOfA, fieldOfB) for each field, in declaration order. The i-th field of `a` pairs with
// the i-th field of `b`; it is found by a second walk, which costs nothing worth mentioning for the
// handful of fields a record has and needs no storage.
template <class Self, class F>
void ForEachFieldPair(const Self& a, const Self& b, F&& f) {
  int32_t index = 0;
  ForEachField(a, [&](std::string_view name, const auto& fieldOfA) {
    int32_t other = 0;
    ForEachField(b, [&](std::string_view, const auto& fieldOfB) {
      if constexpr (std::same_as<decltype(fieldOfA), decltype(fieldOfB)>) {
        if (other == index) f(name, fieldOfA, fieldOfB);
      }
      ++other;
    });
    ++index;
  });
}

}  // namespace TamoAnalyzer
