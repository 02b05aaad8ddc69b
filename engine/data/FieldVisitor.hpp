#pragma once
#include <string_view>

#include "engine/data/FieldTraits.hpp"
#include "engine/data/FieldType.hpp"
#include "engine/data/PolymorphicField.hpp"
#include "engine/data/StoredStruct.hpp"

namespace Engine {

// Walks the stored fields of one object. Every stored class lists its fields, in declaration order,
// with the names that are its stored format, through one of these:
//
//   struct Pose {                                   // a value type
//     template <class Self, class V>
//     static void VisitFields(Self& self, V& v) { v("_isSome", self._isSome); v.ByRef("_value", self._value); }
//   };
//   class Mover : public Behaviour {                 // a component (or any class)
//     void VisitFields(FieldVisitor& v) override { v.Field("m_Speed", m_Speed); }
//   };
//
// `v(name, field)` and `v.Field(name, field)` store the field by value. `v.ByRef(name, field)` stores
// std::shared_ptr fields by reference: the object's registered runtime type is kept (TypeRegistry),
// so a field of a base type may hold any registered derived class; inside a std::vector or
// std::optional the mode applies to the elements. On other types ByRef is the same as Field.
//
// The JSON reader and writer, the copier of Instantiate and the enumerator are FieldVisitors; each
// receives the fields one by one as FieldRefs and recurses through the descriptors. A listed field is
// the object's own storage, never a local: the enumerator's FieldRefs, which the copier reads, are
// used after the listing has returned.
class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;

  virtual void Visit(std::string_view name, FieldRef field) = 0;
  // False for visitors that only read the fields (writers, enumerators).
  virtual bool changesFields() const { return true; }

  template <class T>
  void operator()(std::string_view name, T& field) {
    Visit(name, FieldRef{&FieldTypeOf<T>(), &field});
  }
  template <class T>
  void Field(std::string_view name, T& field) {
    Visit(name, FieldRef{&FieldTypeOf<T>(), &field});
  }
  template <class T>
  void ByRef(std::string_view name, T& field) {
    Visit(name, FieldRef{&RefFieldTypeOf<T>(), &field});
  }
};

template <HasStoredProxy T>
void detail::ProxyFieldTypeOf<T>::VisitFields(void* value, FieldVisitor& visitor) const {
  T& held = *static_cast<T*>(value);
  Proxy proxy = StoredProxy<T>::From(held);
  VisitStoredFields(proxy, visitor);
  if (visitor.changesFields()) held = StoredProxy<T>::To(proxy);
}

}  // namespace Engine
