/*
 * Turns the pointer's sideways movement during a drag into a power that carries the object on
 * after its release. ActionDown clears the power, ActionStay averages samples into it, ActionUp
 * settles it, and Update spends it frame by frame until it is too small. m_DragPower is the shared
 * state: ApplyGravity copies it to m_InitialDragPower, and Update compares the two to recognise a
 * slide's first frame.
 */
#include "game/InertableObject.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/input/Input.hpp"
#include "engine/maths/Mathf.hpp"
#include "game/AngleDependingOnGround.hpp"
#include "game/GravityManager.hpp"

namespace {

constexpr float kTurnedOverAngle = -90;

float Toward(float power) { return power > 0 ? 1.0f : -1.0f; }

// Runs a one-shot callback and clears it.
void RunOnce(ActionDelegate& callback) {
  if (!callback) return;
  // The field is emptied before the call, so a callback that sets it anew keeps its new value.
  ActionDelegate once = std::move(callback);
  callback = nullptr;
  once();
}

}  // namespace

void InertableObject::Start() {
  GravityObject::Start();
  if (!m_Source) m_Source = GetComponent<Engine::AudioSource>();
}

void InertableObject::ActionDown(Engine::Vector3 mousePosition) {
  ApplyDownOffset();
  MovingObject::ActionDown(mousePosition);
  PickSound();
  m_DragPower = 0;
  m_DragPowerList.clear();
  StopSlideSound();
}

void InertableObject::ActionStay(Engine::Vector3 mousePosition) {
  if (m_CanSlide) {
    AddDragPower(Engine::Input::GetAxis("Mouse X"));
    m_DragPower = AverageDragPower();
  }
  ProcessMovement(mousePosition);
}

void InertableObject::ActionUp(Engine::Vector3 mousePosition) {
  // The base's up runs before the padding below, with the power left by the last ActionStay.
  GravityObject::ActionUp(mousePosition);
  if (Engine::GameObject* ground = GetGroundObject()) m_ElevatorGround = ground->name() == "ElevatorCollider";
  // An arms-up mount will switch m_CanSlide off here while it is mounted, once mounts exist.
  while (m_DragPowerList.size() < kDragSamples) m_DragPowerList.push_back(0);
  // Padding makes short drags weaker: samples 0.4 and 0.2 become 0.6 / 4 = 0.15 instead of 0.3,
  // and a tap without samples gives 0.
  m_DragPower = AverageDragPower();
}

void InertableObject::ApplyGravity(bool withsound) {
  GravityManager* gravity = GravityManager::Of();
  if (!gravity) return;
  if (m_CanSlide) {
    m_InitialDragPower = m_DragPower;
    float start = transform()->position().x;
    float x = start;
    float delta = Engine::Time::deltaTime();
    // Plays the coming slowdown through at once with this frame's delta. Each round shrinks a, so
    // the loop ends: from 0.5 it takes 81 rounds to drop to 0.01 or less.
    for (float a = m_DragPower; Engine::Mathf::Abs(a) > kStillPower;) {
      a = a / kSlowDown;
      x += kPredictionSpeed * Engine::Mathf::Abs(a) * delta * Toward(m_DragPower);
    }
    gravity->ApplyGravity(this, withsound, {x - start, 0, 0});
  }
  gravity->ApplyGravity(this, withsound, Engine::Vector3::zero);
}

bool InertableObject::IsSliding() {
  if (!m_CanSlide || Engine::Mathf::Abs(m_DragPower) <= kStillPower || m_IsDraggable) return false;
  auto* angle = GetComponent<AngleDependingOnGround>();
  return !angle || angle->m_TargetAngle.z == kTurnedOverAngle;
}

void InertableObject::DropSound() {
  if (IsSliding() && m_Source && !m_Source->isPlaying())
    m_Source->Play();
  else
    GravityObject::DropSound();
}

void InertableObject::Update() {
  if (!m_CanSlide || m_ElevatorGround) return;
  if (IsSliding()) {
    // The two are equal only until the first division below, so the start callback runs before the
    // slide has moved the object.
    if (m_DragPower == m_InitialDragPower) RunOnce(m_StartRide);
    if (m_Source) m_Source->volume = Engine::Mathf::Abs(2 * m_DragPower);
    m_DragPower = m_DragPower / kSlowDown;
    Engine::Vector3 position = transform()->position();
    position.x += kSlideSpeed * Engine::Mathf::Abs(m_DragPower) * Engine::Time::deltaTime() * Toward(m_DragPower);
    transform()->set_position(position);
    OrderObject(ZLayer::Idle);
  }
  // Also reached on frames without a slide, so a stop callback set while the power is this small
  // runs at the next Update.
  if (Engine::Mathf::Abs(m_DragPower) <= kStillPower) {
    StopSlideSound();
    RunOnce(m_StopRide);
  }
}

void InertableObject::AddDragPower(float value) {
  if (m_DragPowerList.size() >= kDragSamples) m_DragPowerList.erase(m_DragPowerList.begin());
  m_DragPowerList.push_back(value);
}

float InertableObject::AverageDragPower() const {
  if (m_DragPowerList.empty()) return 0;
  float sum = 0;
  for (float sample : m_DragPowerList) sum += sample;
  return Engine::Mathf::Clamp(sum / static_cast<float>(m_DragPowerList.size()), -1.0f, 1.0f);
}

void InertableObject::StopSlideSound() {
  if (m_Source && m_Source->isPlaying()) m_Source->Stop();
}

void InertableObject::VisitFields(Engine::FieldVisitor& v) {
  GravityObject::VisitFields(v);
  v("m_FreeRide", m_FreeRide);
  v("m_CanSlide", m_CanSlide);
  v("m_Source", m_Source);
}
