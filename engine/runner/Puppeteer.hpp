#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/core/MessageTable.hpp"

namespace Engine {

class Animator;
class ParticleSystem;

// Drives the demo stage's animator and particle system and reports them to the run's trace: every
// two seconds it fires the animator's "Flash" trigger, the "Glow" clip event of the idle state calls
// back here, each state change is reported once, and the particles stop for two seconds (letting
// the live ones finish) before they play again.
class Puppeteer : public Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "Puppeteer";
  static void RegisterMessages(MessageTable& table);

  float cueEvery = 2.0f;  // seconds between triggers

  void VisitFields(FieldVisitor& v) override;
  void Start() override;
  void LateUpdate() override;
  void Cue();
  void Glow();
  void Hush();
  void Resume();

 private:
  std::string StateName() const;

  std::string lastState_;  // not stored
};

}  // namespace Engine
