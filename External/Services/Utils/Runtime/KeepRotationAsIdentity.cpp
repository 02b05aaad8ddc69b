/*
 * Overwrites the world rotation on each Update, which cancels the parents' rotation.
 */
#include "External/Services/Utils/Runtime/KeepRotationAsIdentity.hpp"

namespace Quillon::Services::Utils {

void KeepRotationAsIdentity::Update() {
  tr->set_rotation(Engine::Quaternion::identity);
}

}  // namespace Quillon::Services::Utils
