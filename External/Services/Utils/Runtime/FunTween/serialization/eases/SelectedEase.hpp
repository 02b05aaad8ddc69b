#pragma once
#include <cstdint>
#include <string_view>
#include <typeindex>
#include <variant>

#include "External/Services/Utils/Runtime/FunTween/serialization/eases/SimpleSerializedEase.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::eases {

// An ease picked from the inspector's list: a standard ease or the type of a complex one. Equal by value.
class SelectedEase {
 public:
  static constexpr std::string_view typeNamespace = "Fablet.engine.Tween.fun_tween.serialization.eases",
                                    typeName = "SelectedEase";
  using Value = std::variant<SimpleSerializedEase, std::type_index>;

  explicit SelectedEase(Value value) : value(value) {}

  Value value;

  bool Equals(const SelectedEase& other) const { return value == other.value; }
  friend bool operator==(const SelectedEase& a, const SelectedEase& b) { return a.Equals(b); }
  // A standard ease hashes as its code; a type by its identity (not stable across runs).
  int32_t GetHashCode() const;
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::eases
