#pragma once
#include <concepts>
#include <cstdint>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/SerializedOption.hpp"
#include "External/Services/Utils/Runtime/Ui/StateToggleBase.hpp"
#include "engine/core/Handle.hpp"
#include "engine/scenes/AssetObject.hpp"

// A toggle over the optional asset references of _variants. A state's index is the position of the
// first entry that refers to the same object by the engine's object equality, where an empty option
// and a missing or destroyed asset all count as null; −1 when no entry matches. Whether a change of
// state is needed follows the options' own equality.
template <std::derived_from<Engine::AssetObject> A>
class StateToggleAssetObjectOpt : public StateToggleBase<Quillon::Services::Functional::SerializedOption<Engine::Handle<A>>> {
 public:
  using Variant = Quillon::Services::Functional::SerializedOption<Engine::Handle<A>>;

  std::vector<Variant> values() const override { return _variants; }
  // "none" without an asset, the asset's name when it is live, "null" when it is missing or destroyed.
  std::string DisplayName(const Variant& e) const override {
    const auto held = e.value();
    if (held.isNone()) return "none";
    return held.unsafeGet() ? held.unsafeGet()->name() : "null";
  }
  int32_t SerializedIndex(const Variant& e) const override {
    A* wanted = StoredObject(e);
    for (size_t i = 0; i < _variants.size(); ++i)
      if (StoredObject(_variants[i]) == wanted) return static_cast<int32_t>(i);
    return -1;
  }

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    StateToggleBaseUntyped::VisitFields(self, v);
    v("_variants", self._variants);
  }

  // Stored: the states, in display order.
  std::vector<Variant> _variants;

 private:
  // The live object the option holds; null for an empty option and a missing or destroyed asset.
  static A* StoredObject(const Variant& variant) { return variant.value().GetOrElse(nullptr).get(); }
};
