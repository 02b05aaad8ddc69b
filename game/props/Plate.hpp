#pragma once
#include <string_view>

#include "game/GravityObject.hpp"

namespace Engine {
class Collider2D;
}

// A plate that carries small food: a dragged or falling object that fits (not a character, its
// sprite narrower than m_MaxWidth) rides on it, drawn in front when it lands on it, and goes back to
// the floor when it lands beside it or leaves it. Main thread only.
class Plate : public GravityObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "Plate";

  static constexpr float kFrontOffset = 0.8f;

  float m_MaxWidth = 0.55f;
  // Measures the height instead of the width.
  bool m_CheckHeight = false;

  // Never a character; else the object's sprite view (its own, else the first among its children)
  // measured across its bounds (1 without one) is below m_MaxWidth.
  bool CanFitInOnPlate(Engine::GameObject* obj);
  // A dragged or falling object that fits is put on the plate, with its landing action set.
  void OnTriggerEnter2D(Engine::Collider2D* other) override;
  // A dragged or falling object on the plate that leaves goes back to the floor, its landing action
  // cleared.
  void OnTriggerExit2D(Engine::Collider2D* other) override;

  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  Engine::Transform* FloorObject();
};
