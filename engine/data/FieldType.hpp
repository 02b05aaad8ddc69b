#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class FieldVisitor;
class Object;

// What a stored field holds, as far as the visitors need to know. Each C++ type that may be stored
// has one FieldType descriptor (see FieldTraits.hpp); visitors switch on the kind and use the
// descriptor's operations on the erased value.
enum class FieldKind : int32_t {
  Bool,
  Int32,
  Int64,
  UInt32,
  Float,
  Double,
  String,
  Enum,
  Struct,       // a nested stored struct, stored inline
  List,         // std::vector
  Optional,     // std::optional, or a std::shared_ptr to a concrete stored struct held by value
  Polymorphic,  // std::shared_ptr<Base> stored by reference with its runtime type
  Reference,    // Engine::Handle<T> to a scene object, component or asset
};

// The descriptor of one storable C++ type. The leaf kinds (Bool … String) point straight at a value
// of the matching C++ type (bool, int32_t, int64_t, uint32_t, float, double, std::string).
class FieldType {
 public:
  explicit FieldType(FieldKind kind) : kind_(kind) {}
  FieldType(const FieldType&) = delete;
  FieldType& operator=(const FieldType&) = delete;

  FieldKind kind() const { return kind_; }
  // The declared type as the inspector shows it: "Single", "Vector3", "List<Int32>".
  virtual std::string name() const = 0;
  // Plain copy assignment of the C++ value.
  virtual void Assign(void* target, const void* source) const = 0;

 protected:
  ~FieldType() = default;

 private:
  FieldKind kind_;
};

// One field's value seen through its descriptor. Valid while the object that holds it is unchanged.
struct FieldRef {
  const FieldType* type = nullptr;
  void* value = nullptr;

  FieldKind kind() const { return type->kind(); }
  template <class T>
  T& As() const {
    return *static_cast<T*>(value);
  }
};

class EnumFieldType : public FieldType {
 public:
  EnumFieldType() : FieldType(FieldKind::Enum) {}
  virtual int64_t Get(const void* value) const = 0;
  // False (value unchanged) when the number does not fit the enum or names no member of a described enum.
  virtual bool Set(void* value, int64_t number) const = 0;
  // The member named so, for enums with a name table.
  virtual bool Parse(std::string_view name, int64_t& number) const = 0;

 protected:
  ~EnumFieldType() = default;
};

class StructFieldType : public FieldType {
 public:
  using VisitFn = std::function<void(FieldVisitor&)>;

  StructFieldType() : FieldType(FieldKind::Struct) {}
  virtual void VisitFields(void* value, FieldVisitor& visitor) const = 0;
  // Runs body with the field listings of two values of this type, both valid during the call (a
  // proxied type's fields live only that long). The first value may be changed through its listing.
  virtual void VisitBoth(void* first, void* second,
                         const std::function<void(const VisitFn& first, const VisitFn& second)>& body) const = 0;

 protected:
  ~StructFieldType() = default;
};

class ListFieldType : public FieldType {
 public:
  ListFieldType() : FieldType(FieldKind::List) {}
  virtual const FieldType& element() const = 0;
  virtual size_t Size(const void* list) const = 0;
  // New elements are default-constructed.
  virtual void Resize(void* list, size_t size) const = 0;
  virtual void* Element(void* list, size_t index) const = 0;

 protected:
  ~ListFieldType() = default;
};

class OptionalFieldType : public FieldType {
 public:
  OptionalFieldType() : FieldType(FieldKind::Optional) {}
  virtual const FieldType& element() const = 0;
  virtual bool HasValue(const void* optional) const = 0;
  // The held value, made default-constructed first when there is none.
  virtual void* Emplace(void* optional) const = 0;
  virtual void Reset(void* optional) const = 0;

 protected:
  ~OptionalFieldType() = default;
};

class PolymorphicFieldType : public FieldType {
 public:
  PolymorphicFieldType() : FieldType(FieldKind::Polymorphic) {}
  virtual bool IsNull(const void* field) const = 0;
  // The registered name of the held object's runtime type; empty when null or not registered.
  virtual std::string RuntimeTypeName(const void* field) const = 0;
  // Replaces the held object by a new one of the registered type; false when the name is unknown.
  virtual bool Create(void* field, std::string_view typeName) const = 0;
  virtual void Reset(void* field) const = 0;
  // Visits the held object's fields as its runtime type lists them; nothing when null or unregistered.
  virtual void VisitFields(void* field, FieldVisitor& visitor) const = 0;

 protected:
  ~PolymorphicFieldType() = default;
};

class ReferenceFieldType : public FieldType {
 public:
  ReferenceFieldType() : FieldType(FieldKind::Reference) {}
  // The referenced object; null when empty or destroyed.
  virtual Object* Get(const void* handle) const = 0;
  virtual bool Accepts(const Object* target) const = 0;
  // False (handle unchanged) when the target is not of the declared type. Null clears it.
  virtual bool Set(void* handle, Object* target) const = 0;

 protected:
  ~ReferenceFieldType() = default;
};

}  // namespace Engine
