#include "engine/physics2d/ColliderShape.hpp"

#include "engine/core/Transform.hpp"
#include "engine/maths/Mathf.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "engine/physics2d/ShapeBuilder.hpp"

namespace Engine {

bool ColliderShape::Update(const Collider2D& collider) {
  const Transform& transform = *collider.transform();
  if (!settingsChanged && transform.poseStamp() == poseStamp) return false;
  Vector3 lossy = transform.lossyScale();
  Vector2 newScale(lossy.x, lossy.y);
  if (settingsChanged || !newScale.Equals(scale)) {
    pieces.clear();
    ShapeBuilder builder(pieces);
    collider.BuildPieces(builder, newScale);
    scale = newScale;
    settingsChanged = false;
  }
  Vector3 position = transform.position();
  placement.Set(b2Vec2(position.x, position.y), transform.eulerAngles().z * Mathf::Deg2Rad);
  z = position.z;
  poseStamp = transform.poseStamp();
  bounds.lowerBound = bounds.upperBound = placement.p;
  for (size_t i = 0; i < pieces.size(); ++i) {
    b2AABB box;
    pieces[i].shape().ComputeAABB(&box, placement, 0);
    if (i == 0)
      bounds = box;
    else
      bounds.Combine(box);
  }
  return true;
}

Rigidbody2D* ColliderShape::Body(const Collider2D& collider) {
  uint64_t stamp = collider.transform()->poseStamp();
  if (!bodyKnown_ || stamp != bodyPoseStamp_ || bodiesMade_ != Rigidbody2D::bodiesMade() ||
      (hadBody_ && !body_)) {
    body_ = collider.attachedRigidbody();
    hadBody_ = static_cast<bool>(body_);
    bodyPoseStamp_ = stamp;
    bodiesMade_ = Rigidbody2D::bodiesMade();
    bodyKnown_ = true;
  }
  return body_.get();
}

}  // namespace Engine
