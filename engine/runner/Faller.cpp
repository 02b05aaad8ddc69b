/*
 * Moves an object down by its own arithmetic, one fixed step at a time, until a ray finds the
 * ground within reach. `speed_` carries over from step to step, and `landed_`, once set, ends the
 * work for good.
 */
#include "engine/runner/Faller.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/physics2d/Physics2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "engine/runner/Trace.hpp"
#include "support/Format.hpp"

namespace Engine {

void Faller::VisitFields(FieldVisitor& v) {
  v("groundLayers", groundLayers);
  v("startAfter", startAfter);
  v("gravity", gravity);
}

void Faller::FixedUpdate() {
  auto* collider = GetComponent<Collider2D>();
  if (landed_ || !collider || Time::time() < startAfter) return;
  Bounds bounds = collider->bounds();
  RaycastHit2D ground = Physics2D::Raycast({bounds.center().x, bounds.min().y}, Vector2::down, Physics2D::kInfinity,
                                           groundLayers.value);
  if (!ground) return;
  // The speed grows before the move: with a step of 0.02 s and the default gravity, the first step
  // reaches 0.1962 units per second and drops 0.0039 units.
  speed_ += gravity * Time::deltaTime();
  float drop = speed_ * Time::deltaTime();
  landed_ = drop >= ground.distance();
  if (landed_) {
    // Cut to the measured distance so that the object does not sink into the ground. Clearing the
    // speed here also makes the body's velocity below zero.
    drop = ground.distance();
    speed_ = 0;
  }
  if (auto* body = GetComponent<Rigidbody2D>()) body->set_velocity({0, -speed_});
  transform()->Translate(0, -drop, 0, Space::World);
  if (landed_)
    Trace::Event(Support::Format("Faller: {0} lands on {1} (time {2:F2})", name(), ground.collider()->name(),
                                 Time::time()));
}

}  // namespace Engine
