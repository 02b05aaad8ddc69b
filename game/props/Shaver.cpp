/*
 * Turns the shaver's height over a head into a timed removal of hair or beard. The physics
 * callback picks a mode from the height and Shaved times it; once the time is up, ShaveHair or
 * ShaveBeard notes what to remove and ScheduleRemoval sets the shaving flag and a delayed call to
 * removeHair. That flag blocks OnTriggerStay2D until removeHair clears it, so each scheduled
 * removal must end there.
 */
#include "game/props/Shaver.hpp"

#include <algorithm>
#include <vector>

#include "External/Services/Utils/Runtime/Log.hpp"
#include "External/Services/Utils/Runtime/Misc.Particles.hpp"
#include "engine/animation/ParticleSystem.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/MessageTable.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/maths/Color.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "game/BeardMount.hpp"
#include "game/Character.hpp"
#include "game/HatTrigger.hpp"
#include "game/MovingObject.hpp"
#include "game/TweenLocalPosition.hpp"
#include "game/props/BeardShelves.hpp"
#include "game/props/HairStyles.hpp"

// ScheduleRemoval invokes the method by this string, so the two names must stay the same.
void Shaver::RegisterMessages(Engine::MessageTable& table) { table.Add("removeHair", &Shaver::removeHair); }

void Shaver::Start() {
  InteractableObject::Start();
  // The order of the sources on the object decides their roles, but a source that is already set
  // is kept. With a single source m_AudioShave stays null and shaving makes no sound of its own.
  std::vector<Engine::AudioSource*> sources = GetComponents<Engine::AudioSource>();
  if (!m_Audio && !sources.empty()) m_Audio = sources[0];
  if (!m_AudioShave && sources.size() > 1) m_AudioShave = sources[1];
  if (Engine::Transform* head = transform()->Find("Shaver1")) m_Tween = head->GetComponent<TweenLocalPosition>();
  if (Engine::Transform* particle = transform()->Find("SoundParticle"))
    m_Particle = particle->GetComponent<Engine::ParticleSystem>();
  if (m_Particle) Misc::EnableEmission(*m_Particle, false);
}

void Shaver::ActionDown(Engine::Vector3 mousePosition) {
  if (m_Tween) m_Tween->set_enabled(true);
  if (m_Audio) m_Audio->Play();
  InteractableObject::ActionDown(mousePosition);
}

void Shaver::ActionUp(Engine::Vector3 mousePosition) {
  if (m_Tween) m_Tween->set_enabled(false);
  if (m_Audio) m_Audio->Stop();
  if (m_Particle) Misc::EnableEmission(*m_Particle, false);
  if (m_AudioShave) m_AudioShave->set_enabled(false);
  InteractableObject::ActionUp(mousePosition);
}

// Only the height difference counts. With the head at y 1.0, a shaver at 1.4 is 0.4 above and cuts
// hair, at 1.2 it cuts the beard, as it does anywhere lower, and at 1.3 it rests, which also drops
// the time gathered so far.
void Shaver::OnTriggerStay2D(Engine::Collider2D* other) {
  if (!other || !other->GetComponent<HatTrigger>() || !Dragged() || shaving) return;
  Engine::Transform* head = other->transform();
  float above = transform()->position().y - head->position().y;
  if (above > kHairAbove) {
    Shaving(true);
    if (Shaved(kHair)) ShaveHair(*other->GetComponent<HatTrigger>());
  } else if (above < kBeardBelow) {
    Shaving(true);
    if (Shaved(kBeard)) ShaveBeard(*other);
  } else {
    Shaving(false);
    isShaving = kNone;
  }
}

void Shaver::OnTriggerExit2D(Engine::Collider2D* other) {
  if (other && other->GetComponent<HatTrigger>()) Shaving(false);
  isShaving = kNone;
}

// Only one of the two handles is normally set, by the kind of shave. Both are cleared so that the
// next removal can't act on an old target, and the mode reset makes the next shave wait its full
// time again.
void Shaver::removeHair() {
  if (tempRef) tempRef->SetActive(false);
  tempRef = nullptr;
  if (tempBeardRef) {
    auto* beard = tempBeardRef->GetComponent<BeardMount>();
    // The cast gives null for a missing shelf as well as for one of another type; both end in the
    // error below.
    auto* shelves = beard ? dynamic_cast<BeardShelves*>(beard->m_Shelves.get()) : nullptr;
    if (shelves)
      shelves->AddBeard(tempBeardRef.get());
    else
      Log::Error("Shaver: the beard " + tempBeardRef->name() + " has no shelf to go back to");
  }
  tempBeardRef = nullptr;
  shaving = false;
  isShaving = kNone;
}

bool Shaver::Dragged() const {
  auto* moving = GetComponent<MovingObject>();
  return moving && moving->m_IsDraggable;
}

void Shaver::Shaving(bool on) {
  if (m_Particle) Misc::EnableEmission(*m_Particle, on);
  if (m_AudioShave) m_AudioShave->set_enabled(on);
}

// Entering a mode stores the time, so that first call returns false. A mode entered at 10.0 s
// returns true once the time is past 11.2 s, provided no other mode or reset came between.
bool Shaver::Shaved(int32_t mode) {
  if (isShaving != mode) {
    isShaving = mode;
    shaveTime = Engine::Time::time();
  }
  return Engine::Time::time() - shaveTime > kShaveSeconds;
}

void Shaver::ShaveHair(HatTrigger& head) {
  Engine::Transform* hair = head.transform()->Find(HairStyles::kHair);
  if (!hair) return;
  Log::Debug("Kakta");
  Character* character = head.m_Parent.get();
  for (int32_t i = 0; i < hair->childCount(); ++i) {
    Engine::GameObject* style = hair->GetChild(i)->gameObject();
    // Hidden styles are passed over, so a head with no style showing schedules nothing and the
    // shaver stays ready. The style found stays visible until removeHair runs.
    if (!style->activeSelf()) continue;
    HairStyles::ShowCuttings(*transform(), *head.transform(), kHairCuttings);
    tempRef = style;
    ScheduleRemoval(character);
  }
}

void Shaver::ShaveBeard(Engine::Collider2D& head) {
  Log::Debug("Barzda");
  // A head can carry several triggers, so this takes the collider and picks those that accept
  // beards and have something mounted.
  for (HatTrigger* trigger : head.GetComponents<HatTrigger>()) {
    const std::vector<MountType>& types = trigger->m_AvailableTypes;
    // Taken before ReleaseObject, since the beard is still needed afterwards for its scale.
    MountRefactor* beard = trigger->m_MountedObject.get();
    if (!beard || std::find(types.begin(), types.end(), MountType::Beard) == types.end()) continue;
    HairStyles::ShowCuttings(*transform(), *trigger->transform(), kBeardCuttings);
    tempBeardRef = beard->gameObject();
    trigger->ReleaseObject(beard, true);
    Engine::Vector3 scale = beard->transform()->localScale();
    // Negating x mirrors the beard whichever way it faced: 1 becomes -1, and -1 becomes 1.
    scale.x = -scale.x;
    beard->transform()->set_localScale(scale);
    ScheduleRemoval(trigger->m_Parent.get());
  }
}

void Shaver::ScheduleRemoval(Character* character) {
  shaving = true;
  Invoke("removeHair", kRemoveSeconds);
  if (character) character->PlayFacialExpression(m_Emotion, Engine::Color(0, 0, 0, 0));
}

void Shaver::VisitFields(Engine::FieldVisitor& v) {
  InteractableObject::VisitFields(v);
  v("m_Emotion", m_Emotion);
  v("m_Particle", m_Particle);
  v("m_Tween", m_Tween);
  v("m_Audio", m_Audio);
  v("m_AudioShave", m_AudioShave);
  v("isShaving", isShaving);
  v("shaveTime", shaveTime);
  v("shaving", shaving);
  v("tempRef", tempRef);
  v("tempBeardRef", tempBeardRef);
}
