/*
 * Serves coffee on a click: after a wait, CreateCup has ServeCup clone a cup from the template
 * found at start, and the end of the cup's slide starts EnableParticles, which pours. A glass
 * already under the spout gets the same kind of pour. The pour colours the stream and the liquid,
 * raises the level frame by frame and then lets the cup be dragged. Handles carry the cup between
 * these steps, since it may vanish at any of them.
 */
#include "game/props/CoffeBoxButton.hpp"

#include "engine/animation/Animation.hpp"
#include "engine/animation/ParticleSystem.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/YieldInstruction.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/maths/Quaternion.hpp"
#include "engine/scenes/Instantiate.hpp"
#include "game/CameraControll.hpp"
#include "game/GameEffects.hpp"
#include "game/GravityObject.hpp"
#include "game/TweenLocalPosition.hpp"
#include "game/props/FillableWaterGlass.hpp"
#include "game/props/SpoutRay.hpp"

namespace {

constexpr float kCupEventDistance = 5;

Engine::Transform* Sibling(Engine::Transform* own, std::string_view name) {
  Engine::Transform* parent = own->parent();
  return parent ? parent->Find(name) : nullptr;
}

}  // namespace

void CoffeBoxButton::Start() {
  Engine::Transform* own = transform();
  if (Engine::Transform* spout = Sibling(own, "Particle")) m_Particle = spout->GetComponent<Engine::ParticleSystem>();
  // Has to follow the lookup above, because SpoutOn works through m_Particle; the spout stays off
  // until a pour.
  SpoutOn(false);
  if (Engine::Transform* cup = Sibling(own, "CoffeCupReference")) m_CoffeCupReference = cup->gameObject();
  m_OffPosition = own->localPosition();
  OrderedObject::Start();
}

void CoffeBoxButton::ActionDown(Engine::Vector3 mousePosition) {
  InteractableObject::ActionDown(mousePosition);
  transform()->set_localPosition(m_OnPosition);
}

void CoffeBoxButton::ActionUp(Engine::Vector3 mousePosition) {
  InteractableObject::ActionUp(mousePosition);
  transform()->set_localPosition(m_OffPosition);
}

void CoffeBoxButton::ActionClick(Engine::Vector3 mousePosition) {
  Engine::Transform* machine = transform()->parent();
  if (auto* animation = machine ? machine->GetComponent<Engine::Animation>() : nullptr) animation->Play();
  PlayGameSound(SoundType::CoffeMashine2);
  // Each click starts a routine of its own, so quick clicks can overlap.
  StartRoutine(CreateCup());
  InteractableObject::ActionClick(mousePosition);
}

Engine::Routine CoffeBoxButton::CreateCup() {
  co_yield Engine::WaitForSeconds(kServeSeconds);
  Engine::ParticleSystem* spout = m_Particle.get();
  // Without a spout there is no place to probe, so no glass is found.
  Engine::GameObject* under = spout ? ObjectUnderSpout(spout->transform()->position(), m_MaskWater) : nullptr;
  if (under && under->GetComponent<FillableWaterGlass>()) {
    StartRoutine(EnableParticles(under));
    co_yield nullptr;
  }
  ServeCup();
}

void CoffeBoxButton::ServeCup() {
  Engine::GameObject* reference = m_CoffeCupReference.get();
  if (!reference) return;
  Engine::GameObject* cup =
      Engine::Instantiate(reference, reference->transform()->position(), Engine::Quaternion::identity);
  Engine::Handle<Engine::GameObject> served(cup);
  // The event is added under the button's game object, so the callback needs the same object to
  // remove it.
  Engine::Handle<Engine::GameObject> button(gameObject());
  if (auto* touch = cup->GetComponent<InteractableObject>())
    touch->AddEvent(
        ActionType::Down, gameObject(),
        [served, button] {
          Engine::GameObject* taken = served.get();
          auto* ordered = taken ? taken->GetComponent<InteractableObject>() : nullptr;
          if (!ordered) return;
          CameraControll* camera = ordered->m_CameraControll();
          // On the first pick-up the cup leaves the machine for the current floor. With no floor
          // found it keeps its parent, but the event is removed all the same.
          if (Engine::GameObject* floor = camera ? camera->GetCurrentFloorObject() : nullptr)
            taken->transform()->SetParent(floor->transform());
          ordered->RemoveEvent(ActionType::Down, button.get());
        },
        kCupEventDistance);
  // The cup becomes a child of the machine, so its local position is measured from there.
  cup->transform()->SetParent(transform()->parent());
  Engine::Handle<CoffeBoxButton> self(this);
  // The pour waits for the slide to finish. A cup without this tween gets no pour from here, and
  // so is not made draggable by one.
  if (auto* slide = cup->GetComponent<TweenLocalPosition>())
    slide->onFinished.AddListener([self, served] {
      if (CoffeBoxButton* coffee = self.get()) coffee->StartRoutine(coffee->EnableParticles(served));
    });
  // Activation comes last, so that whatever starts with it finds the parent, the pick-up event and
  // the listener in place.
  cup->SetActive(true);
}

Engine::Routine CoffeBoxButton::EnableParticles(Engine::Handle<Engine::GameObject> g) {
  co_yield Engine::WaitForSeconds(kPourDelaySeconds);
  SpoutOn(true);
  auto* glass = g ? g->GetComponent<FillableWaterGlass>() : nullptr;
  // No wait lies between switching the spout on and this line, so the stream has its colour from
  // the start.
  if (Engine::ParticleSystem* spout = m_Particle.get()) spout->main.startColor = Engine::MinMaxGradient(m_Color);
  if (glass) glass->SetColor(m_Color);
  // One step is added per frame, so the pour takes longer at a lower frame rate. The bound is
  // inclusive: a step of 0.25 would give five calls, at 0, 0.25, 0.5, 0.75 and 1.
  for (float counter = 0; counter <= 1; counter += kFillStep) {
    // Looked up again each frame because the cup can be destroyed during the pour; the break still
    // leads to the lines that shut the spout.
    auto* filling = g ? g->GetComponent<FillableWaterGlass>() : nullptr;
    if (!filling) break;
    filling->SetWaterLevel(kFillStep);
    co_yield nullptr;
  }
  // Comes after the loop, so a cup that was locked until now cannot be dragged away in mid-pour.
  if (auto* gravity = g ? g->GetComponent<GravityObject>() : nullptr) gravity->m_CanDrag = true;
  SpoutOn(false);
  PlayGameSound(SoundType::CoffeMashine3);
}

// Does nothing without a particle system, so a machine that lacks one still serves and fills.
void CoffeBoxButton::SpoutOn(bool on) {
  if (Engine::ParticleSystem* spout = m_Particle.get()) spout->emission.enabled = on;
}

void CoffeBoxButton::VisitFields(Engine::FieldVisitor& v) {
  InteractableObject::VisitFields(v);
  v("m_Color", m_Color);
  v("m_OnPosition", m_OnPosition);
  v("m_OffPosition", m_OffPosition);
  v("m_CoffeCupReference", m_CoffeCupReference);
  v("m_Particle", m_Particle);
  v("m_MaskWater", m_MaskWater);
}
