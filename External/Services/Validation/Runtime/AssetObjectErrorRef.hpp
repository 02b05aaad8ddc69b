/*
 * Names a data asset as the place of a finding, through a handle and a path text kept from
 * construction. AsString looks the asset's name up on each call through ObjectRefText, so the text
 * follows a rename and turns to "null" once the asset is gone.
 */
#pragma once
#include <string>

#include "External/Services/Validation/Runtime/IErrorRef.hpp"
#include "External/Services/Validation/Runtime/ObjectRefText.hpp"
#include "engine/scenes/AssetObject.hpp"

namespace Validation {

// A data asset: "[AssetObjectName=…, path=…]" (a gone asset prints "null"), context the asset.
class AssetObjectErrorRef final : public IErrorRef {
 public:
  AssetObjectErrorRef(Engine::Handle<Engine::AssetObject> assetObject, std::string path)
      : assetObject_(std::move(assetObject)), path_(std::move(path)) {}

  const Engine::Handle<Engine::AssetObject>& assetObject() const { return assetObject_; }
  const std::string& path() const { return path_; }
  std::string AsString() const override { return detail::ObjectRefText("AssetObjectName", assetObject_, path_); }
  Quillon::Services::Functional::Option<Engine::Handle<Engine::Object>> GetContext() const override {
    // Always a Some, with no test of whether the asset still exists; a caller has to check the
    // handle inside.
    return Quillon::Services::Functional::Option<Engine::Handle<Engine::Object>>::Some(assetObject_);
  }

 private:
  Engine::Handle<Engine::AssetObject> assetObject_;
  std::string path_;
};

}  // namespace Validation
