#pragma once
#include <string_view>
#include <vector>

#include "engine/maths/Vector3.hpp"
#include "game/GravityObject.hpp"
#include "game/GroundTypeAndRotation.hpp"

// A gravity object that tilts to the kind of ground under its bottom centre: the last entry of
// m_Rotations whose mask holds the ground's layer sets the target angle and bottom line, taken at
// start, while dragged and at the release; every frame the object turns toward the angle by at most
// 300 degrees per second and its bottom moves toward the target line by at most 2 units per second.
// Main thread only.
class AngleDependingOnGround : public GravityObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "AngleDependingOnGround";

  static constexpr float kDegreesPerSecond = 300;
  static constexpr float kBottomUnitsPerSecond = 2;

  // Euler angles in degrees.
  Engine::Vector3 m_TargetAngle;
  Engine::Vector3 m_TargetCenter;
  float m_TargetWidth = 0;
  std::vector<GroundTypeAndRotation> m_Rotations;

  // The gravity object's start, ordering on, then CalculateRotation.
  void Start() override;
  // The moving object's stay, then CalculateRotation.
  void ActionStay(Engine::Vector3 mousePosition) override;
  // The gravity object's up, then CalculateRotation.
  void ActionUp(Engine::Vector3 mousePosition) override;
  // The turn and the bottom's move toward the targets.
  void Update() override;

  // One ray straight down from the bottom centre, 100 long, against m_Mask: the matching entries set
  // the targets, the last one winning; without ground, or a match, they stay.
  void CalculateRotation();

  void VisitFields(Engine::FieldVisitor& v) override;
};
