/*
 * Times how long pressed scissors stay over a head and swaps its hairstyle when the time is up. A
 * press starts the blade, the trigger methods record the head in m_Trigger, ActionStay adds up the
 * time, and Cut makes the delayed change. m_SecondHair links them: Cut sets it, ActionStay reads
 * it to pick the waiting time, and leaving or releasing clears it.
 */
#include "game/props/Scizors.hpp"

#include <vector>

#include "External/Services/Utils/Runtime/Misc.Particles.hpp"
#include "engine/animation/ParticleSystem.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/YieldInstruction.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/maths/Color.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/Character.hpp"
#include "game/GameEffects.hpp"
#include "game/HatTrigger.hpp"
#include "game/props/HairStyles.hpp"
#include "packages/propertytween/TweenRotation.hpp"

void Scizors::Start() {
  std::vector<Engine::AudioSource*> sources = GetComponents<Engine::AudioSource>();
  // Sources already assigned are kept; with a single source on the object, m_Source2 stays empty
  // and the snip is silent.
  if (!m_Source && !sources.empty()) m_Source = sources[0];
  if (!m_Source2 && sources.size() > 1) m_Source2 = sources[1];
  if (Engine::Transform* particle = transform()->Find("SoundParticle"))
    m_Particle = particle->GetComponent<Engine::ParticleSystem>();
  if (Engine::Transform* blade = transform()->Find("Scizors2")) m_TweenRotation = blade->GetComponent<TweenRotation>();
  InteractableObject::Start();
}

void Scizors::ActionDown(Engine::Vector3 mousePosition) {
  InteractableObject::ActionDown(mousePosition);
  if (m_TweenRotation) m_TweenRotation->set_enabled(true);
  if (m_Source2) m_Source2->Play();
}

void Scizors::ActionUp(Engine::Vector3 mousePosition) {
  InteractableObject::ActionUp(mousePosition);
  if (m_TweenRotation) {
    // The tween stops first, wherever the blade is in its swing, and then the blade is put at its
    // rest angle.
    m_TweenRotation->set_enabled(false);
    m_TweenRotation->transform()->set_localEulerAngles(kBladeRest);
  }
  if (m_Particle) Misc::EnableEmission(*m_Particle, false);
  if (m_Source) m_Source->Stop();
  if (m_Source2) m_Source2->Stop();
  m_SecondHair = false;
}

void Scizors::ActionStay(Engine::Vector3 mousePosition) {
  InteractableObject::ActionStay(mousePosition);
  if (!m_Trigger) {
    m_Timer = 0;
    return;
  }
  m_Timer += Engine::Time::deltaTime();
  // In one unbroken contact cuts start at about 1.5, 5 and 8.5 s, and the styles change half a
  // second after each.
  if (m_Timer <= (m_SecondHair ? kNextCutSeconds : kFirstCutSeconds)) return;
  HairStyles::ShowCuttings(*transform(), *m_Trigger->transform(), kCuttingsPosition);
  StartRoutine(Cut());
  m_Timer = 0;
}

void Scizors::OnTriggerEnter2D(Engine::Collider2D* other) {
  HatTrigger* head = other ? other->GetComponent<HatTrigger>() : nullptr;
  if (!m_Pressed || !head) return;
  Contact(true);
  m_Trigger = head;
  m_Timer = 0;
}

void Scizors::OnTriggerExit2D(Engine::Collider2D* other) {
  if (!m_Pressed || !other || !other->GetComponent<HatTrigger>()) return;
  Contact(false);
  m_Trigger = nullptr;
  m_Timer = 0;
  m_SecondHair = false;
}

void Scizors::Contact(bool on) {
  if (m_Particle) Misc::EnableEmission(*m_Particle, on);
  if (!m_Source) return;
  if (on)
    m_Source->Play();
  else
    m_Source->Stop();
}

Engine::Routine Scizors::Cut() {
  // Set before the wait, so the next interval is already the long one while this change is
  // pending.
  m_SecondHair = true;
  co_yield Engine::WaitForSeconds(kChangeSeconds);
  // The head can leave during the wait, so it is checked again here.
  if (!m_Trigger) co_return;
  Engine::Transform* hair = m_Trigger->transform()->Find(HairStyles::kHair);
  if (!hair || hair->childCount() == 0) co_return;
  int32_t count = hair->childCount();
  // The first active child counts as the current style; with none active, child 0 does.
  int32_t current = 0;
  for (int32_t i = 0; i < count; ++i)
    if (hair->GetChild(i)->gameObject()->activeSelf()) {
      current = i;
      break;
    }
  PlayGameSound(SoundType::DiscoOn);
  Engine::Transform* style = hair->GetChild(current);
  auto* sprite = style->GetComponent<Engine::SpriteRenderer>();
  // Leaves before anything is hidden, so a style without a sprite stays on show, though the sound
  // has already played.
  if (!sprite) co_return;
  Engine::Color color = sprite->color();
  style->gameObject()->SetActive(false);
  if (Character* character = m_Trigger->m_Parent.get())
    character->PlayFacialExpression(m_Emotion, Engine::Color(0, 0, 0, 0));
  // With 4 styles and current 2 the order is 3, 0, 1, 2. Afro styles are passed over, and the last
  // step returns to the current style, so an ordinary one comes back when there is no other.
  for (int32_t offset = 1; offset <= count; ++offset) {
    Engine::Transform* next = hair->GetChild((current + offset) % count);
    if (HairStyles::IsAfro(*next)) continue;
    HairStyles::Tint(*next, color);
    next->gameObject()->SetActive(true);
    break;
  }
}

// The running contact state, m_SecondHair, m_Timer and m_Trigger, is visited along with the
// references.
void Scizors::VisitFields(Engine::FieldVisitor& v) {
  InteractableObject::VisitFields(v);
  v("m_SecondHair", m_SecondHair);
  v("m_Source", m_Source);
  v("m_Source2", m_Source2);
  v("m_Particle", m_Particle);
  v("m_Emotion", m_Emotion);
  v("m_TweenRotation", m_TweenRotation);
  v("m_Timer", m_Timer);
  v("m_Trigger", m_Trigger);
}
