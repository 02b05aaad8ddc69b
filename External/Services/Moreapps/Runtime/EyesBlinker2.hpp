#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"

// Blinks a face drawn as frames, the direct children of _eyes: frame 0 (open) for a random 1 to 6 s,
// frame 1 (closed) for a random 0.1 to 0.25 s, counted in fixed steps of game time; exactly the child
// of the current frame is active, so children after the second never show. The first fixed step
// shows frame 1. Main thread only.
class EyesBlinker2 : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "EyesBlinker2";

  void FixedUpdate() override;
  void VisitFields(Engine::FieldVisitor& v) override;

  Engine::Handle<Engine::Transform> _eyes;
  int32_t _frame = 0;
  // Seconds left of the current frame.
  float _time = 0;

 private:
  void NextFrame();
};
