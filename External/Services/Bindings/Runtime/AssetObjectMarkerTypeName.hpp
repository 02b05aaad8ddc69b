#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Rework {

class AssetObjectMarkerType;

// The printable name of a marker asset; a record over `name`. Text: "AssetObjectMarkerTypeName(name: …)".
class AssetObjectMarkerTypeName {
 public:
  static constexpr std::string_view typeNamespace = "Rework", typeName = "AssetObjectMarkerTypeName";

  // name = the marker's runtime type name (without namespace) + ":" + the asset's name.
  explicit AssetObjectMarkerTypeName(const AssetObjectMarkerType& marker);
  explicit AssetObjectMarkerTypeName(std::optional<std::string> name) : name_(std::move(name)) {}

  const std::optional<std::string>& name() const { return name_; }

  std::string ToString() const { return "AssetObjectMarkerTypeName(name: " + name_.value_or("") + ")"; }
  bool Equals(const AssetObjectMarkerTypeName& other) const { return name_ == other.name_; }
  friend bool operator==(const AssetObjectMarkerTypeName& a, const AssetObjectMarkerTypeName& b) { return a.Equals(b); }
  int32_t GetHashCode() const;

 private:
  std::optional<std::string> name_;
};

}  // namespace Rework
