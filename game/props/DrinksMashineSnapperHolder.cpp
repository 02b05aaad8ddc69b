/*
 * Takes a snapped cup through a chain of steps: MoveToHolder slides it into place, and the end of
 * that tween starts EnableParticles, which waits, opens the spout, raises the water level frame by
 * frame and closes the spout. The cup is passed along as a handle and resolved again after each
 * wait, since it may be destroyed at any point.
 */
#include "game/props/DrinksMashineSnapperHolder.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/ParticleSystem.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/YieldInstruction.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "game/FillWaterToGlass.hpp"
#include "game/FloorObject.hpp"
#include "game/GameEffects.hpp"
#include "game/ObjectBottom.hpp"
#include "packages/propertytween/TweenPosition.hpp"

namespace {

constexpr float kDepthInFront = 0.1f;
constexpr float kCupEventDistance = 5;
constexpr std::string_view kMachineState = "CoffeMashine";

}  // namespace

void DrinksMashineSnapperHolder::Start() {
  SpoutOn(false);
  SnapperHolder::Start();
}

void DrinksMashineSnapperHolder::MoveToHolder(Engine::GameObject* g, Engine::Vector3 offset, bool /*withSound*/) {
  if (!g) return;
  auto* bottom = g->GetComponent<ObjectBottom>();
  Engine::Vector3 center = bottom ? bottom->m_Center : Engine::Vector3::zero;
  Engine::Vector3 slot = transform()->position();
  // The bottom's centre is subtracted so that the bottom, not the origin, meets the slot: with
  // slot y 2, offset 0 and centre y -0.5, the target y is 2.5. A slot z of 1 gives 0.9 when the
  // offset and centre are 0 there.
  Engine::Vector3 target(slot.x + offset.x - center.x, slot.y + offset.y - center.y,
                         slot.z + offset.z - center.z - kDepthInFront);
  g->transform()->SetParent(transform());
  TweenPosition* move = TweenPosition::Begin(g, kMoveSeconds, target, true);
  move->method = PropertyTween::Method::EaseInOut;
  move->ignoreTimeScale = false;
  Engine::Handle<Engine::GameObject> cup(g);
  Engine::Handle<DrinksMashineSnapperHolder> self(this);
  move->onFinished.AddListener([self, cup] {
    if (DrinksMashineSnapperHolder* holder = self.get()) holder->StartRoutine(holder->EnableParticles(cup));
  });
}

Engine::Routine DrinksMashineSnapperHolder::EnableParticles(Engine::Handle<Engine::GameObject> cup) {
  Engine::Transform* machine = transform()->parent();
  if (m_Animate) {
    PlayGameSound(m_AnimationSound);
    if (auto* animator = machine ? machine->GetComponent<Engine::Animator>() : nullptr) animator->Play(kMachineState);
  }
  // The wait depends on the parent's name, not on m_Animate, so renaming the parent changes the
  // timing. A holder without a parent uses the shorter wait.
  bool coffee = machine && machine->name() == kCoffeeMachineName;
  co_yield Engine::WaitForSeconds(coffee ? kCoffeeWaitSeconds : kWaitSeconds);

  auto* glass = cup ? cup->GetComponent<FillWaterToGlass>() : nullptr;
  if (glass) {
    Engine::Handle<DrinksMashineSnapperHolder> self(this);
    // MoveToHolder made the cup a child of the slot; this moves it to the floor found at the
    // slot's position when it is pressed. If no floor is found, it keeps its parent.
    glass->AddEvent(
        ActionType::Down, gameObject(),
        [self, cup] {
          DrinksMashineSnapperHolder* holder = self.get();
          Engine::GameObject* taken = cup.get();
          if (!holder || !taken) return;
          if (Engine::GameObject* floor =
                  FloorObjectOf(holder->m_CameraControll(), holder->m_Floor(), holder->transform()->position()))
            taken->transform()->SetParent(floor->transform());
        },
        kCupEventDistance);
  }
  SpoutOn(true);
  // With m_Animate on, the animation sound has already been played, so this handle stays empty and
  // the destroy below is skipped.
  Engine::Handle<Engine::GameObject> sound = m_Animate ? nullptr : CreateGameAudioShot(m_FillSound);
  if (glass && m_Particle) glass->SetColor(m_Particle->main.startColor.color());

  // SetWaterLevel receives the step, not the running sum. Adding 0.01f a hundred times gives
  // slightly less than 1, which is why a 101st pass runs.
  for (float sum = 0; sum <= 1; sum += kFillStep) {
    auto* filling = cup ? cup->GetComponent<FillWaterToGlass>() : nullptr;
    // Leaving the loop still reaches the closing steps below. For a cup without a glass this
    // happens on the first pass, so the spout opens and closes within one frame and the final
    // sound still plays.
    if (!filling) break;
    filling->SetWaterLevel(kFillStep);
    co_yield nullptr;
  }

  if (Engine::GameObject* shot = sound.get()) Engine::Object::Destroy(shot);
  SpoutOn(false);
  PlayGameSound(SoundType::CoffeMashine3);
}

void DrinksMashineSnapperHolder::SpoutOn(bool on) {
  if (Engine::ParticleSystem* particle = m_Particle.get()) particle->emission.enabled = on;
}

void DrinksMashineSnapperHolder::VisitFields(Engine::FieldVisitor& v) {
  SnapperHolder::VisitFields(v);
  v("m_Animate", m_Animate);
  v("m_AnimationSound", m_AnimationSound);
  v("m_FillSound", m_FillSound);
  v("m_Particle", m_Particle);
}
