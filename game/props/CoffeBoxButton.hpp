#pragma once
#include <string_view>

#include "engine/core/Handle.hpp"
#include "engine/core/LayerMask.hpp"
#include "engine/core/Routine.hpp"
#include "engine/maths/Color.hpp"
#include "engine/maths/Vector3.hpp"
#include "game/InteractableObject.hpp"

namespace Engine {
class ParticleSystem;
}

// The coffee machine's button: it sinks while pressed; a tap runs the machine, fills a glass already
// under the spout and serves a new cup ("CoffeCupReference"), which fills with m_Color, 0.01 a
// rendered frame (101 frames), before it can be dragged. Main thread only.
class CoffeBoxButton : public InteractableObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "CoffeBoxButton";

  static constexpr float kServeSeconds = 1.5f;
  static constexpr float kPourDelaySeconds = 0.4f;
  static constexpr float kFillStep = 0.01f;

  Engine::Color m_Color{0.45f, 0.25f, 0.1f, 1};
  // The pressed local position, and the local position at start.
  Engine::Vector3 m_OnPosition;
  Engine::Vector3 m_OffPosition;
  // The inactive cup "CoffeCupReference" beside the button.
  Engine::Handle<Engine::GameObject> m_CoffeCupReference;
  // The spout "Particle" beside the button.
  Engine::Handle<Engine::ParticleSystem> m_Particle;
  Engine::LayerMask m_MaskWater;

  // Finds the spout (closed) and the cup template, takes the off position, then the ordered object's
  // start.
  void Start() override;
  // The base down, then pressed in.
  void ActionDown(Engine::Vector3 mousePosition) override;
  // The base up, then back out.
  void ActionUp(Engine::Vector3 mousePosition) override;
  // Runs the machine's animation and sound and serves, then the base click.
  void ActionClick(Engine::Vector3 mousePosition) override;
  // After 1.5 s: fills the glass under the spout, if any, and serves a new cup that fills when it
  // has slid in. Nothing is served without the template.
  Engine::Routine CreateCup();
  // After 0.4 s pours m_Color into g's glass to the full, then lets it be dragged. Nothing is
  // filled when g has no glass.
  Engine::Routine EnableParticles(Engine::Handle<Engine::GameObject> g);

  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  void ServeCup();
  void SpoutOn(bool on);
};
