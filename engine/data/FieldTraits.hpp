/*
 * Gives C++ types descriptor objects through which type-erased code can read, write and walk
 * values by void pointer. The traits pick a descriptor class at compile time, and that class casts
 * the pointer back to the concrete type, so a value must be handed only to the descriptor of its
 * own type. Lists and optionals take their element's descriptor from a traits parameter, which
 * carries the by-value or by-reference mode down to the elements. Descriptors are function-local
 * statics made on first use, so an address stands for one type and mode.
 */
#pragma once
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/data/EventFields.hpp"
#include "engine/data/FieldType.hpp"
#include "engine/data/MathsFields.hpp"
#include "engine/data/StoredStruct.hpp"
#include "support/EnumTraits.hpp"
#include "support/TypeName.hpp"

namespace Engine {

// Maps a C++ type to its FieldType descriptor. FieldTraits<T> is the plain ("by value") mode;
// RefFieldTraits<T> is the by-reference mode of FieldVisitor::ByRef, which stores a std::shared_ptr
// with its runtime type (also inside lists and optionals) and is the plain mode for everything else.
// A type without a descriptor is a compile error.
template <class T>
struct FieldTraits;
// For a type without its own specialisation both modes return the same descriptor object, so an
// int32_t visited by reference equals one visited by value.
template <class T>
struct RefFieldTraits {
  static const FieldType& Type() { return FieldTraits<T>::Type(); }
};

namespace detail {

// Gives an empty name, rather than a compile error, when the type has no TypeName; handle fields
// then show "Object".
template <class T>
std::string DeclaredTypeName() {
  if constexpr (requires { Support::TypeName<T>::name(); })
    return Support::TypeName<T>::name();
  else
    return {};
}

template <class T, FieldKind K>
class LeafFieldType final : public FieldType {
 public:
  LeafFieldType() : FieldType(K) {}
  std::string name() const override { return Support::TypeName<T>::name(); }
  void Assign(void* target, const void* source) const override {
    *static_cast<T*>(target) = *static_cast<const T*>(source);
  }
};

// One static for each pair of type and kind. Callers compare descriptors by address, so they must
// get this object and not make their own.
template <class T, FieldKind K>
const FieldType& LeafType() {
  static const LeafFieldType<T, K> type;
  return type;
}

template <class E>
class EnumFieldTypeOf final : public EnumFieldType {
  using U = std::underlying_type_t<E>;

 public:
  std::string name() const override {
    if constexpr (Support::DescribedEnum<E>) {
      std::string_view full = Support::EnumTraits<E>::fullName;
      // Keeps what follows the last dot or plus: "Engine.PersistentArgumentKind" becomes
      // "PersistentArgumentKind". A name with neither is used whole.
      auto cut = full.find_last_of(".+");
      return std::string(cut == std::string_view::npos ? full : full.substr(cut + 1));
    } else {
      return "Enum";
    }
  }
  void Assign(void* target, const void* source) const override {
    *static_cast<E*>(target) = *static_cast<const E*>(source);
  }
  int64_t Get(const void* value) const override { return static_cast<int64_t>(*static_cast<const E*>(value)); }
  // Writes the value only after all checks pass; on false the field keeps what it had.
  bool Set(void* value, int64_t number) const override {
    // The range is checked before the cast, which would wrap: for an enum over uint8_t, 256 would
    // turn into 0 and could pass as a defined member.
    if constexpr (sizeof(U) < sizeof(int64_t)) {
      if (number < static_cast<int64_t>(std::numeric_limits<U>::min()) ||
          number > static_cast<int64_t>(std::numeric_limits<U>::max()))
        return false;
    } else if constexpr (std::is_unsigned_v<U>) {
      // A 64-bit unsigned type holds every int64_t except the negative ones. A signed 64-bit type
      // holds them all and needs no check.
      if (number < 0) return false;
    }
    auto candidate = static_cast<E>(static_cast<U>(number));
    // A described enum takes only its listed members, so 6 is refused for PersistentArgumentKind
    // although it fits an int32_t. Other enums take any number in range.
    if constexpr (Support::DescribedEnum<E>)
      if (!Support::IsDefined(candidate)) return false;
    *static_cast<E*>(value) = candidate;
    return true;
  }
  // The name must match a member exactly, including case. The number is left untouched on false,
  // which is also the result for an enum without traits.
  bool Parse(std::string_view name, int64_t& number) const override {
    if constexpr (Support::DescribedEnum<E>) {
      for (const auto& [member, memberName] : Support::EnumTraits<E>::members)
        if (memberName == name) {
          number = static_cast<int64_t>(member);
          return true;
        }
    }
    (void)name;
    return false;
  }
};

template <StoredStruct T>
class StructFieldTypeOf final : public StructFieldType {
 public:
  std::string name() const override { return DeclaredTypeName<T>(); }
  void Assign(void* target, const void* source) const override {
    *static_cast<T*>(target) = *static_cast<const T*>(source);
  }
  void VisitFields(void* value, FieldVisitor& visitor) const override {
    VisitStoredFields(*static_cast<T*>(value), visitor);
  }
  // The visit functions work on the two objects themselves, so what the body writes through them
  // is in place at once.
  void VisitBoth(void* first, void* second,
                 const std::function<void(const VisitFn&, const VisitFn&)>& body) const override {
    body([first](FieldVisitor& v) { VisitStoredFields(*static_cast<T*>(first), v); },
         [second](FieldVisitor& v) { VisitStoredFields(*static_cast<T*>(second), v); });
  }
};

// Serves a type whose stored form is a different struct: the fields visited belong to a temporary
// proxy, not to the value.
template <HasStoredProxy T>
class ProxyFieldTypeOf final : public StructFieldType {
  using Proxy = typename StoredProxy<T>::Proxy;

 public:
  std::string name() const override { return DeclaredTypeName<T>(); }
  void Assign(void* target, const void* source) const override {
    *static_cast<T*>(target) = *static_cast<const T*>(source);
  }
  void VisitFields(void* value, FieldVisitor& visitor) const override;
  void VisitBoth(void* first, void* second,
                 const std::function<void(const VisitFn&, const VisitFn&)>& body) const override {
    T& held = *static_cast<T*>(first);
    // The proxy starts from the target's present value, so fields the body does not write keep
    // theirs. Both proxies are locals, so the body must finish its work before it returns and must
    // not keep the visit functions.
    Proxy firstProxy = StoredProxy<T>::From(held);
    Proxy secondProxy = StoredProxy<T>::From(*static_cast<const T*>(second));
    body([&firstProxy](FieldVisitor& v) { VisitStoredFields(firstProxy, v); },
         [&secondProxy](FieldVisitor& v) { VisitStoredFields(secondProxy, v); });
    // Writes made by the body reach the target only here. The second side is just read and is not
    // converted back.
    held = StoredProxy<T>::To(firstProxy);
  }
};

template <class T, class ElementTraits>
class ListFieldTypeOf final : public ListFieldType {
  static_assert(!std::is_same_v<T, bool>, "std::vector<bool> cannot be stored: its elements have no address");
  using List = std::vector<T>;

 public:
  // The element's descriptor is looked up on each call instead of in the constructor, so a struct
  // holding a list of its own type does not need its descriptor while that is still being made.
  const FieldType& element() const override { return ElementTraits::Type(); }
  std::string name() const override { return "List<" + element().name() + ">"; }
  void Assign(void* target, const void* source) const override {
    *static_cast<List*>(target) = *static_cast<const List*>(source);
  }
  size_t Size(const void* list) const override { return static_cast<const List*>(list)->size(); }
  void Resize(void* list, size_t size) const override { static_cast<List*>(list)->resize(size); }
  // The index must be below Size, as it is not checked. The address holds only until a Resize
  // moves or removes the element.
  void* Element(void* list, size_t index) const override { return &(*static_cast<List*>(list))[index]; }
};

template <class T, class ElementTraits>
class OptionalFieldTypeOf final : public OptionalFieldType {
  using Optional = std::optional<T>;

 public:
  const FieldType& element() const override { return ElementTraits::Type(); }
  std::string name() const override { return "Nullable<" + element().name() + ">"; }
  void Assign(void* target, const void* source) const override {
    *static_cast<Optional*>(target) = *static_cast<const Optional*>(source);
  }
  bool HasValue(const void* optional) const override { return static_cast<const Optional*>(optional)->has_value(); }
  // Returns the present value when there is one and creates a default one only when empty. It thus
  // also serves to reach a value for reading; call Reset first to get a new one.
  void* Emplace(void* optional) const override {
    auto& held = *static_cast<Optional*>(optional);
    if (!held) held.emplace();
    return &*held;
  }
  void Reset(void* optional) const override { static_cast<Optional*>(optional)->reset(); }
};

// A std::shared_ptr to a concrete stored struct held by value: null or one object of exactly T.
template <StoredStruct T>
class OwnedFieldTypeOf final : public OptionalFieldType {
  using Pointer = std::shared_ptr<T>;

 public:
  const FieldType& element() const override { return FieldTraits<T>::Type(); }
  std::string name() const override { return element().name(); }
  // Assigning shares the object: both pointers then own the same T. A separate copy comes from
  // Reset, Emplace and copying the fields.
  void Assign(void* target, const void* source) const override {
    *static_cast<Pointer*>(target) = *static_cast<const Pointer*>(source);
  }
  bool HasValue(const void* pointer) const override { return *static_cast<const Pointer*>(pointer) != nullptr; }
  void* Emplace(void* pointer) const override {
    auto& held = *static_cast<Pointer*>(pointer);
    // T must be default-constructible, and a new object starts with its default member values.
    if (!held) held = std::make_shared<T>();
    return held.get();
  }
  void Reset(void* pointer) const override { static_cast<Pointer*>(pointer)->reset(); }
};

template <class T>
class HandleFieldTypeOf final : public ReferenceFieldType {
  using H = Handle<T>;

 public:
  std::string name() const override {
    std::string target = DeclaredTypeName<T>();
    return target.empty() ? "Object" : target;
  }
  void Assign(void* target, const void* source) const override {
    *static_cast<H*>(target) = *static_cast<const H*>(source);
  }
  Object* Get(const void* handle) const override { return static_cast<const H*>(handle)->get(); }
  // Null is not accepted here, since the cast of a null pointer is null, yet Set below takes null
  // to clear the handle.
  bool Accepts(const Object* target) const override { return dynamic_cast<const T*>(target) != nullptr; }
  bool Set(void* handle, Object* target) const override {
    T* typed = dynamic_cast<T*>(target);
    // The cast gives null both for a null target and for an object of another type. Only the
    // second is refused, and the handle then keeps its old target.
    if (target && !typed) return false;
    *static_cast<H*>(handle) = H(typed);
    return true;
  }
};

}  // namespace detail

template <class T>
const FieldType& FieldTypeOf() {
  return FieldTraits<T>::Type();
}
template <class T>
const FieldType& RefFieldTypeOf() {
  return RefFieldTraits<T>::Type();
}

#define ENGINE_LEAF_FIELD(Type_, Kind_)                                                          \
  template <>                                                                                    \
  struct FieldTraits<Type_> {                                                                    \
    static const FieldType& Type() { return detail::LeafType<Type_, FieldKind::Kind_>(); }       \
  };

// Number types outside this list, such as int16_t, get no descriptor and cannot be stored as they
// are.
ENGINE_LEAF_FIELD(bool, Bool)
ENGINE_LEAF_FIELD(int32_t, Int32)
ENGINE_LEAF_FIELD(int64_t, Int64)
ENGINE_LEAF_FIELD(uint32_t, UInt32)
ENGINE_LEAF_FIELD(float, Float)
ENGINE_LEAF_FIELD(double, Double)
ENGINE_LEAF_FIELD(std::string, String)

#undef ENGINE_LEAF_FIELD

template <class E>
  requires std::is_enum_v<E>
struct FieldTraits<E> {
  static const FieldType& Type() {
    static const detail::EnumFieldTypeOf<E> type;
    return type;
  }
};

template <StoredStruct T>
struct FieldTraits<T> {
  static const FieldType& Type() {
    static const detail::StructFieldTypeOf<T> type;
    return type;
  }
};

template <HasStoredProxy T>
struct FieldTraits<T> {
  static const FieldType& Type() {
    static const detail::ProxyFieldTypeOf<T> type;
    return type;
  }
};

// Elements use the by-value traits here, so a nested vector stays in that mode at every level.
template <class T>
struct FieldTraits<std::vector<T>> {
  static const FieldType& Type() {
    static const detail::ListFieldTypeOf<T, FieldTraits<T>> type;
    return type;
  }
};

template <class T>
struct FieldTraits<std::optional<T>> {
  static const FieldType& Type() {
    static const detail::OptionalFieldTypeOf<T, FieldTraits<T>> type;
    return type;
  }
};

// The pointer is treated as an optional value, not as a reference, so a field copy gives the
// target an object of its own.
template <StoredStruct T>
struct FieldTraits<std::shared_ptr<T>> {
  static const FieldType& Type() {
    static const detail::OwnedFieldTypeOf<T> type;
    return type;
  }
};

template <class T>
struct FieldTraits<Handle<T>> {
  static const FieldType& Type() {
    static const detail::HandleFieldTypeOf<T> type;
    return type;
  }
};

// Passes the by-reference mode on, also through nested vectors. Even for std::vector<int32_t> this
// descriptor is a different object from the by-value one, so the two count as different types when
// compared by address.
template <class T>
struct RefFieldTraits<std::vector<T>> {
  static const FieldType& Type() {
    static const detail::ListFieldTypeOf<T, RefFieldTraits<T>> type;
    return type;
  }
};

// Does the same for optionals: an optional vector reaches the list specialisation above and its
// elements keep the mode.
template <class T>
struct RefFieldTraits<std::optional<T>> {
  static const FieldType& Type() {
    static const detail::OptionalFieldTypeOf<T, RefFieldTraits<T>> type;
    return type;
  }
};

}  // namespace Engine
