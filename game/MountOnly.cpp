/*
 * Gathers overlapped targets from the trigger callbacks while the item is pressed, then picks one
 * on release. m_Targets carries the candidates from the callbacks to SetClosestTarget, which
 * leaves its choice in m_CurrentMount for ActionUp to pass to MountOn. A later ActionDown can undo
 * the mount. The order in both actions matters: the item's own mounting work comes before the base
 * class call.
 */
#include "game/MountOnly.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/data/MathsFields.hpp"
#include "engine/maths/Ray.hpp"
#include "engine/maths/Vector2.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/physics2d/Physics2D.hpp"
#include "game/GravityObject.hpp"

namespace {

// Up to this length the direction to the target is too short to aim a ray, so the target counts as
// seen.
constexpr float kSameSpot = 0.00001f;

bool Contains(const std::vector<Engine::Handle<Engine::GameObject>>& targets, const Engine::GameObject* g) {
  return std::any_of(targets.begin(), targets.end(), [g](const auto& target) { return target.get() == g; });
}

}  // namespace

void MountOnly::OnTriggerEnter2D(Engine::Collider2D* other) {
  if (!other || !CanAddToTarget(other->gameObject())) return;
  m_Targets.emplace_back(other->gameObject());
  RemoveEvent(ActionType::Up, gameObject());
}

void MountOnly::OnTriggerStay2D(Engine::Collider2D* other) {
  m_Timer += Engine::Time::deltaTime();
  if (m_Timer <= kRecheckSeconds) return;
  m_Timer = 0;
  // Repeats the enter check because CanAddToTarget refuses a target met while the item is not
  // pressed; one already overlapped at the press is picked up here.
  OnTriggerEnter2D(other);
}

void MountOnly::OnTriggerExit2D(Engine::Collider2D* other) {
  if (!m_Pressed) return;
  const Engine::GameObject* left = other ? other->gameObject() : nullptr;
  // Handles that have become empty go as well.
  std::erase_if(m_Targets, [left](const auto& target) { return !target || target.get() == left; });
}

void MountOnly::ActionDown(Engine::Vector3 mousePosition) {
  if (m_IsMounted && m_IsUnmountable) {
    EnableGravity(true);
    EnableOrder(true);
    transform()->SetParent(nullptr);
    ResetVisual();
    m_CurrentMount = nullptr;
    m_IsMounted = false;
  }
  InteractableObject::ActionDown(mousePosition);
}

void MountOnly::ActionUp(Engine::Vector3 mousePosition) {
  SetClosestTarget();
  if (m_CurrentMount) MountOn(m_CurrentMount.get());
  InteractableObject::ActionUp(mousePosition);
}

void MountOnly::MountOn(Engine::GameObject* mount) {
  EnableGravity(false);
  EnableOrder(false);
  transform()->SetParent(mount->transform());
  ApplyMountVisual(true);
}

void MountOnly::EnableGravity(bool value) {
  if (auto* gravity = GetComponent<GravityObject>()) gravity->EnableGravity(value);
}

void MountOnly::ApplyMountVisual(bool /*withsound*/) {
  m_IsMounted = true;
  Engine::Transform* own = transform();
  own->set_localEulerAngles(m_Rotation);
  own->set_localScale(m_Scale);
  own->set_localPosition(m_Position);
}

void MountOnly::ResetVisual() {}

void MountOnly::SetClosestTarget() {
  m_CurrentMount = nullptr;
  float best = m_MinDistance;
  Engine::Vector3 from = transform()->position();
  for (const auto& target : m_Targets) {
    if (!target) continue;
    Engine::Vector3 to = target->transform()->position();
    // The distance leaves out z, but the ray below uses the full 3D direction.
    float distance = Engine::Vector2::Distance(Engine::Vector2(from), Engine::Vector2(to));
    // Strictly nearer wins, so a target exactly at m_MinDistance is refused and the earlier of two
    // equally near ones stays.
    if (distance >= best) continue;
    Engine::Vector3 toward = to - from;
    bool seen = toward.magnitude() <= kSameSpot;
    if (!seen) {
      Engine::RaycastHit2D hit = Engine::Physics2D::GetRayIntersection(Engine::Ray(from, toward));
      seen = hit && hit.collider()->gameObject() == target.get();
    }
    // Only a seen target lowers best: with a limit of 1, a blocked target at 0.3 leaves one at 0.6
    // free to win.
    if (seen) {
      m_CurrentMount = target;
      best = distance;
    }
  }
}

bool MountOnly::CanAddToTarget(Engine::GameObject* g) {
  // The Contains test keeps the repeated check from adding a target twice.
  if (!g || !m_Pressed || m_IsMounted || Contains(m_Targets, g)) return false;
  return std::find(m_AvailableTags.begin(), m_AvailableTags.end(), g->tag()) != m_AvailableTags.end();
}

void MountOnly::VisitFields(Engine::FieldVisitor& v) {
  InteractableObject::VisitFields(v);
  v("m_IsUnmountable", m_IsUnmountable);
  v("m_MinDistance", m_MinDistance);
  v("m_AvailableTags", m_AvailableTags);
  v("m_Position", m_Position);
  v("m_Rotation", m_Rotation);
  v("m_Scale", m_Scale);
}
