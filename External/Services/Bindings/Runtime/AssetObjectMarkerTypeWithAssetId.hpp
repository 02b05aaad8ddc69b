#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "External/Services/Bindings/Runtime/AssetGuid.hpp"
#include "External/Services/Bindings/Runtime/MarkerEquality.hpp"
#include "External/Services/Bindings/Runtime/AssetObjectMarkerType.hpp"
#include "External/Services/Validation/Runtime/ICustomValidation.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "support/Equality.hpp"

namespace Rework {

template <class A = void>
class AssetObjectMarkerTypeWithAssetId;

// A marker asset that carries an asset id and compares by it (ordinal). Concrete markers derive from
// the generic form below, so markers of two runtime types are never equal.
template <>
class AssetObjectMarkerTypeWithAssetId<void> : public AssetObjectMarkerType, public Validation::ICustomValidation {
 public:
  static constexpr std::string_view typeNamespace = "Rework", typeName = "AssetObjectMarkerTypeWithAssetId";

  // A new id of the base marker type holding assetIdBaseGuid, made afresh on every call.
  virtual std::shared_ptr<Quillon::Services::Bindings::AssetGuid<AssetObjectMarkerTypeWithAssetId>>
  assetIdBase_allocates() const {
    return std::make_shared<Quillon::Services::Bindings::AssetGuid<AssetObjectMarkerTypeWithAssetId>>(assetIdBaseGuid());
  }
  virtual std::string assetIdBaseGuid() const = 0;
  virtual void set_assetIdBaseGuid(std::string guid) = 0;
  // No findings.
  Support::Seq<std::shared_ptr<Validation::ICustomError>> Validate() override { return {}; }

  // False for an absent object or one that is not an asset-object marker; else the ids compared.
  virtual bool Equals(const Engine::Object* other) const {
    const auto* marker = dynamic_cast<const AssetObjectMarkerTypeWithAssetId*>(other);
    return marker != nullptr && assetIdBaseGuid() == marker->assetIdBaseGuid();
  }
  int32_t GetHashCode() const { return Support::Hash(assetIdBaseGuid()); }
};

// The marker of concrete type A (A derives from this form).
template <class A>
class AssetObjectMarkerTypeWithAssetId : public AssetObjectMarkerTypeWithAssetId<> {
 public:
  // The marker equality and hash, null-safe; one shared instance.
  using IEqualityComparerInstance = MarkerEquality::Comparer<A>;

  const Quillon::Services::Bindings::AssetGuid<A>& assetId() const { return _assetId; }
  std::string assetIdBaseGuid() const override { return _assetId.addressStr(); }
  void set_assetIdBaseGuid(std::string guid) override { _assetId = Quillon::Services::Bindings::AssetGuid<A>(std::move(guid)); }

  // Absent: false; same object: true; another runtime type: false; else the ids compared.
  bool Equals(const Engine::Object* other) const override { return MarkerEquality::EqualsSameType(*this, other); }
  // Absent: false; else the ids compared.
  virtual bool Equals(const A* other) const { return AssetObjectMarkerTypeWithAssetId<>::Equals(other); }
  friend bool operator==(const A& a, const A& b) { return a.Equals(static_cast<const Engine::Object*>(&b)); }

  void VisitFields(Engine::FieldVisitor& v) override { v("_assetId", _assetId); }

 private:
  Quillon::Services::Bindings::AssetGuid<A> _assetId;
};

}  // namespace Rework
