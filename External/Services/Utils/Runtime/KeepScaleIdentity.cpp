/*
 * Passes a world scale of one to SetLossyScale on each Update, whatever the parents' scale.
 */
#include "External/Services/Utils/Runtime/KeepScaleIdentity.hpp"

#include "External/Services/Utils/Runtime/TransformExts.hpp"

namespace Quillon::Services::Utils {

void KeepScaleIdentity::Update() {
  TransformExts::SetLossyScale(tr, Engine::Vector3::one);
}

}  // namespace Quillon::Services::Utils
