#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/core/LayerMask.hpp"

namespace Engine {

// Drops its object onto the ground below it once `startAfter` seconds have passed: at every fixed
// step it speeds up by `gravity`, keeps its body's velocity, and casts a 2D ray down from the bottom
// of its collider against `groundLayers`; when the step would reach the ground it stands on it,
// reports the landing to the run's trace and stops. Without ground below it does not move.
class Faller : public Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "Faller";

  LayerMask groundLayers;
  float startAfter = 0.0f;  // seconds of scaled time
  float gravity = 9.81f;    // units per second squared

  void VisitFields(FieldVisitor& v) override;
  void FixedUpdate() override;

 private:
  float speed_ = 0.0f;  // not stored
  bool landed_ = false;
};

}  // namespace Engine
