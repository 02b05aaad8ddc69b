#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/ComponentType.hpp"

namespace Engine {

// The World's component types by name, with their execution orders. Filled by explicit registration
// functions (one per library), never by static registrars. A type added by AddComponent<T>() without
// registration runs at execution order 0.
class ComponentRegistry {
 public:
  // The current World's registry.
  static ComponentRegistry& current();

  // Throws ArgumentError when the name is taken by another type.
  template <class T>
  void Register(std::string_view name, int32_t executionOrder = 0) {
    Register(ComponentType::Of<T>(), name, executionOrder);
  }
  void Register(const ComponentType& type, std::string_view name, int32_t executionOrder = 0);

  const ComponentType* Find(std::string_view name) const;
  // Every registered name, sorted.
  std::vector<std::string> names() const;
  // The name the type was first registered under (what scene files store); the type's own name when
  // it is not registered.
  const std::string& NameOf(const ComponentType& type) const;
  int32_t ExecutionOrder(const ComponentType& type) const;
  // A project-settings override; applies to components created afterwards.
  void SetExecutionOrder(const ComponentType& type, int32_t executionOrder);

 private:
  std::unordered_map<std::string, const ComponentType*> byName_;
  std::unordered_map<const ComponentType*, int32_t> orders_;
  std::unordered_map<const ComponentType*, std::string> names_;
};

}  // namespace Engine
