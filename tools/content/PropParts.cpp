/*
 * Makes the common pieces of props: touchable shapes with a bottom, closed particle emitters and
 * kinematic triggers. StandingFlat and Box both take the centre of the lower edge as their
 * position and raise the object by half its height; they differ in whether the root object itself
 * is scaled. Both return the root, to which the header's templates add a component.
 */
#include "tools/content/PropParts.hpp"

#include "engine/animation/ParticleSystem.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "game/ObjectBottom.hpp"
#include "tools/content/Workbench.hpp"

namespace PropParts {

Engine::GameObject* StandingFlat(Workbench& bench, Engine::Transform* floor, const std::string& name,
                                 Engine::Vector3 at, Engine::Vector2 size, Engine::Color color) {
  Engine::GameObject* object = bench.Flat(name, floor, at + Engine::Vector3(0, size.y / 2, 0), size, color);
  // The flat's own scale stretches this unit box over its face; passing the size here would apply
  // it twice.
  object->AddComponent<Engine::BoxCollider2D>()->set_size({1, 1});
  auto* bottom = object->AddComponent<ObjectBottom>();
  bottom->m_Center = {0, -size.y / 2, 0};
  bottom->m_Width = size.x;
  return object;
}

Engine::GameObject* Box(Workbench& bench, Engine::Transform* parent, const std::string& name, Engine::Vector3 at,
                        Engine::Vector2 size, Engine::Color color) {
  // At y 0 with a height of 2, the centre goes to 1 and the bottom, at -1 from there, is back at
  // 0.
  Engine::GameObject* object = bench.Object(name, parent, at + Engine::Vector3(0, size.y / 2, 0));
  object->AddComponent<Engine::BoxCollider2D>()->set_size(size);
  auto* bottom = object->AddComponent<ObjectBottom>();
  bottom->m_Center = {0, -size.y / 2, 0};
  bottom->m_Width = size.x;
  bench.Flat("Look", object->transform(), {}, size, color);
  return object;
}

Engine::ParticleSystem* Spout(Workbench& bench, Engine::Transform* parent, const std::string& name, Engine::Vector3 at,
                              Engine::Color color) {
  auto* spout = bench.Object(name, parent, at)->AddComponent<Engine::ParticleSystem>();
  spout->main.startLifetime = Engine::MinMaxCurve(0.5f);
  spout->main.startColor = Engine::MinMaxGradient(color);
  spout->emission.rateOverTime = Engine::MinMaxCurve(30.0f);
  // Only the emission is off; the object stays active.
  spout->emission.enabled = false;
  return spout;
}

void KinematicTrigger(Engine::GameObject* object, Engine::Vector2 size) {
  auto* collider = object->GetComponent<Engine::BoxCollider2D>();
  if (!collider) collider = object->AddComponent<Engine::BoxCollider2D>();
  collider->set_isTrigger(true);
  // Replaces the size a StandingFlat or Box gave its collider. It counts in the object's own
  // space, so a scaled object multiplies it.
  collider->set_size(size);
  object->AddComponent<Engine::Rigidbody2D>()->set_bodyType(Engine::RigidbodyType2D::Kinematic);
}

}  // namespace PropParts
