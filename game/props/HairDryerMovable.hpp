#pragma once
#include <string_view>

#include "game/props/Parfume.hpp"

// The hand-held hair dryer: blows to its right (2 units) at a character's hair or beard, which then
// waves its hair ("HairAnimation") with its eyes closed until the dryer leaves it or is let go.
// Main thread only.
class HairDryerMovable : public Parfume {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "HairDryerMovable";

  static constexpr float kBlowReach = 2;
  static constexpr std::string_view kHairPath = "Body1/Spine1/Spine2/Spine3/Head 1/Hair";

  // Aims at the hair ("HairTrigger") or beard ("BeardParent") of a character; other parts of a
  // character leave the current target alone, nothing at all stops it.
  void Spray() override;
  // Stop, then the perfume's up.
  void ActionUp(Engine::Vector3 mousePosition) override;
  // The target's hair back to "Idle" and its eyes open; no target afterwards.
  void Stop();
};
