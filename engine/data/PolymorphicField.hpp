/*
 * Lets a shared_ptr to a base class be stored as a field whose concrete type is chosen at run
 * time. Writing goes from the held object to its registry entry for the type name and fields;
 * reading goes from a stored name to an entry that creates the object, whose fields are then
 * visited. The registry is looked up afresh on each call because entries belong to the current
 * engine, while the field type object is a static shared by all.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/data/FieldTraits.hpp"
#include "engine/data/FieldType.hpp"
#include "engine/data/TypeRegistry.hpp"

namespace Engine {

namespace detail {

template <class Base>
class PolymorphicFieldTypeOf final : public PolymorphicFieldType {
  using Pointer = std::shared_ptr<Base>;
  using Registry = TypeRegistry<Base>;

 public:
  std::string name() const override {
    std::string base = DeclaredTypeName<Base>();
    return base.empty() ? "Object" : base;
  }
  // Copies the pointer, not the object, so both fields then share one instance.
  void Assign(void* target, const void* source) const override {
    *static_cast<Pointer*>(target) = *static_cast<const Pointer*>(source);
  }
  bool IsNull(const void* field) const override { return *static_cast<const Pointer*>(field) == nullptr; }
  std::string RuntimeTypeName(const void* field) const override {
    const auto* entry = EntryOf(field);
    return entry ? entry->name : std::string();
  }
  bool Create(void* field, std::string_view typeName) const override {
    const auto* entry = Registry::current().Find(typeName);
    // An unknown name leaves the field holding what it held before.
    if (!entry) return false;
    *static_cast<Pointer*>(field) = entry->create();
    return true;
  }
  void Reset(void* field) const override { static_cast<Pointer*>(field)->reset(); }
  void VisitFields(void* field, FieldVisitor& visitor) const override {
    // A null pointer or an unregistered runtime type visits nothing.
    if (const auto* entry = EntryOf(field)) entry->visitFields(**static_cast<Pointer*>(field), visitor);
  }

 private:
  // Matches the exact runtime type: an object of an unregistered subclass finds no entry, even if
  // its parent class is registered.
  static const typename Registry::Entry* EntryOf(const void* field) {
    const Pointer& held = *static_cast<const Pointer*>(field);
    return held ? Registry::current().Find(*held) : nullptr;
  }
};

}  // namespace detail

// A std::shared_ptr listed with ByRef: stored as {"$type": "Name", ...fields} of its runtime type.
template <class Base>
struct RefFieldTraits<std::shared_ptr<Base>> {
  static const FieldType& Type() {
    static const detail::PolymorphicFieldTypeOf<Base> type;
    return type;
  }
};

}  // namespace Engine
