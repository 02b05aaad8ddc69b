/*
 * Adds the action to the asset's visited fields, after the base form's asset id.
 */
#include "External/Services/Bindings/Runtime/GameActionsAsset.hpp"

namespace Quillon::Services::Bindings {

void GameActionsAsset::VisitFields(Engine::FieldVisitor& v) {
  AssetObjectMarkerTypeWithAssetId::VisitFields(v);
  v.ByRef("_action", _action);
}

}  // namespace Quillon::Services::Bindings
