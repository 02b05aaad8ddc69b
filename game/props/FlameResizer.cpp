/*
 * Drives flame sizes from one factor, m_Multiplier. Start collects the child tweens with their
 * original sizes, Update lowers the factor on a timer, and released logs raise it through an event
 * registered while they overlap the trigger. AppleFlamesSize then eases the tweens toward the
 * result each frame.
 */
#include "game/props/FlameResizer.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/maths/Mathf.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "game/InteractableObject.hpp"
#include "packages/propertytween/TweenScale.hpp"

void FlameResizer::Start() {
  Engine::Transform* own = transform();
  for (int32_t i = 0; i < own->childCount(); ++i) {
    auto* tween = own->GetChild(i)->GetComponent<TweenScale>();
    if (!tween) continue;
    // The three lists grow together, so one index names the same flame in each; children without a
    // tween are left out of all three.
    m_Tweens.emplace_back(tween);
    m_InitMinValue.push_back(tween->from.y);
    m_InitMaxValue.push_back(tween->to.y);
  }
  AppleFlamesSize();
}

void FlameResizer::Update() {
  if (m_Timer > 0) {
    m_Timer -= Engine::Time::deltaTime();
  } else {
    // After one log at 0.2 the factor is 0.6; it drops to 0.5 after about 3 s, then by 0.1 a
    // second back to 0.2, where the clamp holds it.
    m_Multiplier = Engine::Mathf::Clamp(m_Multiplier - kDecayStep, kMin, kMaxDecayed);
    m_Timer = kDecaySeconds;
  }
  AppleFlamesSize();
}

void FlameResizer::AppleFlamesSize() {
  const float step = Engine::Time::deltaTime();
  for (size_t i = 0; i < m_Tweens.size() && i < m_InitMinValue.size() && i < m_InitMaxValue.size(); ++i) {
    TweenScale* tween = m_Tweens[i].get();
    if (!tween) continue;
    // Only the recorded y counts, so flames scale evenly on all axes: a y of 2 at factor 0.6 aims
    // for (1.2, 1.2, 1.2), and a 0.02 s frame moves at most 0.02 toward it.
    tween->from = Engine::Vector3::MoveTowards(tween->from, Engine::Vector3::one * m_InitMinValue[i] * m_Multiplier, step);
    tween->to = Engine::Vector3::MoveTowards(tween->to, Engine::Vector3::one * m_InitMaxValue[i] * m_Multiplier, step);
  }
}

void FlameResizer::IncreaseFlames() {
  m_Timer = kLogSeconds;
  m_Multiplier = Engine::Mathf::Clamp(m_Multiplier + kLogStep, kMin, kMax);
}

void FlameResizer::DecreaseFlames() {
  m_Timer = kDecaySeconds;
  m_Multiplier = Engine::Mathf::Clamp(m_Multiplier - kDecayStep, kMin, kMaxDecayed);
}

void FlameResizer::OnTriggerEnter2D(Engine::Collider2D* other) {
  if (!other || !other->gameObject()->CompareTag("Log")) return;
  auto* log = other->GetComponent<InteractableObject>();
  if (!log) return;
  // The log keeps the callback, so it holds a handle that yields null once the fire is gone.
  Engine::Handle<FlameResizer> self(this);
  log->AddEvent(
      ActionType::Up, gameObject(),
      [self] {
        if (FlameResizer* fire = self.get()) fire->IncreaseFlames();
      },
      kEventDistance);
}

void FlameResizer::OnTriggerExit2D(Engine::Collider2D* other) {
  if (!other || !other->gameObject()->CompareTag("Log")) return;
  if (auto* log = other->GetComponent<InteractableObject>()) log->RemoveEvent(ActionType::Up, gameObject());
}

void FlameResizer::VisitFields(Engine::FieldVisitor& v) {
  Engine::Behaviour::VisitFields(v);
  v("m_Multiplier", m_Multiplier);
  v("m_Timer", m_Timer);
}
