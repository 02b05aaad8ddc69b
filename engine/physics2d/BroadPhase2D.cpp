/*
 * Keeps the list of registered colliders, their tree proxies and the record of changes in step.
 * Add and Remove register and unregister, and Sync refreshes the registered colliders when a
 * setting or a pose has changed. Refresh lets the shape update itself first, then moves or remakes
 * its proxies and marks the collider as moved. The bookkeeping lives partly in each ColliderShape
 * (slot, proxies, moved), so both sides must change together.
 */
#include "engine/physics2d/BroadPhase2D.hpp"

#include <algorithm>

#include "engine/context/PerEngine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/physics2d/ColliderShape.hpp"

namespace Engine {

BroadPhase2D& BroadPhase2D::current() {
  static PerEngine<BroadPhase2D> broadPhase;
  return *broadPhase;
}

const b2Shape& BroadPhase2D::Proxy::pieceShape() const { return shape->pieces[static_cast<size_t>(piece)].shape(); }

ColliderShape& BroadPhase2D::ShapeOf(const Collider2D& collider) { return *collider.shape_; }

void BroadPhase2D::Add(Collider2D& collider) {
  ColliderShape& shape = *collider.shape_;
  if (shape.slot >= 0) return;
  shape.slot = static_cast<int32_t>(colliders_.size());
  colliders_.push_back(&collider);
  ++shape.generation;
  shape.layer = collider.gameObject()->layer();
  // The result is ignored on purpose: Remove destroyed the proxies, so they must be made again
  // even if the shape is unchanged.
  shape.Update(collider);
  UpdateProxies(collider, shape);
  MarkMoved(collider, shape);
}

void BroadPhase2D::Remove(Collider2D& collider) {
  ColliderShape& shape = *collider.shape_;
  if (shape.slot < 0) return;
  DestroyProxies(shape);
  // The flag is set exactly while the collider is listed in moved_, so the find below succeeds and
  // erase gets a valid position.
  if (shape.moved) {
    moved_.erase(std::find(moved_.begin(), moved_.end(), &collider));
    shape.moved = false;
  }
  removed_.push_back(collider.instanceId());
  auto slot = static_cast<size_t>(shape.slot);
  // The last collider fills the gap: removing A from A, B, C puts C in slot 0. When the removed
  // collider is itself last, these lines write its own slot back, so the reset to -1 must come
  // after them.
  colliders_[slot] = colliders_.back();
  colliders_[slot]->shape_->slot = shape.slot;
  colliders_.pop_back();
  shape.slot = -1;
}

void BroadPhase2D::Refresh(const Collider2D& collider) {
  ColliderShape& shape = *collider.shape_;
  // Update stands first so that an unregistered collider's shape is brought up to date too; only
  // the proxies need a slot.
  if (shape.Update(collider) && shape.slot >= 0) {
    UpdateProxies(collider, shape);
    // Registered colliders are the broad phase's to change (the tree hands them out the same way).
    MarkMoved(const_cast<Collider2D&>(collider), shape);
  }
}

void BroadPhase2D::TriggerChanged(Collider2D& collider) {
  ColliderShape& shape = *collider.shape_;
  if (shape.slot >= 0) MarkMoved(collider, shape);
}

void BroadPhase2D::MarkMoved(Collider2D& collider, ColliderShape& shape) {
  if (shape.moved) return;
  shape.moved = true;
  moved_.push_back(&collider);
}

void BroadPhase2D::ForgetChanges() {
  for (Collider2D* collider : moved_) collider->shape_->moved = false;
  moved_.clear();
  removed_.clear();
}

void BroadPhase2D::Sync() {
  if (!changed_ && syncedPoseChanges_ == Transform::poseChanges()) return;
  for (Collider2D* collider : colliders_) Refresh(*collider);
  syncedPoseChanges_ = Transform::poseChanges();
  changed_ = false;
}

void BroadPhase2D::UpdateProxies(const Collider2D& collider, ColliderShape& shape) {
  // New pieces get new proxies: a moved proxy keeps a box grown for a larger shape.
  if (shape.rebuilt || shape.proxies.size() != shape.pieces.size()) {
    shape.rebuilt = false;
    DestroyProxies(shape);
    for (size_t piece = 0; piece < shape.pieces.size(); ++piece) {
      b2AABB box;
      shape.pieces[piece].shape().ComputeAABB(&box, shape.placement, 0);
      int32_t id = tree_.CreateProxy(box, nullptr);
      // The id is the index into proxies_, which stands in for the tree's user data. The tree also
      // uses ids for its inner nodes, so the table can have gaps.
      if (static_cast<size_t>(id) >= proxies_.size()) proxies_.resize(static_cast<size_t>(id) + 1);
      // The tree hands registered colliders to queries, which may switch them off or read them.
      proxies_[static_cast<size_t>(id)] = {const_cast<Collider2D*>(&collider), &shape, static_cast<int32_t>(piece)};
      shape.proxies.push_back(id);
    }
  } else {
    // Box2D stretches a proxy's stored box along this displacement, measured from where the
    // proxies were last updated.
    b2Vec2 displacement = shape.placement.p - shape.proxiedAt;
    for (size_t piece = 0; piece < shape.pieces.size(); ++piece) {
      b2AABB box;
      shape.pieces[piece].shape().ComputeAABB(&box, shape.placement, 0);
      tree_.MoveProxy(shape.proxies[piece], box, displacement);
    }
  }
  shape.proxiedAt = shape.placement.p;
}

void BroadPhase2D::DestroyProxies(ColliderShape& shape) {
  for (int32_t id : shape.proxies) {
    tree_.DestroyProxy(id);
    proxies_[static_cast<size_t>(id)] = {};
  }
  shape.proxies.clear();
}

}  // namespace Engine
