/*
 * Runs a three-slot queue of cans on timed steps. A press clears m_CanCreate and starts Dispense,
 * which waits out the shake and calls CreateDrink; that shifts the list, starts the tweens and
 * hands the taken can to AnimateFalling, whose tween ends in Landed. The row and the falling can
 * move independently: the machine is ready about 1.1 s after the press, while the can lands at
 * about 1.13 s. The callbacks therefore carry handles to their own can and machine and check them
 * before use.
 */
#include "game/props/DrinkBoxGroup.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/YieldInstruction.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/maths/Quaternion.hpp"
#include "engine/maths/Vector2.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics2d/Physics2D.hpp"
#include "engine/physics2d/PolygonCollider2D.hpp"
#include "engine/random/Random.hpp"
#include "engine/scenes/Instantiate.hpp"
#include "game/CameraControll.hpp"
#include "game/GameEffects.hpp"
#include "game/GravityObject.hpp"
#include "game/ObjectBottom.hpp"
#include "packages/propertytween/TweenPosition.hpp"
#include "packages/propertytween/TweenRotation.hpp"

namespace {

constexpr std::string_view kShakeState = "DrinksMashine";
constexpr float kDropRayLength = 100;
constexpr float kLyingDegrees = -90;
constexpr float kCanEventDistance = 5;

Engine::GameObject* Sibling(Engine::Transform* own, std::string_view name) {
  Engine::Transform* parent = own->parent();
  Engine::Transform* found = parent ? parent->Find(name) : nullptr;
  return found ? found->gameObject() : nullptr;
}

// Moves g in world space over the seconds, on game time.
TweenPosition* MoveWorld(Engine::GameObject* g, float seconds, Engine::Vector3 from, Engine::Vector3 to,
                         PropertyTween::Method method) {
  TweenPosition* move = TweenPosition::Begin(g, seconds, to, true);
  move->from = from;
  move->method = method;
  move->ignoreTimeScale = false;
  return move;
}

void TurnTo(Engine::GameObject* g, float seconds, float degrees) {
  TweenRotation* turn = TweenRotation::Begin(g, seconds, Engine::Quaternion::Euler(0, 0, degrees));
  if (turn) turn->ignoreTimeScale = false;
}

}  // namespace

void DrinkBoxGroup::Start() {
  Engine::Transform* own = transform();
  if (Engine::Transform* reference = own->Find("DrinkReference")) m_DrinkReference = reference->gameObject();
  if (Engine::GameObject* target = Sibling(own, "DropTarget")) m_DropTarget = target->transform();
  m_Particle1 = Sibling(own, "Particle1");
  m_Particle2 = Sibling(own, "Particle2");
  Engine::Vector3* row[] = {&v1, &v2, &v3};
  // The slots are read once, before any can moves, and serve every later shift. A missing can
  // leaves its slot at the initial vector, and entries past the third are ignored.
  for (size_t i = 0; i < m_Drinks.size() && i < 3; ++i)
    if (Engine::GameObject* can = m_Drinks[i].get()) *row[i] = can->transform()->position();
  OrderedObject::Start();
}

void DrinkBoxGroup::ActionDown(Engine::Vector3 mousePosition) {
  if (!m_CanInteract) return;
  InteractableObject::ActionDown(mousePosition);
  if (!m_CanCreate) return;
  // Cleared before the routine starts, so presses during the shake and the shift still reach the
  // base but dispense nothing.
  m_CanCreate = false;
  StartRoutine(Dispense());
  PlayGameSound(m_Sound);
}

Engine::Routine DrinkBoxGroup::Dispense() {
  Engine::Transform* machine = transform()->parent();
  if (auto* animator = machine ? machine->GetComponent<Engine::Animator>() : nullptr) animator->Play(kShakeState);
  co_yield Engine::WaitForSeconds(kShakeSeconds);
  CreateDrink();
}

void DrinkBoxGroup::CreateDrink() {
  Engine::GameObject* reference = m_DrinkReference.get();
  if (m_Drinks.size() < 3 || !reference) {
    // No tween will run to restore the flag on this path, so it is restored here; otherwise the
    // machine would stay locked.
    m_CanCreate = true;
    return;
  }
  Engine::GameObject* taken = m_Drinks[0].get();
  Engine::GameObject* front = m_Drinks[1].get();
  Engine::GameObject* middle = m_Drinks[2].get();
  // The new can is created in its final slot, so it needs no tween. A copy of the inactive
  // template has to be activated.
  Engine::GameObject* back = Engine::Instantiate(reference, v3, Engine::Quaternion::identity, transform());
  back->SetActive(true);
  // The list is shifted at once, while the cans are still travelling; m_CanCreate keeps another
  // press from shifting it before the front can arrives.
  m_Drinks[0] = front;
  m_Drinks[1] = middle;
  m_Drinks[2] = back;

  Engine::Handle<DrinkBoxGroup> self(this);
  if (front) {
    MoveWorld(front, kShiftSeconds, v2, v1, PropertyTween::Method::Linear)->onFinished.AddListener([self] {
      if (DrinkBoxGroup* group = self.get()) group->m_CanCreate = true;
    });
  } else {
    // With no can to move to the front there is no arrival to wait for, so the machine is ready
    // immediately.
    m_CanCreate = true;
  }
  if (middle) MoveWorld(middle, kShiftSeconds, v3, v2, PropertyTween::Method::Linear);

  auto* gravity = taken ? taken->GetComponent<GravityObject>() : nullptr;
  // The row has already moved up by now, so an empty front slot, or a can without GravityObject,
  // costs only the drop.
  if (!gravity) return;
  AnimateFalling(gravity);
  // These follow AnimateFalling, which casts its ray from the can's own bottom, so colliders
  // switched on here cannot be what that ray hit.
  if (auto* polygon = taken->GetComponent<Engine::PolygonCollider2D>()) polygon->set_enabled(true);
  for (auto* box : taken->GetComponents<Engine::BoxCollider2D>()) box->set_enabled(true);
}

void DrinkBoxGroup::AnimateFalling(GravityObject* g) {
  if (!g) return;
  ObjectBottom* bottom = g->m_Bottom();
  Engine::Vector3 offset = bottom ? bottom->m_Center : Engine::Vector3::zero;
  Engine::Transform* can = g->transform();
  Engine::Vector2 from(can->position() + offset);
  Engine::RaycastHit2D ground = Engine::Physics2D::Raycast(from, Engine::Vector2::down, kDropRayLength, g->m_Mask);
  // The fall takes kFallSeconds from any height, but the turn scales with the height: 2 units give
  // 2 * 0.125 = 0.25 s. If the ray finds no ground within kDropRayLength, the height is 0 and so
  // is the turn time.
  float height = ground ? Engine::Vector2::Distance(from, ground.point()) : 0.0f;
  float turnSeconds = height * kTurnSecondsPerUnit;

  // Subtracting the offset puts the can's bottom, not its origin, on the landing point: for a
  // landing y of 1 and a bottom at -0.5, the origin goes to 1.5. Without a drop target, the can's
  // own position is the base.
  Engine::Vector3 target = (m_DropTarget ? m_DropTarget->position() : can->position()) + GetRandomOffset() - offset;
  Engine::Handle<DrinkBoxGroup> self(this);
  Engine::Handle<GravityObject> landing(g);
  MoveWorld(g->gameObject(), kFallSeconds, can->position(), target, PropertyTween::Method::EaseIn)
      ->onFinished.AddListener([self, landing, turnSeconds] {
        if (DrinkBoxGroup* group = self.get()) group->Landed(landing, turnSeconds);
      });
  TurnTo(g->gameObject(), turnSeconds, kLyingDegrees);
}

void DrinkBoxGroup::Landed(Engine::Handle<GravityObject> can, float turnSeconds) {
  GravityObject* g = can.get();
  if (!g) return;
  g->DropSound();
  StartRoutine(ShowParticles());
  g->OrderObject(ZLayer::Idle);
  // The event is keyed by the machine's object, the same key RemoveEvent takes below, so it serves
  // one touch. That touch parents the can to the current floor, if there is one, and turns it
  // upright in the same time the fall took to lay it down.
  g->AddEvent(
      ActionType::Down, gameObject(),
      [can, turnSeconds, machine = Engine::Handle<Engine::GameObject>(gameObject())] {
        GravityObject* taken = can.get();
        if (!taken) return;
        CameraControll* camera = taken->m_CameraControll();
        if (Engine::GameObject* floor = camera ? camera->GetCurrentFloorObject() : nullptr)
          taken->transform()->SetParent(floor->transform());
        TurnTo(taken->gameObject(), turnSeconds, 0);
        // Kept as the last step, so nothing captured by the handler is read after its removal.
        taken->RemoveEvent(ActionType::Down, machine.get());
      },
      kCanEventDistance);
}

Engine::Routine DrinkBoxGroup::ShowParticles() {
  for (auto* particle : {m_Particle1.get(), m_Particle2.get()})
    if (particle) particle->SetActive(true);
  co_yield Engine::WaitForSeconds(kParticleSeconds);
  // The handles are read again after the wait, as either object may have been destroyed meanwhile.
  for (auto* particle : {m_Particle1.get(), m_Particle2.get()})
    if (particle) particle->SetActive(false);
}

Engine::Vector3 DrinkBoxGroup::GetRandomOffset() const {
  return {Engine::Random::Range(-m_RandomWidth, m_RandomHeight), Engine::Random::Range(0.0f, m_RandomHeight), 0};
}

void DrinkBoxGroup::VisitFields(Engine::FieldVisitor& v) {
  InteractableObject::VisitFields(v);
  v("m_Sound", m_Sound);
  v("m_Drinks", m_Drinks);
  v("m_DrinkReference", m_DrinkReference);
  v("m_CanCreate", m_CanCreate);
  v("m_DropTarget", m_DropTarget);
  v("m_RandomHeight", m_RandomHeight);
  v("m_RandomWidth", m_RandomWidth);
  v("m_Particle1", m_Particle1);
  v("m_Particle2", m_Particle2);
  v("v1", v1);
  v("v2", v2);
  v("v3", v3);
}
