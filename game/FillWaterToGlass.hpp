#pragma once
#include <string_view>

#include "engine/core/Handle.hpp"
#include "engine/maths/Color.hpp"
#include "game/InteractableObject.hpp"

namespace Engine {
class Material;
}

// A container of liquid: held close above another container (or a mouth) in its trigger, it tilts
// toward it, plays the water sound and moves its fill level into the other one, a full level a
// second, never more than it holds nor than the other can take. Subclasses show the liquid. Main
// thread only.
class FillWaterToGlass : public InteractableObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "FillWaterToGlass";

  static constexpr float kRecheckSeconds = 1;
  static constexpr float kTiltSeconds = 0.2f;
  static constexpr float kTiltDegrees = 30;
  static constexpr float kPourReach = 0.5f;
  static constexpr float kSpoutHeight = 0.1f;

  // Fill level in [0, 1].
  float m_Value = 0;
  // The water sound while it plays.
  Engine::Handle<Engine::GameObject> m_Source;
  // The liquid's material, whose colour is poured on; found by subclasses in FindMaterial.
  Engine::Handle<Engine::Material> m_Material;
  // The container under this one.
  Engine::Handle<FillWaterToGlass> m_Glass;
  bool m_Entered = false;
  // Pouring now.
  bool m_Distance = false;
  float m_ColliderTimer = 0;
  bool m_CanRecieveWater = false;
  bool m_CanGiveWater = false;

  // The ordered object's start, then FindMaterial.
  void Start() override;
  // Ends the other's pour, the base up, then the sound off and the tilt back.
  void ActionUp(Engine::Vector3 mousePosition) override;
  // The base stay, then a frame of pouring into m_Glass when it is close enough.
  void ActionStay(Engine::Vector3 mousePosition) override;

  void OnTriggerEnter2D(Engine::Collider2D* other) override;
  void OnTriggerStay2D(Engine::Collider2D* other) override;
  void OnTriggerExit2D(Engine::Collider2D* other) override;

  // Liquid starts or stops arriving; nothing here.
  virtual void StartPour() {}
  virtual void EndPour() {}
  // Finds m_Material; nothing here.
  virtual void FindMaterial() {}
  // Adds value to the level, clamped to [0, 1].
  virtual void SetWaterLevel(float value);
  // The colour of the arriving liquid; nothing here.
  virtual void SetColor(Engine::Color /*color*/) {}

  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  // Starts (once) or destroys the water sound.
  void PlayWaterSound(bool on);
  // Tilts toward m_Glass's side.
  void RotateToTarget();
  // Tilts back upright, unless worn by a character.
  void RotateToIdle();
  // m_Glass lies within reach below the spout, in x and y.
  bool IsCloseEnough() const;
  // The other container can receive from this one.
  bool CanPourInto(const FillWaterToGlass& glass) const;
  void StopPouring();
};
