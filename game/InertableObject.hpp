#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Handle.hpp"
#include "game/ActionDelegate.hpp"
#include "game/GravityObject.hpp"

namespace Engine {
class AudioSource;
}

// A gravity object with momentum: a sideways flick while dragging (the last four "Mouse X" samples)
// makes the released object slide on, slowing by 1.05 each frame, with a looping slide sound, until
// its power is 0.01 or less; the ground is probed where the slide will end. A new down ends a
// slide. Main thread only.
class InertableObject : public GravityObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "InertableObject";

  static constexpr size_t kDragSamples = 4;
  // The power below which (in size) nothing slides.
  static constexpr float kStillPower = 0.01f;
  static constexpr float kSlowDown = 1.05f;
  // World units per second at power 1: of the slide, and of its prediction.
  static constexpr float kSlideSpeed = 10;
  static constexpr float kPredictionSpeed = 30;

  // One-shot callbacks (the skateboard sets them): each runs once, when a slide starts or stops, and
  // is cleared.
  ActionDelegate m_StartRide;
  ActionDelegate m_StopRide;
  // Read by holders: a carrier in free ride takes no objects.
  bool m_FreeRide = false;
  // The last four horizontal pointer movements while dragged, oldest first.
  std::vector<float> m_DragPowerList;
  // The slide power, −1 to 1 (positive: right), and the power recorded at the release.
  float m_DragPower = 0;
  float m_InitialDragPower = 0;
  // The object slides after a release (set in templates; mounts switch it).
  bool m_CanSlide = false;
  // The looping slide sound: set in the template, else the object's own sound source.
  Engine::Handle<Engine::AudioSource> m_Source;
  // The ground at the last release was the elevator: no slide then.
  bool m_ElevatorGround = false;

  // The gravity object's start, then the slide sound's source when it is not set.
  void Start() override;
  // ApplyDownOffset, the moving object's down and PickSound; then the power and samples cleared and
  // the slide sound stopped.
  void ActionDown(Engine::Vector3 mousePosition) override;
  // While m_CanSlide, the frame's "Mouse X" joins the samples and the power becomes their mean
  // (clamped to −1..1); then ProcessMovement.
  void ActionStay(Engine::Vector3 mousePosition) override;
  // The gravity object's up (falling where the slide will end); m_ElevatorGround from the ground
  // below; then the samples padded with zeros to four and the power their mean (clamped).
  void ActionUp(Engine::Vector3 mousePosition) override;
  // When sliding, the power is recorded and the ground probed where the predicted slide ends; then
  // the fall from where the object is (nothing when the first already falls).
  void ApplyGravity(bool withsound) override;
  // The slide sound when a slide starts and it is not playing yet, else the one-shot drop sound.
  void DropSound() override;
  // One frame of the slide (unless the object rests on the elevator).
  void Update() override;

  // Adds a sample; a fifth drops the oldest (an addition).
  void AddDragPower(float value);
  // The samples' mean clamped to −1..1; 0 without samples (an addition).
  float AverageDragPower() const;

  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  // Not dragged, moving and standing so that it may slide (no ground angle, or one of −90 in z).
  bool IsSliding();
  void StopSlideSound();
};
