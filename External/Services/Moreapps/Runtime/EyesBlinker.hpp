#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"

// Blinks a face on the banner art: the eyes stay open for a random 1 to 6 s and closed for a random
// 0.1 to 0.25 s, counted in fixed steps of game time; _eyesOpen shows while open and _eyesClosed while
// closed. The first fixed step opens the eyes. Main thread only.
class EyesBlinker : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "EyesBlinker";

  void FixedUpdate() override;
  void VisitFields(Engine::FieldVisitor& v) override;

  Engine::Handle<Engine::GameObject> _eyesOpen;
  Engine::Handle<Engine::GameObject> _eyesClosed;
  bool _areEyesOpenedNow = false;
  // Seconds left of the current period.
  float _time = 0;

 private:
  void NextFrame();
};
