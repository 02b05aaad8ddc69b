#pragma once
#include <concepts>
#include <memory>
#include <string_view>
#include <type_traits>

#include "External/Services/Utils/Runtime/Functional/RecordFields.hpp"

namespace TamoAnalyzer {

// The deep copy of GenDeepCopyAttribute: a field whose type has DeepCopy() is copied by it (a
// referenced object into a new object, an absent reference staying absent); every other field is
// copied as a value. A value record writes
//   T DeepCopy() const { return TamoAnalyzer::RecordDeepCopy(*this); }
// and a class record
//   std::shared_ptr<T> DeepCopy() const { return TamoAnalyzer::RecordDeepCopyShared(*this); }

template <class T>
concept HasDeepCopy = requires(const T& value) { value.DeepCopy(); };

namespace detail {
template <class T>
struct SharedElement {
  using type = void;
};
template <class T>
struct SharedElement<std::shared_ptr<T>> {
  using type = T;
};
}  // namespace detail

// Replaces a field that was copied as a value by its deep copy where its type has one.
template <class T>
void DeepCopyField(T& field) {
  using Element = typename detail::SharedElement<T>::type;
  if constexpr (!std::is_void_v<Element> && HasDeepCopy<Element>) {
    if (!field) return;
    auto copy = field->DeepCopy();
    if constexpr (std::convertible_to<decltype(copy), T>)
      field = std::move(copy);
    else
      field = std::make_shared<Element>(std::move(copy));
  } else if constexpr (HasDeepCopy<T>) {
    field = field.DeepCopy();
  }
}

// Deep-copies, in place, the fields of a record that was just copied as a value.
template <class Self>
void DeepCopyFields(Self& copy) {
  ForEachField(copy, [](std::string_view, auto& field) { DeepCopyField(field); });
}

template <class Self>
Self RecordDeepCopy(const Self& self) {
  Self copy = self;
  DeepCopyFields(copy);
  return copy;
}

template <class Self>
std::shared_ptr<Self> RecordDeepCopyShared(const Self& self) {
  auto copy = std::make_shared<Self>(self);
  DeepCopyFields(*copy);
  return copy;
}

}  // namespace TamoAnalyzer
