/*
 * Moves liquid from a held container into another one it touches. The trigger callbacks choose
 * m_Glass and set m_Entered; ActionStay then tests the reach, starts the tilt and sound once per
 * pour, with m_Distance as the mark, and shifts level from one m_Value to the other. Leaving
 * reach, a full glass, an empty source, a lifted finger or a trigger exit while pressed ends the
 * pour.
 */
#include "game/FillWaterToGlass.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/maths/Quaternion.hpp"
#include "engine/maths/Vector2.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/render/Material.hpp"
#include "game/FillableMouth.hpp"
#include "game/GameEffects.hpp"
#include "game/MountRefactor.hpp"
#include "packages/propertytween/TweenRotation.hpp"

namespace {

// 330 becomes −30, while 180 stays 180.
float Signed(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

// Turns the container to the tilt about z by the short way: the tween's own angles from [0, 360)
// would spin a tilt of −30 degrees through 330. A turn already under way to the same tilt goes on, so
// that a stop repeated every frame still arrives in its 0.2 s.
void TiltTo(Engine::GameObject* container, float degrees) {
  Engine::Vector3 target{0, 0, degrees};
  if (auto* running = container->GetComponent<TweenRotation>(); running && running->enabled() && running->to == target)
    return;
  TweenRotation* tween =
      TweenRotation::Begin(container, FillWaterToGlass::kTiltSeconds, Engine::Quaternion::Euler(0, 0, degrees));
  if (!tween || !tween->enabled()) return;
  // A container tilted by −30 may read as 330; starting from −30 makes the way back to 0 a turn of
  // 30 degrees.
  tween->from = {Signed(tween->from.x), Signed(tween->from.y), Signed(tween->from.z)};
  tween->to = target;
}

}  // namespace

void FillWaterToGlass::Start() {
  OrderedObject::Start();
  FindMaterial();
}

void FillWaterToGlass::SetWaterLevel(float value) { m_Value = std::clamp(m_Value + value, 0.0f, 1.0f); }

void FillWaterToGlass::OnTriggerEnter2D(Engine::Collider2D* other) {
  if (!other || (!m_CanGiveWater && !other->GetComponent<FillableMouth>())) return;
  auto* glass = other->GetComponent<FillWaterToGlass>();
  // The first glass touched is kept until m_Entered is cleared; others are passed over meanwhile.
  if (glass && !m_Entered) {
    m_Glass = glass;
    m_Entered = true;
  }
}

void FillWaterToGlass::OnTriggerStay2D(Engine::Collider2D* other) {
  m_ColliderTimer += Engine::Time::deltaTime();
  // Gives an overlap whose entry was turned down, for instance because another glass was still
  // held, a new chance.
  if (m_ColliderTimer > kRecheckSeconds) {
    OnTriggerEnter2D(other);
    m_ColliderTimer = 0;
  }
}

void FillWaterToGlass::OnTriggerExit2D(Engine::Collider2D* other) {
  if (!other || !m_Pressed || !m_Entered || !other->GetComponent<FillWaterToGlass>()) return;
  TiltTo(gameObject(), 0);
  PlayWaterSound(false);
  if (m_Glass) m_Glass->EndPour();
  m_Glass = {};
  m_Entered = false;
  m_Distance = false;
}

// A FillableMouth accepts liquid even from a container that may not give water, but the target's
// m_CanRecieveWater is needed either way.
bool FillWaterToGlass::CanPourInto(const FillWaterToGlass& glass) const {
  return (m_CanGiveWater || glass.GetComponent<FillableMouth>()) && glass.m_CanRecieveWater;
}

// Needs m_Glass set, which ActionStay checks first. Only x and y count, so a difference in depth
// does not keep the two apart.
bool FillWaterToGlass::IsCloseEnough() const {
  Engine::Vector3 spout = transform()->position() + Engine::Vector3(0, kSpoutHeight, 0);
  Engine::Vector3 target = m_Glass->transform()->position();
  return Engine::Vector2::Distance({target.x, target.y}, {spout.x, spout.y}) < kPourReach;
}

void FillWaterToGlass::ActionStay(Engine::Vector3 mousePosition) {
  InteractableObject::ActionStay(mousePosition);
  if (!m_Entered || !m_Glass || !CanPourInto(*m_Glass)) return;
  FillWaterToGlass& glass = *m_Glass;
  if (!IsCloseEnough()) {
    // Stops a running pour once; later calls out of reach find m_Distance false and do nothing.
    if (m_Distance) {
      glass.EndPour();
      m_Distance = false;
      StopPouring();
    }
    return;
  }
  if (!m_Distance) {
    m_Distance = true;
    PlayWaterSound(true);
    RotateToTarget();
    glass.StartPour();
  }
  if (m_Material && glass.m_Value < 1) glass.SetColor(m_Material->color());
  // The elapsed seconds serve as the amount, so a full container takes about one second to empty.
  // With 0.02 s elapsed, 0.01 held and 0.5 free, 0.01 moves.
  if (glass.m_Value < 1 && m_Value > 0) {
    // Never more than this one holds or the other can take, so no liquid appears from nothing.
    float amount = std::min({Engine::Time::deltaTime(), m_Value, 1 - glass.m_Value});
    glass.SetWaterLevel(amount);
    SetWaterLevel(-amount);
    return;
  }
  // m_Distance stays true here, so the sound and tilt do not start again while the two remain in
  // reach.
  glass.EndPour();
  StopPouring();
}

void FillWaterToGlass::ActionUp(Engine::Vector3 mousePosition) {
  if (m_Glass) m_Glass->EndPour();
  InteractableObject::ActionUp(mousePosition);
  PlayWaterSound(false);
  // Lets the next press within reach start a new pour. m_Glass and m_Entered are kept, so that
  // press needs no new trigger entry.
  m_Distance = false;
  RotateToIdle();
}

void FillWaterToGlass::StopPouring() {
  RotateToIdle();
  PlayWaterSound(false);
}

void FillWaterToGlass::RotateToTarget() {
  // A negative z angle turns clockwise, leaning the top toward a glass on the right. Equal x
  // counts as left.
  bool right = m_Glass->transform()->position().x > transform()->position().x;
  TiltTo(gameObject(), right ? -kTiltDegrees : kTiltDegrees);
}

void FillWaterToGlass::RotateToIdle() {
  auto* worn = GetComponent<MountRefactor>();
  // A mounted container keeps its rotation; levelling it would turn it out of its mounted angle.
  if (worn && worn->m_IsMounted) return;
  TiltTo(gameObject(), 0);
}

void FillWaterToGlass::PlayWaterSound(bool on) {
  if (on) {
    // m_Source doubles as the playing mark: a repeated start adds no second sound, and a stop
    // without one does nothing.
    if (!m_Source) m_Source = CreateGameAudioShot(SoundType::Water);
  } else if (m_Source) {
    Engine::Object::Destroy(m_Source.get());
    m_Source = {};
  }
}

void FillWaterToGlass::VisitFields(Engine::FieldVisitor& v) {
  InteractableObject::VisitFields(v);
  v("m_Value", m_Value);
  v("m_Source", m_Source);
  v("m_Material", m_Material);
  v("m_Glass", m_Glass);
  v("m_Entered", m_Entered);
  v("m_Distance", m_Distance);
  v("m_ColliderTimer", m_ColliderTimer);
  v("m_CanRecieveWater", m_CanRecieveWater);
  v("m_CanGiveWater", m_CanGiveWater);
}
