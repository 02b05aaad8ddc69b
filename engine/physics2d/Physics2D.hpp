#pragma once
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/maths/Ray.hpp"
#include "engine/maths/Vector2.hpp"
#include "engine/physics2d/RaycastHit2D.hpp"

// The current World's 2D physics queries, over the colliders enabled on active objects (not pending
// destroy, whose body, if any, is simulated), whose layer is in the mask and whose world z lies in
// [minDepth, maxDepth]. They see the current transforms. Results come nearest first, ties (and
// overlaps) by the colliders' instance ids; a collider appears once. Infinite distances reach 1e6
// units. The single-result forms allocate nothing. Main thread only.
namespace Engine::Physics2D {

inline constexpr int32_t IgnoreRaycastLayer = 1 << 2;
inline constexpr int32_t DefaultRaycastLayers = ~IgnoreRaycastLayer;
inline constexpr int32_t AllLayers = ~0;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

// A ray that starts inside a collider hits it at distance 0 (point = origin, normal = −direction)
// when set (the default); otherwise that collider is not hit at all.
bool queriesStartInColliders();
void set_queriesStartInColliders(bool value);
// Whether trigger colliders are met by the queries (the default) or left out.
bool queriesHitTriggers();
void set_queriesHitTriggers(bool value);

// The direction need not be unit length; a zero direction or a distance of 0 asks what contains the
// origin.
RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity,
                     int32_t layerMask = DefaultRaycastLayers, float minDepth = -kInfinity, float maxDepth = kInfinity);
std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                     int32_t layerMask = DefaultRaycastLayers, float minDepth = -kInfinity,
                                     float maxDepth = kInfinity);
// The ray from start to end.
RaycastHit2D Linecast(Vector2 start, Vector2 end, int32_t layerMask = DefaultRaycastLayers,
                      float minDepth = -kInfinity, float maxDepth = kInfinity);
std::vector<RaycastHit2D> LinecastAll(Vector2 start, Vector2 end, int32_t layerMask = DefaultRaycastLayers,
                                      float minDepth = -kInfinity, float maxDepth = kInfinity);

// The colliders a point, a circle, a box turned by `angle` degrees or the box between two corners
// touch; the single forms give the one of lowest instance id, or null.
Collider2D* OverlapPoint(Vector2 point, int32_t layerMask = DefaultRaycastLayers, float minDepth = -kInfinity,
                         float maxDepth = kInfinity);
std::vector<Collider2D*> OverlapPointAll(Vector2 point, int32_t layerMask = DefaultRaycastLayers,
                                         float minDepth = -kInfinity, float maxDepth = kInfinity);
Collider2D* OverlapCircle(Vector2 point, float radius, int32_t layerMask = DefaultRaycastLayers,
                          float minDepth = -kInfinity, float maxDepth = kInfinity);
std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius, int32_t layerMask = DefaultRaycastLayers,
                                          float minDepth = -kInfinity, float maxDepth = kInfinity);
Collider2D* OverlapBox(Vector2 point, Vector2 size, float angle, int32_t layerMask = DefaultRaycastLayers,
                       float minDepth = -kInfinity, float maxDepth = kInfinity);
std::vector<Collider2D*> OverlapBoxAll(Vector2 point, Vector2 size, float angle,
                                       int32_t layerMask = DefaultRaycastLayers, float minDepth = -kInfinity,
                                       float maxDepth = kInfinity);
Collider2D* OverlapArea(Vector2 pointA, Vector2 pointB, int32_t layerMask = DefaultRaycastLayers,
                        float minDepth = -kInfinity, float maxDepth = kInfinity);
std::vector<Collider2D*> OverlapAreaAll(Vector2 pointA, Vector2 pointB, int32_t layerMask = DefaultRaycastLayers,
                                        float minDepth = -kInfinity, float maxDepth = kInfinity);

// A 3D ray against the colliders as flat shapes, each in the plane of its transform's world z: a
// collider is met where the ray crosses its plane inside the shape, at a distance t with
// 0 < t <= distance (a crossing at the origin does not count). The hit's point is the crossing's x
// and y, its normal zero. A ray parallel to the planes meets only the colliders of its own plane, as
// a 2D ray that does not hit what it starts inside.
RaycastHit2D GetRayIntersection(const Ray& ray, float distance = kInfinity, int32_t layerMask = DefaultRaycastLayers);
std::vector<RaycastHit2D> GetRayIntersectionAll(const Ray& ray, float distance = kInfinity,
                                                int32_t layerMask = DefaultRaycastLayers);
// Whether GetRayIntersectionAll with the same arguments would list the collider, tested on that
// collider alone (no walk over the others, no allocation).
bool RayIntersects(const Ray& ray, const Collider2D& collider, float distance = kInfinity,
                   int32_t layerMask = DefaultRaycastLayers);

}  // namespace Engine::Physics2D
