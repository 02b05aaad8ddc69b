#pragma once
#include <string_view>

#include "engine/core/Object.hpp"

namespace Engine {

class FieldVisitor;

// A data asset of a registered class with stored fields ("*.asset.json":
// {"type": "ScreenEffectSettings", "fields": {...}}). Subclasses register with
// TypeRegistry<AssetObject> under their stored type name, list their fields and give their GetType.
class AssetObject : public Object {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "AssetObject";

  virtual void VisitFields(FieldVisitor& /*v*/) {}

 protected:
  AssetObject() = default;
};

}  // namespace Engine
