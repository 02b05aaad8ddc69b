#pragma once
#include <cstdint>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/maths/Color.hpp"
#include "engine/maths/Vector2.hpp"
#include "engine/maths/Vector3.hpp"

class Workbench;
namespace Engine {
class ParticleSystem;
class Transform;
}  // namespace Engine

// The parts the floors' content builders put their props together from.
namespace PropParts {

// A flat of `size` standing at `at` under the floor: its box collider its whole face, its bottom its
// lower edge.
Engine::GameObject* StandingFlat(Workbench& bench, Engine::Transform* floor, const std::string& name,
                                 Engine::Vector3 at, Engine::Vector2 size, Engine::Color color);

// The same with the component T on it, on floor `index`.
template <class T>
T* Standing(Workbench& bench, Engine::Transform* floor, const std::string& name, Engine::Vector3 at,
            Engine::Vector2 size, Engine::Color color, int32_t index) {
  T* component = StandingFlat(bench, floor, name, at, size, color)->AddComponent<T>();
  component->m_PFloor = index;
  return component;
}

// An unscaled object at `at` (its bottom's centre) under the parent, so that its children keep their
// own sizes: its box collider of `size` takes touches, its flat child "Look" shows it.
Engine::GameObject* Box(Workbench& bench, Engine::Transform* parent, const std::string& name, Engine::Vector3 at,
                        Engine::Vector2 size, Engine::Color color);

// The same with the component T on it, on floor `index`.
template <class T>
T* BoxOf(Workbench& bench, Engine::Transform* parent, const std::string& name, Engine::Vector3 at, Engine::Vector2 size,
         Engine::Color color, int32_t index) {
  T* component = Box(bench, parent, name, at, size, color)->AddComponent<T>();
  component->m_PFloor = index;
  return component;
}

// A particle emitter at the local position, closed (its emission off), of the colour.
Engine::ParticleSystem* Spout(Workbench& bench, Engine::Transform* parent, const std::string& name, Engine::Vector3 at,
                              Engine::Color color);

// Makes the object's box collider (added when missing) a trigger of `size`, on a kinematic body:
// triggers pair only where one side has a body, and a kinematic one simulates nothing.
void KinematicTrigger(Engine::GameObject* object, Engine::Vector2 size);

}  // namespace PropParts
