/*
 * Decides anew in each Update whether the oven bakes and passes the result to Enable, which brings
 * food, particles and sound in line with it.
 */
#include "game/props/PicaBake.hpp"

#include "engine/animation/ParticleSystem.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "game/CanEatFood.hpp"
#include "game/Snapper.hpp"
#include "game/SnapperHolder.hpp"
#include "game/props/FlameResizer.hpp"

void PicaBake::Start() { m_Audio = GetComponent<Engine::AudioSource>(); }

void PicaBake::Update() {
  const FlameResizer* flames = m_Flames.get();
  const SnapperHolder* slot = m_Snapper.get();
  // The multiplier must exceed 1: exactly 1 does not bake. A missing fire or slot counts as off.
  Enable(flames && flames->m_Multiplier > 1 && slot && slot->m_SnapObject);
}

void PicaBake::Enable(bool on) {
  Engine::ParticleSystem* particle = m_Particle.get();
  Engine::AudioSource* audio = m_Audio.get();
  if (on) {
    // This slot is the one on the oven's own object, looked up apart from m_Snapper, which decides
    // the baking. Food made eatable here stays so when baking stops.
    if (auto* own = GetComponent<SnapperHolder>())
      if (Snapper* held = own->m_SnapObject.get())
        if (auto* food = held->GetComponent<CanEatFood>()) food->m_Eatable = true;
    // Enable runs each frame, so a state is written only when it differs.
    if (particle && !particle->emission.enabled) particle->emission.enabled = true;
    if (audio && !audio->enabled()) audio->set_enabled(true);
  } else {
    if (particle && particle->emission.enabled) particle->emission.enabled = false;
    if (audio && audio->enabled()) audio->set_enabled(false);
  }
}

void PicaBake::VisitFields(Engine::FieldVisitor& v) {
  Engine::Behaviour::VisitFields(v);
  v("m_Flames", m_Flames);
  v("m_Snapper", m_Snapper);
  v("m_Particle", m_Particle);
}
