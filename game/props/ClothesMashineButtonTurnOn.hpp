#pragma once
#include <string_view>

#include "engine/core/Routine.hpp"
#include "game/props/ClothesMashineButton.hpp"

class SnapperHolder;

// The start button of the clothes machine: released, it runs the machine (3.1 s: the doors open,
// the sparks fly, the logo chosen on the display is printed on the garment in the sibling
// "SnapperHolder" slot, the doors close). A second press runs a second run alongside. Main thread
// only.
class ClothesMashineButtonTurnOn : public ClothesMashineButton {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "ClothesMashineButtonTurnOn";
  static constexpr std::string_view kSlot = "SnapperHolder";
  static constexpr std::string_view kDoors = "DoorSlide";

  Engine::Handle<SnapperHolder> m_Snapper;

  void Start() override;
  Engine::Routine Animate();
  // Prints the chosen logo on the slot's garment when it takes logos; nothing otherwise.
  void CreateLogo();

  void VisitFields(Engine::FieldVisitor& v) override;

 protected:
  void Work() override;

 private:
  void PlayDoors(std::string_view state) const;
};
