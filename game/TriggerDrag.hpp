#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"

class MovingObject;

// A conveyor belt: the objects in its trigger that conveyors may move travel along x at m_Direction
// units a second while no finger drags them, with the belt sound running while any moves. Main
// thread only.
class TriggerDrag : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "TriggerDrag";

  // The running belt sound, or none.
  Engine::Handle<Engine::GameObject> m_Source;
  float m_Direction = -1;
  // One entry per entering collider; entries whose object is gone are dropped each frame.
  std::vector<Engine::Handle<MovingObject>> m_DraggingObjects;

  void OnTriggerEnter2D(Engine::Collider2D* other) override;
  void OnTriggerExit2D(Engine::Collider2D* other) override;
  // Moves the listed objects, then stops the sound once none is listed.
  void Update() override;

  void VisitFields(Engine::FieldVisitor& v) override;
};
