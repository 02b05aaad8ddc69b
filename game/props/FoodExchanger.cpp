/*
 * Runs an exchange as a chain of callbacks: a trigger overlap registers a release event on the
 * food, OnReleased picks a recipe, Swallow tweens the food inside, Swallowed destroys it and
 * starts the wait, and Output launches the product. m_CanChange is the lock: it drops when a
 * recipe is accepted and rises when the product lands or its template is gone. m_CreateObject
 * carries the chosen output across the delay.
 */
#include "game/props/FoodExchanger.hpp"

#include "External/Services/Utils/Runtime/Log.hpp"
#include "External/Services/Utils/Runtime/Misc.Particles.hpp"
#include "engine/animation/Animation.hpp"
#include "engine/animation/ParticleSystem.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/YieldInstruction.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/maths/Quaternion.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/random/Random.hpp"
#include "engine/scenes/Instantiate.hpp"
#include "game/FloorObject.hpp"
#include "game/GameEffects.hpp"
#include "game/GravityObject.hpp"
#include "game/props/ObjectInstanceCreator.hpp"
#include "packages/propertytween/TweenPosition.hpp"
#include "packages/propertytween/TweenScale.hpp"

namespace {

// These three add up to 0.1 + 0.9 + 1.4 = 2.4 s, the same as kOutputDelay. Swallowed starts both
// routines together, so the main particles stop as the product appears; change the timings
// together.
constexpr float kTopFlowSeconds = 0.1f;
constexpr float kParticlesPause = 0.9f;
constexpr float kParticlesSeconds = 1.4f;
constexpr float kSmallScale = 0.1f;

bool IsExchangable(const Engine::GameObject& g) {
  return g.CompareTag("FoodExchangable") || g.CompareTag("FoodExchangableNoEat");
}

Engine::ParticleSystem* ChildEmitter(Engine::Transform* parent, std::string_view name) {
  Engine::Transform* child = parent->Find(name);
  return child ? child->GetComponent<Engine::ParticleSystem>() : nullptr;
}

void Emit(const Engine::Handle<Engine::ParticleSystem>& particle, bool on) {
  if (Engine::ParticleSystem* emitter = particle.get()) Misc::EnableEmission(*emitter, on);
}

}  // namespace

void FoodExchanger::Start() {
  OrderedObject::Start();
  Engine::Transform* own = transform();
  m_ParticleTop = ChildEmitter(own, "Particle_flow");
  m_Particles = ChildEmitter(own, "Particle");
  m_DestroyPosition = own->Find("DestroyPosition");
  m_CreatePosition = own->Find("CreatePosition");
}

// A tap is only for show: it neither reads nor sets m_CanChange, so it also works during an
// exchange.
void FoodExchanger::ActionClick(Engine::Vector3 mousePosition) {
  InteractableObject::ActionClick(mousePosition);
  PlayAnimation();
  StartRoutine(ParticlesRoutine());
  PlayGameSound(m_Sound);
}

void FoodExchanger::OnTriggerEnter2D(Engine::Collider2D* other) {
  if (!m_CanChange || !other || !IsExchangable(*other->gameObject())) return;
  auto* food = other->GetComponent<InteractableObject>();
  if (!food) return;
  m_CurrentTargetObject = other->gameObject();
  Engine::Handle<FoodExchanger> self(this);
  // Both the machine and the food are held by handle, as either may be destroyed before the
  // release comes.
  Engine::Handle<Engine::GameObject> released(other->gameObject());
  food->AddEvent(
      ActionType::Up, gameObject(),
      [self, released] {
        if (FoodExchanger* machine = self.get()) machine->OnReleased(released.get());
      },
      kEventDistance);
}

void FoodExchanger::OnTriggerExit2D(Engine::Collider2D* other) {
  if (!m_CanChange || !other || !IsExchangable(*other->gameObject())) return;
  if (auto* food = other->GetComponent<InteractableObject>()) food->RemoveEvent(ActionType::Up, gameObject());
  // Cleared only if the leaving food is the recorded one, so another food that entered later stays
  // recorded.
  if (m_CurrentTargetObject.get() == other->gameObject()) m_CurrentTargetObject = nullptr;
}

void FoodExchanger::OnReleased(Engine::GameObject* food) {
  PlayGameSound(m_Sound);
  // Readiness is checked again because a food registered while the machine was ready may be
  // released after another exchange has begun. The sound has played by then in either case.
  if (!food || !m_CanChange) return;
  for (ChangableObject& recipe : m_Changables) {
    if (!recipe.IsInputEqual(food)) continue;
    Engine::GameObject* output = recipe.GetOutput();
    if (!output) {
      Log::Error("FoodExchanger: the recipe " + recipe.Name + " of " + name() + " has no outputs");
      // Returns before the lock is taken, so the machine stays ready; later recipes are not tried.
      return;
    }
    // Locked before the food starts moving, so a second release cannot replace m_CreateObject
    // during the exchange.
    m_CanChange = false;
    m_CreateObject = output;
    Swallow(food);
    return;
  }
}

void FoodExchanger::Swallow(Engine::GameObject* food) {
  // Gravity goes off first, so that falling does not work against the position tween.
  if (auto* gravity = food->GetComponent<GravityObject>()) gravity->EnableGravity(false);
  if (auto* creator = food->GetComponent<ObjectInstanceCreator>()) Engine::Object::Destroy(creator);
  Engine::Transform* into = m_DestroyPosition.get() ? m_DestroyPosition.get() : transform();
  Engine::Vector3 at = food->transform()->position();
  TweenPosition* move = TweenPosition::Begin(food, kSwallowSeconds, into->position(), true);
  // The start takes the target's depth, so the food changes z at once and then travels only in x
  // and y: from (2, 3, -1) toward a target at z 5 it starts at (2, 3, 5).
  move->from = {at.x, at.y, into->position().z};
  move->method = PropertyTween::Method::EaseInOut;
  move->ignoreTimeScale = false;
  TweenScale* shrink = TweenScale::Begin(food, kShrinkSeconds, Engine::Vector3::one * kSmallScale);
  // The 0.1 s delay plus 0.2 s of shrinking ends with the 0.3 s move, so listening to the move
  // alone is enough.
  shrink->delay = kShrinkDelay;
  shrink->method = PropertyTween::Method::EaseIn;
  shrink->ignoreTimeScale = false;
  Engine::Handle<FoodExchanger> self(this);
  Engine::Handle<Engine::GameObject> swallowed(food);
  move->onFinished.AddListener([self, swallowed] {
    if (FoodExchanger* machine = self.get()) machine->Swallowed(swallowed.get());
  });
}

void FoodExchanger::Swallowed(Engine::GameObject* food) {
  // The food may already be gone; the exchange goes on regardless, or the machine would stay
  // locked.
  if (food) Engine::Object::Destroy(food);
  PlayAnimation();
  StartRoutine(ParticlesRoutine());
  StartRoutine(OutputAfterDelay());
}

Engine::Routine FoodExchanger::OutputAfterDelay() {
  co_yield Engine::WaitForSeconds(kOutputDelay);
  Output();
}

void FoodExchanger::Output() {
  Engine::GameObject* original = m_CreateObject.get();
  m_CreateObject = nullptr;
  if (!original) {
    // With the template gone there is no landing to release the lock, so it is released here.
    m_CanChange = true;
    return;
  }
  const float r = Engine::Random::Range(-kOutputScatter, kOutputScatter);
  Engine::Transform* from = m_CreatePosition.get() ? m_CreatePosition.get() : transform();
  Engine::Vector3 start = from->position();
  Engine::GameObject* floor = FloorObjectOf(m_CameraControll(), m_Floor(), start);
  Engine::GameObject* copy = Engine::Instantiate(original, start, Engine::Quaternion::identity,
                                                 floor ? floor->transform() : nullptr);
  copy->set_name(original->name());
  // A template kept inactive still gives a visible product.
  copy->SetActive(true);
  Engine::Vector3 at = copy->transform()->position();
  TweenScale* grow = TweenScale::Begin(copy, kOutputSeconds, Engine::Vector3::one);
  grow->from = Engine::Vector3::one * kSmallScale;
  grow->method = PropertyTween::Method::EaseOut;
  grow->ignoreTimeScale = false;
  TweenPosition* move =
      TweenPosition::Begin(copy, kOutputSeconds, {original->transform()->position().x + r, at.y, at.z}, true);
  move->from = {start.x + r, at.y, at.z};
  move->method = PropertyTween::Method::EaseInOut;
  move->ignoreTimeScale = false;
  Engine::Handle<FoodExchanger> self(this);
  move->onFinished.AddListener([self] {
    // The lock opens only when the slide ends, 0.3 s after the product appears.
    if (FoodExchanger* machine = self.get()) machine->m_CanChange = true;
  });
}

void FoodExchanger::PlayAnimation() {
  if (auto* animation = GetComponent<Engine::Animation>()) animation->Play();
}

Engine::Routine FoodExchanger::ParticlesRoutine() {
  Emit(m_ParticleTop, true);
  co_yield Engine::WaitForSeconds(kTopFlowSeconds);
  Emit(m_ParticleTop, false);
  co_yield Engine::WaitForSeconds(kParticlesPause);
  Emit(m_Particles, true);
  co_yield Engine::WaitForSeconds(kParticlesSeconds);
  Emit(m_Particles, false);
}

void FoodExchanger::VisitFields(Engine::FieldVisitor& v) {
  InteractableObject::VisitFields(v);
  v("m_Sound", m_Sound);
  v("m_ParticleTop", m_ParticleTop);
  v("m_Particles", m_Particles);
  v("m_Changables", m_Changables);
  v("m_CreateObject", m_CreateObject);
  v("m_CurrentTargetObject", m_CurrentTargetObject);
  v("m_DestroyPosition", m_DestroyPosition);
  v("m_CreatePosition", m_CreatePosition);
  v("m_CanChange", m_CanChange);
}
