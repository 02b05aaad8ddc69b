#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "External/Services/Bindings/Runtime/TemplateAddress.hpp"
#include "External/Services/Validation/Runtime/FieldMarkers.hpp"

namespace Quillon::Services::Bindings {

template <class A = void>
class AssetGuid;

// A stored asset id, compared by its address text (ordinal); the address is never absent.
template <>
class AssetGuid<void> {
 public:
  static constexpr std::string_view typeNamespace = "Quillon.Services.Bindings", typeName = "AssetGuid";
  static const std::vector<Validation::MarkedField>& FieldMarkers();

  virtual ~AssetGuid() = default;

  TemplateAddress address() const { return TemplateAddress(_address); }
  const std::string& addressStr() const { return _address; }
  void SetAddress(std::string address) { _address = std::move(address); }

  // Same object: true; absent: false; otherwise the addresses compared ordinally.
  bool Equals(const AssetGuid* other) const { return other == this || (other != nullptr && other->_address == _address); }
  // As Equals, but a value of another runtime type is never equal.
  bool EqualsObject(const AssetGuid* other) const {
    return other == this || (other != nullptr && typeid(*other) == typeid(*this) && other->_address == _address);
  }
  int32_t GetHashCode() const;

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("_address", self._address);
  }

 protected:
  AssetGuid() = default;
  explicit AssetGuid(std::string address) : _address(std::move(address)) {}
  AssetGuid(const AssetGuid&) = default;
  AssetGuid& operator=(const AssetGuid&) = default;

 private:
  std::string _address;
};

// An asset id of an asset of kind A; adds no data. Text: "AssetGuid(guid: " + address + ")".
template <class A>
class AssetGuid : public AssetGuid<> {
 public:
  AssetGuid() = default;
  explicit AssetGuid(std::string address) : AssetGuid<>(std::move(address)) {}

  using AssetGuid<>::Equals;
  std::string ToString() const { return "AssetGuid(guid: " + addressStr() + ")"; }
  bool Equals(const AssetGuid& other) const { return addressStr() == other.addressStr(); }
  friend bool operator==(const AssetGuid& a, const AssetGuid& b) { return a.Equals(b); }
  // The record hash over the address: 6749 XOR the address's hash.
  int32_t GetHashCode() const { return AssetGuid<>::GetHashCode() ^ 6749; }
};

}  // namespace Quillon::Services::Bindings
