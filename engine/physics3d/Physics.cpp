/*
 * Casts a ray by testing every enabled box in turn and keeping the nearest entry. Raycast filters
 * by layer, pending destroy and trigger setting, then Enter does the geometry in the box's own
 * space and hands back a distance and a world normal. The direction is normalized first, which is
 * what makes that distance a world length.
 */
#include "engine/physics3d/Physics.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics3d/BoxColliders.hpp"

namespace Engine::Physics {

namespace {

struct Entry {
  float distance;
  Vector3 normal;
};

// The slab test in the box's local space, where the ray's parameter is still the world distance.
// False for a box behind the ray, beside it, or around its origin.
bool Enter(const BoxCollider& box, Vector3 origin, Vector3 direction, Entry& entry) {
  const Matrix4x4& toLocal = box.transform()->worldToLocalMatrix();
  Vector3 o = toLocal.MultiplyPoint3x4(origin), d = toLocal.MultiplyVector(direction);
  // A negative size is taken as its absolute value, so low never exceeds high.
  Vector3 half = Vector3(std::fabs(box.size().x), std::fabs(box.size().y), std::fabs(box.size().z)) * 0.5f;
  Vector3 low = box.center() - half, high = box.center() + half;
  float enter = -std::numeric_limits<float>::infinity(), exit = std::numeric_limits<float>::infinity();
  int32_t enterAxis = -1;
  float enterSign = 0;
  for (int32_t axis = 0; axis < 3; ++axis) {
    float oa = o[axis], da = d[axis], lo = low[axis], hi = high[axis];
    // A ray parallel to this pair of faces cannot be divided by da; it misses unless it already
    // runs between them.
    if (da == 0) {
      if (oa < lo || oa > hi) return false;
      continue;
    }
    // For a slab from -1 to 1 and a ray from -5 heading along +1, near is 4 and far is 6.
    float near = ((da > 0 ? lo : hi) - oa) / da, far = ((da > 0 ? hi : lo) - oa) / da;
    if (near > enter) {
      enter = near;
      enterAxis = axis;
      // The face entered looks against the ray, so a positive direction gives a negative normal.
      enterSign = da > 0 ? -1.0f : 1.0f;
    }
    exit = std::min(exit, far);
  }
  // A negative enter means the origin is inside or past the box; enter above exit means the ray
  // leaves one slab before reaching another.
  if (enterAxis < 0 || !(enter >= 0) || enter > exit) return false;
  Vector3 localNormal;
  localNormal.set_Item(enterAxis, enterSign);
  // Normals go to the world by the inverse transpose, so they stay upright on a stretched box.
  entry = {enter, toLocal.transpose().MultiplyVector(localNormal).normalized()};
  return true;
}

}  // namespace

bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, int32_t layerMask,
             QueryTriggerInteraction queryTriggerInteraction) {
  RaycastHit ignored;
  return Raycast(origin, direction, ignored, maxDistance, layerMask, queryTriggerInteraction);
}

bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hitInfo, float maxDistance, int32_t layerMask,
             QueryTriggerInteraction queryTriggerInteraction) {
  // Reset first, so every false return leaves the empty hit.
  hitInfo = RaycastHit();
  Vector3 unit = direction.normalized();
  if (unit == Vector3::zero) return false;
  BoxCollider* best = nullptr;
  Entry bestEntry{0, {}};
  for (BoxCollider* box : EnabledBoxColliders()) {
    uint32_t bit = 1u << static_cast<uint32_t>(box->gameObject()->layer());
    if ((static_cast<uint32_t>(layerMask) & bit) == 0 || box->isPendingDestroy()) continue;
    if (box->isTrigger() && queryTriggerInteraction == QueryTriggerInteraction::Ignore) continue;
    Entry entry{0, {}};
    if (!Enter(*box, origin, unit, entry) || entry.distance > maxDistance) continue;
    // The list has no set order, so equal distances go to the lower id to keep the result steady.
    if (!best || entry.distance < bestEntry.distance ||
        (entry.distance == bestEntry.distance && box->instanceId() < best->instanceId())) {
      best = box;
      bestEntry = entry;
    }
  }
  if (!best) return false;
  hitInfo = RaycastHit(best, origin + unit * bestEntry.distance, bestEntry.normal, bestEntry.distance);
  return true;
}

}  // namespace Engine::Physics
