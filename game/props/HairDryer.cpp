/*
 * Moves the hood between two positions and, when a tap lowers it over an occupied chair, runs a
 * timed routine that changes the character's hair. ActionClick flips m_IsRaised and calls
 * TogglePosition, whose finished tween may start MakeAfro; that routine blows, calls GiveAfro and
 * raises the hood through TogglePosition again. makingAfro locks out taps while the routine runs,
 * since it flips m_IsRaised itself.
 */
#include "game/props/HairDryer.hpp"

#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/Log.hpp"
#include "External/Services/Utils/Runtime/Misc.Particles.hpp"
#include "engine/animation/ParticleSystem.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/YieldInstruction.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/data/MathsFields.hpp"
#include "engine/maths/Color.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/Character.hpp"
#include "game/GameEffects.hpp"
#include "game/TweenLocalPosition.hpp"
#include "game/props/ChairDryer.hpp"
#include "game/props/HairStyles.hpp"

namespace {

Engine::Handle<Engine::ParticleSystem> ChildEmitter(Engine::Transform& parent, std::string_view name) {
  Engine::Transform* child = parent.Find(name);
  return child ? child->GetComponent<Engine::ParticleSystem>() : nullptr;
}

}  // namespace

void HairDryer::Start() {
  InteractableObject::Start();
  if (!m_Tween) m_Tween = GetComponent<TweenLocalPosition>();
  // Where the hood stands at the start counts as its raised position, which fits m_IsRaised being
  // true by default.
  m_RaisedPosition = transform()->localPosition();
  m_Particle = ChildEmitter(*transform(), "Particle");
  m_Particle2 = ChildEmitter(*transform(), "Particle2");
}

void HairDryer::ActionClick(Engine::Vector3 mousePosition) {
  if (makingAfro) return;
  InteractableObject::ActionClick(mousePosition);
  m_IsRaised = !m_IsRaised;
  TogglePosition(m_IsRaised, false);
}

void HairDryer::TogglePosition(bool raised, bool afterAfro) {
  if (!m_Tween) return;
  m_Tween->from = raised ? m_LoweredPosition : m_RaisedPosition;
  m_Tween->to = raised ? m_RaisedPosition : m_LoweredPosition;
  // Each toggle first drops the pending callback, so a tap that raises the hood again while it is
  // still coming down cancels the afro.
  m_Tween->onFinished.RemoveAllListeners();
  if (!raised && !afterAfro && Seated()) {
    PlayGameSound(m_Sound);
    Engine::Handle<HairDryer> self(this);
    m_Tween->onFinished.AddListener([self] {
      if (self && self->gameObject()->activeInHierarchy()) self->StartRoutine(self->MakeAfro());
    });
  }
  m_Tween->ResetToBeginning();
  m_Tween->set_enabled(true);
}

Engine::Routine HairDryer::MakeAfro() {
  // The character was there when the hood set off but may have left before it arrived. In that
  // case the hood stays down until the next tap.
  if (!Seated()) co_return;
  makingAfro = true;
  EnableParticles(true);
  co_yield Engine::WaitForSeconds(kBlowSeconds);
  // Asked again after the wait, as the chair may have emptied meanwhile. The hood then still rises
  // and the particles still stop, just without a new style.
  Character* character = Seated();
  if (character) GiveAfro(*character);
  // Taps were ignored during the blow, so the flag is still false from the lowering tap and
  // becomes true, in step with the rise below.
  m_IsRaised = !m_IsRaised;
  TogglePosition(true, true);
  EnableParticles(false);
  if (character) character->PlayFacialExpression(m_Emotion, Engine::Color(0, 0, 0, 0));
  makingAfro = false;
}

void HairDryer::GiveAfro(Character& character) {
  Engine::Transform* hair = character.transform()->Find(kHairPath);
  if (!hair) {
    Log::Error("HairDryer: " + character.gameObject()->name() + " has no " + std::string(kHairPath));
    return;
  }
  // The afro styles are gathered before anything is hidden, so a character without one keeps its
  // present hair.
  std::vector<Engine::Transform*> afros;
  for (int32_t i = 0; i < hair->childCount(); ++i) {
    Engine::Transform* style = hair->GetChild(i);
    if (HairStyles::IsAfro(*style)) afros.push_back(style);
  }
  if (afros.empty()) {
    Log::Error("HairDryer: the hair of " + character.gameObject()->name() + " has no afro style");
    return;
  }
  Engine::Color color(0, 0, 0, 1);
  for (int32_t i = 0; i < hair->childCount(); ++i) {
    Engine::GameObject* style = hair->GetChild(i)->gameObject();
    if (!style->activeSelf()) continue;
    // Each active style with a sprite overwrites the colour, so the last one counts; opaque black
    // remains if there was none.
    if (auto* sprite = style->GetComponent<Engine::SpriteRenderer>()) color = sprite->color();
    style->SetActive(false);
  }
  // With three afro styles and index 5, 5 % 3 gives 2, the third style; the next call wraps round
  // to the first.
  Engine::Transform* afro = afros[static_cast<size_t>(index) % afros.size()];
  ++index;
  // Shown after the hiding loop, because the chosen afro may itself have been the active style
  // that was just hidden.
  afro->gameObject()->SetActive(true);
  HairStyles::Tint(*afro, color);
}

Character* HairDryer::Seated() const { return m_Chair ? m_Chair->m_Character() : nullptr; }

void HairDryer::EnableParticles(bool value) {
  if (m_Particle) Misc::EnableEmission(*m_Particle, value);
  if (m_Particle2) Misc::EnableEmission(*m_Particle2, value);
}

void HairDryer::VisitFields(Engine::FieldVisitor& v) {
  InteractableObject::VisitFields(v);
  v("index", index);
  v("m_Sound", m_Sound);
  v("m_Emotion", m_Emotion);
  v("m_IsRaised", m_IsRaised);
  v("m_RaisedPosition", m_RaisedPosition);
  v("m_LoweredPosition", m_LoweredPosition);
  v("m_Tween", m_Tween);
  v("m_Chair", m_Chair);
  v("m_Particle", m_Particle);
  v("m_Particle2", m_Particle2);
  v("makingAfro", makingAfro);
}
