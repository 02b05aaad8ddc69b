#pragma once
#include <string_view>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Handle.hpp"
#include "game/InteractableObject.hpp"

class TweenRotation;
namespace Engine {
class AudioSource;
class Collider2D;
}  // namespace Engine

// The delivery car's back doors: a tap on the car or on the doors swings them open or shut, each way
// with its sound; the collider inside the car works only while they are open. Main thread only.
class CarBackdoors : public InteractableObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "CarBackdoors";
  static constexpr float kClosedDegrees = -179;

  Engine::Handle<Engine::AudioClip> m_OpenSound;
  Engine::Handle<Engine::AudioClip> m_CloseSound;
  Engine::Handle<Engine::AudioSource> m_Source;
  bool m_IsOpened = false;
  // The swing of the child "BackDoors" and the collider of the child "Collider".
  Engine::Handle<TweenRotation> m_OpenTween;
  Engine::Handle<Engine::Collider2D> m_Collider;

  // Takes its parts; a touch of the doors toggles them too (kept registered).
  void Start() override;
  // Toggles the doors, then the base click.
  void ActionClick(Engine::Vector3 mousePosition) override;
  // Swings from shut (−179, 0, 0) to open (0, 0, 0), or back, from the start.
  void ToggleDoors(bool open);

  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  void Toggle();
};
