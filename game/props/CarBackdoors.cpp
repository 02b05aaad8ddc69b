/*
 * Keeps one open flag for a car's rear doors and brings the swing tween, the inner collider and
 * the sounds in line with it. Start has to run first, because it looks the parts up by child name.
 * After that a click on this object and a touch on the doors child both end in Toggle. A part that
 * was not found is skipped and the others still respond.
 */
#include "game/props/CarBackdoors.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "packages/propertytween/TweenRotation.hpp"

namespace {

constexpr float kDoorsEventDistance = 1;

}  // namespace

void CarBackdoors::Start() {
  Engine::Transform* own = transform();
  m_Source = GetComponent<Engine::AudioSource>();
  if (Engine::Transform* collider = own->Find("Collider")) m_Collider = collider->GetComponent<Engine::Collider2D>();
  // The collider takes the stored flag here, so the two agree before the first toggle.
  if (Engine::Collider2D* inside = m_Collider.get()) inside->set_enabled(m_IsOpened);
  if (Engine::Transform* doors = own->Find("BackDoors")) {
    m_OpenTween = doors->GetComponent<TweenRotation>();
    if (auto* touch = doors->GetComponent<InteractableObject>()) {
      touch->m_AutoDestructExtraEvent = false;
      // The doors child holds the callback, so it captures a handle and not a bare this; with the
      // car gone, a touch does nothing.
      Engine::Handle<CarBackdoors> self(this);
      touch->AddEvent(
          ActionType::Down, gameObject(),
          [self] {
            if (CarBackdoors* car = self.get()) car->Toggle();
          },
          kDoorsEventDistance);
    }
  }
  OrderedObject::Start();
}

void CarBackdoors::ActionClick(Engine::Vector3 mousePosition) {
  Toggle();
  InteractableObject::ActionClick(mousePosition);
}

void CarBackdoors::Toggle() {
  // The flag flips first because the swing, the collider and the choice of sound below all read
  // the new value.
  m_IsOpened = !m_IsOpened;
  ToggleDoors(m_IsOpened);
  if (Engine::Collider2D* inside = m_Collider.get()) inside->set_enabled(m_IsOpened);
  if (Engine::AudioSource* source = m_Source.get())
    source->PlayOneShot(m_IsOpened ? m_OpenSound.get() : m_CloseSound.get());
}

void CarBackdoors::ToggleDoors(bool open) {
  TweenRotation* tween = m_OpenTween.get();
  if (!tween) return;
  const Engine::Vector3 shut(kClosedDegrees, 0, 0);
  // Both ends are rewritten on each call, so a toggle in mid-swing restarts from the full end pose
  // and not from the current angle.
  tween->from = open ? shut : Engine::Vector3::zero;
  tween->to = open ? Engine::Vector3::zero : shut;
  tween->ResetToBeginning();
  tween->set_enabled(true);
}

void CarBackdoors::VisitFields(Engine::FieldVisitor& v) {
  InteractableObject::VisitFields(v);
  v("m_OpenSound", m_OpenSound);
  v("m_CloseSound", m_CloseSound);
  v("m_Source", m_Source);
  v("m_IsOpened", m_IsOpened);
  v("m_OpenTween", m_OpenTween);
  v("m_Collider", m_Collider);
}
