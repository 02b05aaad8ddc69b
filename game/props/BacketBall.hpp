#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"

class GravityObject;
class TweenScale;
namespace Engine {
class Transform;
}

// The basketball hoop, a trigger: a small ball (sprite half-width below 0.3) released over it flies
// into the net ("Target") and drops through with its sounds while the net and the basket bounce.
// Main thread only.
class BacketBall : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "BacketBall";

  static constexpr std::string_view kTarget = "Target", kBasket = "Basketball2", kNet = "Basketball2/BasketballNet";
  // The widest sprite half-width that passes through the ring.
  static constexpr float kMaxHalfWidth = 0.3f;
  static constexpr float kEventDistance = 1;
  static constexpr float kThroughSeconds = 0.15f;

  Engine::Handle<GravityObject> m_TargetBall;
  // Found at start.
  Engine::Handle<Engine::Transform> m_Target;
  Engine::Handle<TweenScale> m_Net;
  Engine::Handle<TweenScale> m_Basket;
  // Seconds of the flight into the net.
  float animDur = 0.4f;

  void Start() override;
  // A ball that fits becomes m_TargetBall and waits for its release over the hoop (an Up event).
  void OnTriggerEnter2D(Engine::Collider2D* other) override;
  // The target ball no longer waits, whichever collider left.
  void OnTriggerExit2D(Engine::Collider2D* other) override;
  // Whether the ball's sprite (its own, else its children's first) is narrower than the ring; false
  // without a sprite.
  static bool Fits(const GravityObject& ball);
  // The ball flies, gravity off, from where it is to "Target" (ease-in, animDur); there BallIn,
  // gravity on, Ball3 0.15 s later, the ball drops with its sound and the net and basket bounce.
  void Score(GravityObject* ball);

  void VisitFields(Engine::FieldVisitor& v) override;
};
