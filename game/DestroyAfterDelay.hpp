#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Routine.hpp"

// Destroys its object m_Delay seconds of game time after it starts. Main thread only.
class DestroyAfterDelay : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "DestroyAfterDelay";

  float m_Delay = 1;

  void Start() override;

  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  Engine::Routine DestroyLater();
};
