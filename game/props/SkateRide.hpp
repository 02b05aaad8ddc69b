#pragma once
#include <string_view>

#include "game/InteractableObject.hpp"

// The skateboard: released with a rider on it (its AnimationSnapper holds a character), the board's
// ride puts the rider into its "SkateRide" state and sprays the child "Particle2" until the ride
// ends. Main thread only.
class SkateRide : public InteractableObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "SkateRide";

  static constexpr std::string_view kState = "SkateRide", kParticle = "Particle2";

  // The ride's callbacks of the board's InertableObject set for the rider, then the normal up.
  void ActionUp(Engine::Vector3 mousePosition) override;
};
