#pragma once
#include <string_view>

#include "engine/core/Handle.hpp"
#include "engine/core/RoutineHandle.hpp"
#include "game/InteractableObject.hpp"

namespace Engine {
class Routine;
}

// A button that switches another object on anew (off, then on) at each click and, when
// m_DeactivateTime is above 0, off again that many seconds of game time after the last click. Main
// thread only.
class EnableObjectOnClick : public InteractableObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "EnableObjectOnClick";

  Engine::Handle<Engine::GameObject> m_Target;
  float m_DeactivateTime = 0;

  void ActionClick(Engine::Vector3 mousePosition) override;

  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  Engine::Routine DeactivateLater();

  Engine::RoutineHandle m_Timer;
};
