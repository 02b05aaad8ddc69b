#pragma once

namespace Engine {

class ComponentRegistry;
class World;

// Registers Rigidbody2D and the collider kinds (BoxCollider2D, CircleCollider2D, PolygonCollider2D,
// EdgeCollider2D) by name, so that scenes and AddComponent("Rigidbody2D") find them.
void RegisterPhysics2DComponents(ComponentRegistry& registry);
// The components, the trigger pass at every fixed step (FramePoint::FixedPhysics) and the query
// behind Physics2DRaycaster (Physics2D::GetRayIntersectionAll), for the world, which must be current.
void RegisterPhysics2DModule(World& world);

}  // namespace Engine
