/*
 * A fitting ball that enters the trigger gets an Up event, and its release calls Score. Score
 * tweens the ball to the target, and the tween's finish callback gives gravity back, plays the
 * sounds and bounces the net and basket. The callbacks hold handles rather than pointers, so they
 * do nothing if the hoop or the ball is destroyed in between.
 */
#include "game/props/BacketBall.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/GameEffects.hpp"
#include "game/GravityObject.hpp"
#include "game/SoundManager.hpp"
#include "packages/propertytween/TweenPosition.hpp"
#include "packages/propertytween/TweenScale.hpp"

namespace {

// Null when the child or its tween is missing, which Bounce accepts.
TweenScale* TweenAt(Engine::Transform* root, std::string_view path) {
  Engine::Transform* found = root->Find(path);
  return found ? found->GetComponent<TweenScale>() : nullptr;
}

void Bounce(TweenScale* tween) {
  if (!tween) return;
  // Rewinding before enabling lets a finished or still running bounce play again from its start.
  tween->ResetToBeginning();
  tween->set_enabled(true);
}

}  // namespace

void BacketBall::Start() {
  m_Target = transform()->Find(kTarget);
  m_Net = TweenAt(transform(), kNet);
  m_Basket = TweenAt(transform(), kBasket);
}

bool BacketBall::Fits(const GravityObject& ball) {
  auto* sprite = ball.GetComponent<Engine::SpriteRenderer>();
  if (!sprite) sprite = ball.GetComponentInChildren<Engine::SpriteRenderer>();
  // The comparison is strict: a half-width of exactly 0.3 doesn't fit.
  return sprite && sprite->bounds().extents().x < kMaxHalfWidth;
}

void BacketBall::OnTriggerEnter2D(Engine::Collider2D* other) {
  auto* ball = other ? other->GetComponent<GravityObject>() : nullptr;
  if (!ball || !Fits(*ball)) return;
  m_TargetBall = ball;
  Engine::Handle<BacketBall> self(this);
  Engine::Handle<GravityObject> released(ball);
  // The hoop's own object is the key under which OnTriggerExit2D later removes the event.
  ball->AddEvent(
      ActionType::Up, gameObject(),
      [self, released] {
        if (self && released) self->Score(released.get());
      },
      kEventDistance);
}

void BacketBall::OnTriggerExit2D(Engine::Collider2D* /*other*/) {
  if (m_TargetBall) m_TargetBall->RemoveEvent(ActionType::Up, gameObject());
}

void BacketBall::Score(GravityObject* ball) {
  if (!ball || !m_Target) return;
  // Gravity is off during the flight so that falling doesn't work against the tween.
  ball->EnableGravity(false);
  // The target's position is read once here, so a hoop that moves during the flight doesn't
  // redirect the ball.
  TweenPosition* flight = TweenPosition::Begin(ball->gameObject(), animDur, m_Target->position(), true);
  flight->method = PropertyTween::Method::EaseIn;
  // The flight follows game time, slowing and pausing with it.
  flight->ignoreTimeScale = false;
  Engine::Handle<BacketBall> self(this);
  Engine::Handle<GravityObject> scored(ball);
  flight->onFinished.AddListener([self, scored] {
    if (!self || !scored) return;
    PlayGameSound(SoundType::BallIn);
    // Gravity, off since Score began, returns before the ball is told to fall.
    scored->EnableGravity(true);
    if (SoundManager* sounds = GameSoundManager()) sounds->PlayOneShot(SoundType::Ball3, kThroughSeconds);
    scored->ApplyGravity(true);
    Bounce(self->m_Net.get());
    Bounce(self->m_Basket.get());
  });
}

void BacketBall::VisitFields(Engine::FieldVisitor& v) {
  // The target, net and basket aren't visited, as Start looks them up by path.
  v("m_TargetBall", m_TargetBall);
  v("animDur", animDur);
}
