#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quillon::Services::Bindings {

// The address of a scene-object template; a record over the one text `v`, which may be absent
// (hash 6749 then). Text: "TemplateAddress(" + v + ")".
class TemplateAddress {
 public:
  static constexpr std::string_view typeNamespace = "Quillon.Services.Bindings", typeName = "TemplateAddress";

  TemplateAddress() = default;
  explicit TemplateAddress(std::optional<std::string> v) : v_(std::move(v)) {}

  const std::optional<std::string>& v() const { return v_; }

  std::string ToString() const;
  bool Equals(const TemplateAddress& other) const { return v_ == other.v_; }
  friend bool operator==(const TemplateAddress& a, const TemplateAddress& b) { return a.Equals(b); }
  int32_t GetHashCode() const;

 private:
  std::optional<std::string> v_;
};

}  // namespace Quillon::Services::Bindings
