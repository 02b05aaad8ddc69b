#pragma once
#include <concepts>
#include <type_traits>

namespace Engine {

class FieldVisitor;

// A stored struct lists its fields in one of three ways, all driven by the same FieldVisitor:
//   template <class Self, class V> static void VisitFields(Self& self, V& v)   (value types)
//   void VisitFields(FieldVisitor& v)                                          (classes, components)
//   StoredFields<T>::Visit(T&, FieldVisitor&)                                  (types we do not own)
template <class T>
struct StoredFields;

template <class T>
concept HasStaticVisitFields = requires(T& self, FieldVisitor& v) { T::VisitFields(self, v); };
template <class T>
concept HasMemberVisitFields = requires(T& self, FieldVisitor& v) { self.VisitFields(v); };
template <class T>
concept HasExternalFields = requires(T& self, FieldVisitor& v) { StoredFields<T>::Visit(self, v); };

template <class T>
concept ListsFields = HasStaticVisitFields<T> || HasMemberVisitFields<T> || HasExternalFields<T>;

// A value type whose state sits behind accessors is stored through a plain proxy struct:
//   template <> struct StoredProxy<Rect> {
//     using Proxy = RectFields;                      // a StoredStruct
//     static Proxy From(const Rect& value);
//     static Rect To(const Proxy& proxy);
//   };
// The FieldRefs inside such a type last only during the visit.
template <class T>
struct StoredProxy;
template <class T>
concept HasStoredProxy = requires(const T& value, const typename StoredProxy<T>::Proxy& proxy) {
  { StoredProxy<T>::From(value) } -> std::same_as<typename StoredProxy<T>::Proxy>;
  { StoredProxy<T>::To(proxy) } -> std::same_as<T>;
};

template <class T>
concept StoredStruct = std::is_class_v<T> && std::default_initializable<T> && std::copyable<T> &&
                       ListsFields<T>;

template <ListsFields T>
void VisitStoredFields(T& self, FieldVisitor& v) {
  if constexpr (HasStaticVisitFields<T>)
    T::VisitFields(self, v);
  else if constexpr (HasMemberVisitFields<T>)
    self.VisitFields(v);
  else
    StoredFields<T>::Visit(self, v);
}

}  // namespace Engine
