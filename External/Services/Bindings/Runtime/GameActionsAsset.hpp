/*
 * Wraps one action object in an asset identified by its id. Equality comes from the marker base
 * and ignores the action, so two of these assets with the same id are equal even when their
 * actions differ.
 */
#pragma once
#include <memory>
#include <string_view>

#include "External/Services/Bindings/Runtime/AssetObjectMarkerTypeWithAssetId.hpp"
#include "External/Services/Bindings/Runtime/IGameAction.hpp"

namespace Quillon::Services::Bindings {

// An asset with an id holding one designer-made action.
class GameActionsAsset : public Rework::AssetObjectMarkerTypeWithAssetId<GameActionsAsset> {
 public:
  static constexpr std::string_view typeNamespace = "Quillon.Services.Bindings", typeName = "GameActionsAsset";

  const std::shared_ptr<IGameAction>& action() const { return _action; }

  const Support::Type& GetType() const override { return Support::TypeOf<GameActionsAsset>(); }
  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  // Null until a field visit fills it.
  std::shared_ptr<IGameAction> _action;
};

}  // namespace Quillon::Services::Bindings
