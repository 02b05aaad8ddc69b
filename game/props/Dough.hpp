#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"
#include "engine/maths/Vector3.hpp"

class RollingPin;
namespace Engine {
class Collider2D;
}

// A dough taken from its stand that the rolling pin rolls flat into a pizza base: 1.3 s of pin strokes
// (frames where the pin moved at least 0.05) turn it, once; a rolled base takes the toppings. A dough
// still on its stand (its ObjectInstanceCreator not yet taken) is never rolled. Main thread only.
class Dough : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "Dough";

  static constexpr float kMinStroke = 0.05f;
  static constexpr float kRollSeconds = 1.3f;

  bool m_Rolled = false;
  // The pin in contact, or none.
  Engine::Handle<RollingPin> m_Pin;
  // The pin's position last counted.
  Engine::Vector3 m_LastPosition;
  // Seconds of rolling counted so far; kept when the contact breaks.
  float m_Timer = 0;
  // Toppings placed on the base.
  int32_t m_ProductCount = 0;

  // Any collider entering starts a contact with its RollingPin (none without one), whose dust starts.
  void OnTriggerEnter2D(Engine::Collider2D* other) override;
  // Any collider leaving ends the contact and the pin's dust.
  void OnTriggerExit2D(Engine::Collider2D* other) override;
  // Counts the strokes of the pin in contact and rolls the dough past 1.3 s.
  void Update() override;

  // Taken from its stand and not rolled yet.
  bool CanRoll() const;

  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  // The colour tween on, its own sprite hidden, "Pizza" and "Particle_Puff" shown, unit scale, the
  // dust off and the Bling sound.
  void Roll();
};
