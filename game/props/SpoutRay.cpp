/*
 * Finds the object below a pouring point with a single downward ray. For a spout at y 2.0 the ray
 * covers 1.9 down to 1.4, so a vessel lower than that is not found.
 */
#include "game/props/SpoutRay.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/maths/Vector2.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/physics2d/Physics2D.hpp"

namespace {

constexpr float kSpoutDrop = 0.1f;
constexpr float kSpoutReach = 0.5f;

}  // namespace

Engine::GameObject* ObjectUnderSpout(Engine::Vector3 spout, Engine::LayerMask mask) {
  Engine::RaycastHit2D hit = Engine::Physics2D::Raycast(Engine::Vector2(spout.x, spout.y - kSpoutDrop),
                                                        Engine::Vector2::down, kSpoutReach, mask);
  return hit ? hit.collider()->gameObject() : nullptr;
}
