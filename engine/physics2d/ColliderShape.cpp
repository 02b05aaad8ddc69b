#include "engine/physics2d/ColliderShape.hpp"

#include <cmath>

#include "engine/core/Transform.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "engine/physics2d/ShapeBuilder.hpp"

namespace Engine {

namespace {

// The world x and y axes of the transform's rotation, and the pose read from them: the lossy scale's
// x and y (the diagonal of R⁻¹·M) and the turn about z, the z angle of the rotation's Euler angles
// (atan2 of the rotated x axis's y over the rotated y axis's y), without trigonometry.
struct Pose2D {
  b2Vec2 position;
  b2Rot turn;
  Vector2 scale;
  float z;
};

Pose2D ReadPose(const Transform& transform) {
  const Matrix4x4& m = transform.localToWorldMatrix();
  Quaternion rotation = transform.rotation();
  Vector3 xAxis = rotation * Vector3::right, yAxis = rotation * Vector3::up;
  Pose2D pose;
  pose.position.Set(m.m03, m.m13);
  pose.z = m.m23;
  pose.scale = {xAxis.x * m.m00 + xAxis.y * m.m10 + xAxis.z * m.m20,
                yAxis.x * m.m01 + yAxis.y * m.m11 + yAxis.z * m.m21};
  float length = std::sqrt(xAxis.y * xAxis.y + yAxis.y * yAxis.y);
  if (length > 0) {
    pose.turn.s = xAxis.y / length;
    pose.turn.c = yAxis.y / length;
  } else {
    pose.turn.SetIdentity();
  }
  return pose;
}

}  // namespace

bool ColliderShape::Update(const Collider2D& collider) {
  const Transform& transform = *collider.transform();
  if (!settingsChanged && transform.poseStamp() == poseStamp) return false;
  Pose2D pose = ReadPose(transform);
  if (settingsChanged || !pose.scale.Equals(scale)) {
    pieces.clear();
    ShapeBuilder builder(pieces);
    collider.BuildPieces(builder, pose.scale);
    scale = pose.scale;
    settingsChanged = false;
    rebuilt = true;
  }
  placement = b2Transform(pose.position, pose.turn);
  z = pose.z;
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
