#pragma once
#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/context/PerEngine.hpp"
#include "engine/data/StoredStruct.hpp"

namespace Engine {

namespace detail {
// Stored type names are unique across every registry of the engine: one name, one C++ type. The
// same type may be registered under several bases with the same name. Throws ArgumentError on a clash.
void ClaimStoredTypeName(std::string_view name, std::type_index type);
}  // namespace detail

// The storable classes that a field of type std::shared_ptr<Base> stored by reference may hold, by
// type name (the "$type" of stored data). Filled per engine by explicit registration functions:
//   TypeRegistry<IGameAction>::current().Register<OpenPageAction>("OpenPageAction");
template <class Base>
class TypeRegistry {
 public:
  struct Entry {
    std::string name;
    std::type_index type;
    std::shared_ptr<Base> (*create)();
    void (*visitFields)(Base&, FieldVisitor&);
  };

  static TypeRegistry& current() {
    static PerEngine<TypeRegistry> registry;
    return *registry;
  }

  template <class T>
    requires std::derived_from<T, Base> && std::default_initializable<T> && ListsFields<T>
  void Register(std::string_view name) {
    static_assert(std::is_polymorphic_v<Base> || std::is_same_v<T, Base>,
                  "a derived class is found by its runtime type, which needs a polymorphic base");
    detail::ClaimStoredTypeName(name, typeid(T));
    if (Find(name)) return;
    entries_.push_back(Entry{std::string(name), typeid(T),
                             [] { return std::static_pointer_cast<Base>(std::make_shared<T>()); },
                             [](Base& object, FieldVisitor& v) { VisitStoredFields(Downcast<T>(object), v); }});
  }

  const Entry* Find(std::string_view name) const {
    for (const Entry& entry : entries_)
      if (entry.name == name) return &entry;
    return nullptr;
  }
  // The entry of the object's exact runtime type.
  const Entry* Find(const Base& object) const {
    std::type_index type = typeid(object);
    for (const Entry& entry : entries_)
      if (entry.type == type) return &entry;
    return nullptr;
  }

 private:
  // dynamic_cast also crosses virtual bases.
  template <class T>
  static T& Downcast(Base& object) {
    if constexpr (std::is_same_v<T, Base>)
      return object;
    else
      return dynamic_cast<T&>(object);
  }

  std::vector<Entry> entries_;
};

}  // namespace Engine
