#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/data/FieldVisitor.hpp"

namespace BundleSettings {

// The address of a scene; a record over the one stored text `_value`, which may be absent (hash 6749
// then). Text: "SceneAddress(" + value + ")".
class SceneAddress {
 public:
  static constexpr std::string_view typeNamespace = "BundleSettings", typeName = "SceneAddress";

  SceneAddress() = default;
  explicit SceneAddress(std::optional<std::string> value) : _value(std::move(value)) {}

  const std::optional<std::string>& value() const { return _value; }

  std::string ToString() const;
  bool Equals(const SceneAddress& other) const { return _value == other._value; }
  friend bool operator==(const SceneAddress& a, const SceneAddress& b) { return a.Equals(b); }
  int32_t GetHashCode() const;

  // Stored data written under the field's former name "v" is still read; "_value" wins when both exist.
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    if constexpr (std::is_base_of_v<Engine::FieldVisitor, V>) {
      if (v.changesFields()) {
        std::optional<std::string> former;
        v("v", former);
        if (former) self._value = std::move(former);
      }
    }
    v("_value", self._value);
  }

 private:
  std::optional<std::string> _value;
};

}  // namespace BundleSettings
