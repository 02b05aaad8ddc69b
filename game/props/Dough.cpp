/*
 * Turns time spent moving the pin over the dough into a single, lasting change. The trigger
 * callbacks set and clear m_Pin, Update adds up time while that pin moves, and Roll makes the
 * change. CanRoll guards the callbacks and Update, so once Roll has set m_Rolled they do nothing
 * more.
 */
#include "game/props/Dough.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/data/MathsFields.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/GameEffects.hpp"
#include "game/TweenSpriteColor.hpp"
#include "game/props/ObjectInstanceCreator.hpp"
#include "game/props/RollingPin.hpp"

namespace {

void ShowChild(Engine::Transform* parent, std::string_view name) {
  if (Engine::Transform* child = parent->Find(name)) child->gameObject()->SetActive(true);
}

}  // namespace

bool Dough::CanRoll() const {
  const auto* creator = GetComponent<ObjectInstanceCreator>();
  return !m_Rolled && creator && creator->m_Dublicated;
}

void Dough::OnTriggerEnter2D(Engine::Collider2D* other) {
  if (!CanRoll() || !other) return;
  // A collider without a RollingPin replaces the current pin with none, and counting pauses until
  // a pin enters again.
  m_Pin = other->GetComponent<RollingPin>();
  if (RollingPin* pin = m_Pin.get()) pin->EnableDust(true);
}

void Dough::OnTriggerExit2D(Engine::Collider2D* /*other*/) {
  if (!CanRoll()) return;
  if (RollingPin* pin = m_Pin.get()) pin->EnableDust(false);
  m_Pin = nullptr;
}

void Dough::Update() {
  RollingPin* pin = m_Pin.get();
  if (!pin || !CanRoll()) return;
  Engine::Vector3 at = pin->transform()->position();
  // The distance is taken from the last counted position, not the last frame, so slow movement
  // adds up: at 0.02 a frame in a straight line, the third frame reaches 0.06 and adds its own
  // delta time.
  if ((at - m_LastPosition).magnitude() >= kMinStroke) {
    m_LastPosition = at;
    m_Timer += Engine::Time::deltaTime();
  }
  if (m_Timer > kRollSeconds) Roll();
}

void Dough::Roll() {
  if (auto* tint = GetComponent<TweenSpriteColor>()) tint->set_enabled(true);
  if (auto* view = GetComponent<Engine::SpriteRenderer>()) view->set_enabled(false);
  Engine::Transform* own = transform();
  ShowChild(own, "Pizza");
  m_Rolled = true;
  own->set_localScale(Engine::Vector3::one);
  // OnTriggerExit2D returns early once m_Rolled is set, so the dust has to be stopped here.
  if (RollingPin* pin = m_Pin.get()) pin->EnableDust(false);
  ShowChild(own, "Particle_Puff");
  PlayGameSound(SoundType::Bling);
}

void Dough::VisitFields(Engine::FieldVisitor& v) {
  Engine::Behaviour::VisitFields(v);
  v("m_Rolled", m_Rolled);
  v("m_Pin", m_Pin);
  v("m_LastPosition", m_LastPosition);
  v("m_Timer", m_Timer);
  v("m_ProductCount", m_ProductCount);
}
