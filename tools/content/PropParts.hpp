#pragma once
#include <cstdint>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/maths/Color.hpp"
#include "engine/maths/Vector2.hpp"
#include "engine/maths/Vector3.hpp"

class Workbench;
namespace Engine {
class Transform;
}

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

// Makes the object's box collider (added when missing) a trigger of `size`, on a kinematic body:
// triggers pair only where one side has a body, and a kinematic one simulates nothing.
void KinematicTrigger(Engine::GameObject* object, Engine::Vector2 size);

}  // namespace PropParts
