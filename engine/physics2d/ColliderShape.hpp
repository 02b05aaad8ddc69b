#pragma once
#include <cstdint>
#include <vector>

#include <box2d/b2_collision.h>
#include <box2d/b2_math.h>

#include "engine/core/Handle.hpp"
#include "engine/maths/Vector2.hpp"
#include "engine/physics2d/ShapePiece.hpp"

namespace Engine {

class Collider2D;
class Rigidbody2D;

// The physics state of one 2D collider: its shape in world form, its body and its place in the
// broad phase. The pieces are in the collider's local space scaled by the transform's lossy scale and
// placed at the world position, turned by the z angle of the world rotation. They are rebuilt when
// the collider's settings or that scale change, and only placed anew when the transform moves.
struct ColliderShape {
  std::vector<ShapePiece> pieces;
  b2Transform placement;
  float z = 0;
  // The pieces' world box; without pieces the point of the position.
  b2AABB bounds;
  Vector2 scale;
  uint64_t poseStamp = 0;
  bool settingsChanged = true;
  // The pieces were made anew since the proxies last followed them.
  bool rebuilt = false;

  // Broad phase (BroadPhase2D): one tree proxy per piece while the collider is registered.
  std::vector<int32_t> proxies;
  int32_t slot = -1;  // place in the list of registered colliders; -1 while not registered
  b2Vec2 proxiedAt;   // the placement's position when the proxies last moved
  // Counts the registrations and layer changes, so a trigger pair of an earlier one ends.
  uint32_t generation = 0;
  int32_t layer = 0;
  // Listed among the broad phase's moved colliders.
  bool moved = false;

  // Brings the shape up to date with the collider's settings and transform; true when it changed.
  bool Update(const Collider2D& collider);
  // The collider's attached body, looked up again only after the transform or the set of bodies
  // changed; null for the static ground.
  Rigidbody2D* Body(const Collider2D& collider);

 private:
  Handle<Rigidbody2D> body_;
  uint64_t bodyPoseStamp_ = 0;
  uint64_t bodiesMade_ = 0;
  bool bodyKnown_ = false;
  bool hadBody_ = false;
};

}  // namespace Engine
