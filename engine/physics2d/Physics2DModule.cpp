/*
 * Connects 2D physics to a world: it registers the component types, hooks the trigger pass into
 * the fixed step and gives the UI raycaster its query. Pointer rays then reach the colliders
 * through PointerHits.
 */
#include "engine/physics2d/Physics2DModule.hpp"

#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics2d/CircleCollider2D.hpp"
#include "engine/physics2d/EdgeCollider2D.hpp"
#include "engine/physics2d/Physics2D.hpp"
#include "engine/physics2d/PolygonCollider2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "engine/physics2d/TriggerPass2D.hpp"
#include "engine/ui/Physics2DRaycaster.hpp"

namespace Engine {

namespace {

std::vector<Physics2DRaycaster::Hit> PointerHits(const Ray& ray, int32_t layerMask) {
  std::vector<Physics2DRaycaster::Hit> hits;
  // The hits arrive nearest first and keep that order. The point is computed from the ray because
  // it needs a z, while the 2D hit's point has only x and y.
  for (const RaycastHit2D& hit : Physics2D::GetRayIntersectionAll(ray, Physics2D::kInfinity, layerMask))
    hits.push_back({hit.collider()->gameObject(), hit.distance(), ray.GetPoint(hit.distance())});
  return hits;
}

}  // namespace

void RegisterPhysics2DComponents(ComponentRegistry& registry) {
  registry.Register<Rigidbody2D>("Rigidbody2D");
  registry.Register<BoxCollider2D>("BoxCollider2D");
  registry.Register<CircleCollider2D>("CircleCollider2D");
  registry.Register<PolygonCollider2D>("PolygonCollider2D");
  registry.Register<EdgeCollider2D>("EdgeCollider2D");
}

void RegisterPhysics2DModule(World& world) {
  RegisterPhysics2DComponents(world.registry());
  // current() is looked up at each run, not once at registration.
  world.AddFramePoint(FramePoint::FixedPhysics, [] { TriggerPass2D::current().Run(); });
  Physics2DRaycaster::SetQuery(PointerHits);
}

}  // namespace Engine
