#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"
#include "engine/maths/Vector3.hpp"
#include "game/InteractableObject.hpp"

// A seasonal gift box: a click releases the toys inside it to the box's parent, grows the box to 1.3
// in 0.4 s, then pops it with a sound and a particle burst, shows the toys and removes the box.
// Main thread only.
class XmasGiftOpen : public InteractableObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "XmasGiftOpen";
  static constexpr float kGrownScale = 1.3f;
  static constexpr float kGrowSeconds = 0.4f;

  // The toys inside the box, inactive until it opens.
  std::vector<Engine::Handle<Engine::Transform>> gifts;

  // The base click, then the toys leave the box and the box grows; GrowDone once it has.
  void ActionClick(Engine::Vector3 mousePosition) override;
  // Plays GiftBoxPopUp, a GiftOpen particle just behind the box for 2 s, activates the toys and
  // destroys the box 0.05 s later.
  void GrowDone();

  void VisitFields(Engine::FieldVisitor& v) override;
};
