/*
 * Keeps a list of the food touching a trigger and switches one particle emission and one sound
 * source with it. The enter and exit callbacks edit the list and call Enable; Update then rechecks
 * whether a listed handle still resolves, since destroyed food stays in the list. Update needs the
 * emitter that Start looks up and does nothing without it.
 */
#include "game/props/HamburgerOven.hpp"

#include <algorithm>

#include "engine/animation/ParticleSystem.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "game/CanEatFood.hpp"

namespace {

bool IsGrillFood(const Engine::GameObject& g) {
  return g.CompareTag("Food") || g.CompareTag("FoodExchangable") || g.CompareTag("Potatoes");
}

}  // namespace

void HamburgerOven::Start() {
  if (Engine::GameObject* particle = m_Particle.get()) m_Emision = particle->GetComponent<Engine::ParticleSystem>();
}

void HamburgerOven::OnTriggerEnter2D(Engine::Collider2D* other) {
  if (!other) return;
  Engine::GameObject* food = other->gameObject();
  if (IsGrillFood(*food)) {
    bool listed = std::any_of(m_Hamburgers.begin(), m_Hamburgers.end(), [food](const auto& h) { return h.get() == food; });
    if (!listed) m_Hamburgers.emplace_back(food);
    if (auto* eat = food->GetComponent<CanEatFood>()) eat->m_Eatable = true;
  }
  if (!m_Hamburgers.empty()) Enable(true);
}

void HamburgerOven::OnTriggerExit2D(Engine::Collider2D* other) {
  if (!other) return;
  Engine::GameObject* food = other->gameObject();
  // Food that is going (eaten, destroyed) stays listed: only the liveness test of Update drops its part.
  if (IsGrillFood(*food) && !food->isPendingDestroy())
    std::erase_if(m_Hamburgers, [food](const auto& h) { return h.get() == food; });
  if (m_Hamburgers.empty()) Enable(false);
}

void HamburgerOven::Update() {
  const Engine::ParticleSystem* emitter = m_Emision.get();
  // A grill whose emission is off is left alone, so Update can switch it off but never back on;
  // that takes an entering collider.
  if (m_Hamburgers.empty() || !emitter || !emitter->emission.enabled) return;
  // A handle tests false once its object is gone: of two listed foods, one eaten still gives true,
  // both eaten give false.
  Enable(std::any_of(m_Hamburgers.begin(), m_Hamburgers.end(), [](const auto& h) { return static_cast<bool>(h); }));
}

void HamburgerOven::Enable(bool on) {
  if (Engine::ParticleSystem* emitter = m_Emision.get()) emitter->emission.enabled = on;
  if (Engine::AudioSource* audio = m_Audio.get()) audio->set_enabled(on);
}

void HamburgerOven::VisitFields(Engine::FieldVisitor& v) {
  Engine::Behaviour::VisitFields(v);
  v("m_Particle", m_Particle);
  v("m_Audio", m_Audio);
}
