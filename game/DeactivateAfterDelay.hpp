#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Routine.hpp"

// Switches its object off m_Delay seconds of game time after it starts. Main thread only.
class DeactivateAfterDelay : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "DeactivateAfterDelay";

  float m_Delay = 0;

  void Start() override;
  // Sets the own object inactive.
  void Deactivate();

  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  Engine::Routine DeactivateLater();
};
