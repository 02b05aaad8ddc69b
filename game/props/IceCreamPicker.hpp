#pragma once
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"
#include "engine/maths/Color.hpp"
#include "game/GravityObject.hpp"

class IceCreamPot;
namespace Engine {
class Animator;
class Collider2D;
class SpriteRenderer;
}  // namespace Engine

// The ice cream scoop: it trails the finger at m_Speed instead of jumping to it; held 0.6 s over a
// tub (the nearest of those it overlaps) it digs a scoop of the tub's colour, which it puts on the
// first cone it touches. For a second after digging it trails slowly. Main thread only.
class IceCreamPicker : public GravityObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "IceCreamPicker";

  static constexpr float kNormalSpeed = 100, kSlowSpeed = 0.5f, kSlowSeconds = 1;
  static constexpr float kDigSeconds = 0.6f;
  static constexpr float kRecheckSeconds = 0.5f;

  // Follow speed in units per second.
  float m_Speed = kNormalSpeed;
  // A scoop is loaded.
  bool m_Picked = false;
  // The tubs it overlaps, in arrival order, with the seconds it has dwelt over each.
  std::vector<std::pair<Engine::Handle<IceCreamPot>, float>> m_Triggers;
  // Countdown of the repeated overlap check.
  float m_TimerCollider = 1;
  // The animator of the child "Anim" and the loaded scoop's sprite "Anim/IceCream".
  Engine::Handle<Engine::Animator> m_Animator;
  Engine::Handle<Engine::SpriteRenderer> m_IceSprite;

  // The gravity object's start, then the parts above.
  void Start() override;
  // Toward the finger's (ordered) target by at most m_Speed × the frame time; nothing while it cannot
  // be dragged.
  void ProcessMovement(Engine::Vector3 mousePosition) override;
  // The move, then the dwell over the nearest tub (digging past 0.6 s), or its reset when loaded.
  void ActionStay(Engine::Vector3 mousePosition) override;
  void OnTriggerEnter2D(Engine::Collider2D* other) override;
  void OnTriggerStay2D(Engine::Collider2D* other) override;
  void OnTriggerExit2D(Engine::Collider2D* other) override;

  // The overlapped tub nearest in 3D (the first found on a tie); none without one.
  IceCreamPot* GetNearestIce();
  // The loaded scoop's colour.
  void SetColor(Engine::Color colour);
  // Slow for a second, then the normal speed.
  Engine::Routine DecreaseSpeed();

  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  // While pressed: an empty scoop counts a new tub; a loaded one puts its scoop on a cone.
  void Enter(Engine::Collider2D* other);
  void Dig(IceCreamPot& tub);
};
