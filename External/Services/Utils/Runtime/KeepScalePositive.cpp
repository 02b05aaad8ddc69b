/*
 * Flips local axes by the sign of the world scale: under a parent of x -1, local x 2 becomes -2.
 */
#include "External/Services/Utils/Runtime/KeepScalePositive.hpp"

namespace Quillon::Services::Utils {

void KeepScalePositive::Update() {
  const Engine::Vector3 lossy = tr->lossyScale();
  Engine::Vector3 local = tr->localScale();
  if (lossy.x < 0) local.x = -local.x;
  if (lossy.y < 0) local.y = -local.y;
  if (lossy.z < 0) local.z = -local.z;
  tr->set_localScale(local);
}

}  // namespace Quillon::Services::Utils
