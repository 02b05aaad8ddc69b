/*
 * Ties the sweep sound to the hold: ActionDown starts it, ActionStay sets its volume from the
 * speed since the last stay, and ActionUp stops it. Separately, the trigger fades splats as the
 * broom enters them. Without a sound source the broom still works, silently.
 */
#include "game/props/Broom.hpp"

#include <algorithm>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"

void Broom::Start() {
  OrderedObject::Start();
  if (!m_SoundSource) m_SoundSource = GetComponent<Engine::AudioSource>();
}

void Broom::ActionDown(Engine::Vector3 mousePosition) {
  if (Engine::AudioSource* sound = m_SoundSource.get()) sound->Play();
  InteractableObject::ActionDown(mousePosition);
}

void Broom::ActionStay(Engine::Vector3 mousePosition) {
  InteractableObject::ActionStay(mousePosition);
  Engine::Vector3 at = transform()->position();
  const float dt = Engine::Time::deltaTime();
  // A frame with no elapsed time, as when the game is paused, counts as speed 0 and avoids a
  // division by zero.
  const float speed = dt > 0 ? Engine::Vector3::Distance(at, m_LastPosition) / dt : 0;
  // The speed's share is capped at 1 and half the gap is closed per call: from volume 0 at a
  // steady 5 units a second, the target is 0.5 and the volume goes 0.25, then 0.375.
  m_Volume += (std::min(speed / kFullSpeed, 1.0f) - m_Volume) * 0.5f;
  if (Engine::AudioSource* sound = m_SoundSource.get()) sound->volume = m_Volume;
  m_LastPosition = at;
}

void Broom::ActionUp(Engine::Vector3 mousePosition) {
  if (Engine::AudioSource* sound = m_SoundSource.get()) sound->Stop();
  InteractableObject::ActionUp(mousePosition);
}

void Broom::OnTriggerEnter2D(Engine::Collider2D* other) {
  // This runs on entry only, so the broom has to leave a splat and come back to fade it further.
  if (!other || other->gameObject()->name() != "Fallen") return;
  auto* view = other->GetComponent<Engine::SpriteRenderer>();
  if (!view) return;
  Engine::Color colour = view->color();
  // A splat with alpha 0.5 drops to 0.3, then 0.1, and the third pass takes it below 0 and
  // destroys it.
  colour.a -= kFade;
  if (colour.a <= 0)
    Engine::Object::Destroy(other->gameObject());
  else
    view->set_color(colour);
}

void Broom::VisitFields(Engine::FieldVisitor& v) {
  InteractableObject::VisitFields(v);
  v("m_SoundSource", m_SoundSource);
}
