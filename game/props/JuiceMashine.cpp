/*
 * Turns a released fruit into juice through a chain of timed steps, each started by the end of the
 * one before. Entering the trigger stores the colour and registers a release action; the release
 * starts two tweens of 0.4 s, and the end of the second starts the MakeJuice routine on the
 * machine. The steps share m_Color and the spout's particle system, whose start colour carries the
 * juice colour on to the vessel. Callbacks hold handles, since the machine or the fruit may be
 * destroyed while a tween runs.
 */
#include "game/props/JuiceMashine.hpp"

#include <functional>
#include <utility>

#include "engine/animation/Animator.hpp"
#include "engine/animation/ParticleSystem.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/MessageTable.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/YieldInstruction.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "game/FillWaterToGlass.hpp"
#include "game/GameEffects.hpp"
#include "game/GravityObject.hpp"
#include "game/ObjectColor.hpp"
#include "game/props/SpoutRay.hpp"
#include "packages/propertytween/TweenPosition.hpp"
#include "packages/propertytween/TweenScale.hpp"

namespace {

// Reach given to AddEvent for the release action.
constexpr float kFruitEventDistance = 1;
constexpr float kPreScale = 0.6f;
constexpr float kInScale = 0.1f;

// A fruit or food with a colour that the machine takes in; null for anything else.
GravityObject* TakeableFruit(Engine::Collider2D* other) {
  // Both trigger methods use this test, so the exit removes actions from the same kinds of object
  // that the entry gave them to.
  Engine::GameObject* g = other ? other->gameObject() : nullptr;
  if (!g || !(g->CompareTag("Fruit") || g->CompareTag("Food") || g->CompareTag("FoodExchangable"))) return nullptr;
  if (!g->GetComponent<ObjectColor>()) return nullptr;
  return g->GetComponent<GravityObject>();
}

// Scales and moves obj toward the place over the intake's time (game time, ease in-out); `then` runs
// when the move ends.
void DrawIn(Engine::GameObject* obj, Engine::Vector3 place, float scale, std::function<void()> then) {
  TweenScale* shrink = TweenScale::Begin(obj, JuiceMashine::kIntakeSeconds, Engine::Vector3::one * scale);
  shrink->ignoreTimeScale = false;
  TweenPosition* move = TweenPosition::Begin(obj, JuiceMashine::kIntakeSeconds, place, true);
  move->method = PropertyTween::Method::EaseInOut;
  move->ignoreTimeScale = false;
  // Both tweens last equally long, so the fruit has also reached its scale about when this runs.
  move->onFinished.AddListener(std::move(then));
}

}  // namespace

void JuiceMashine::RegisterMessages(Engine::MessageTable& table) {
  // The name must equal the one ActionClick passes to Invoke, which finds the method by this text.
  table.Add("StopAnimator", &JuiceMashine::StopAnimator);
}

void JuiceMashine::Start() {
  Engine::Transform* own = transform();
  m_PreInMashinePosition = own->Find("MovePosition");
  m_InMashinePosition = own->Find("MovePosition2");
  if (Engine::Transform* pivot = own->Find("Pivot")) m_Animator = pivot->GetComponent<Engine::Animator>();
  if (Engine::Transform* spout = own->Find("Particle")) m_Particle = spout->GetComponent<Engine::ParticleSystem>();
  // Comes after the lookups, because both switches do nothing while their handle is null.
  EnableAnimator(false);
  SpoutOn(false);
  OrderedObject::Start();
}

void JuiceMashine::ActionClick(Engine::Vector3 mousePosition) {
  PlayGameSound(m_SoundWork);
  EnableAnimator(true);
  Invoke("StopAnimator", kRunSeconds);
  InteractableObject::ActionClick(mousePosition);
}

void JuiceMashine::OnTriggerEnter2D(Engine::Collider2D* other) {
  GravityObject* fruit = TakeableFruit(other);
  if (!fruit) return;
  // Taken on entry, even if the fruit is then dragged out again. MakeJuice reads it only after the
  // intake, so a blue fruit entering within the 0.8 s after a red one's release turns the red
  // one's juice blue.
  m_Color = fruit->GetComponent<ObjectColor>()->m_Color;
  Engine::Handle<JuiceMashine> self(this);
  Engine::Handle<GravityObject> taken(fruit);
  fruit->AddEvent(
      ActionType::Up, gameObject(),
      [self, taken] {
        JuiceMashine* machine = self.get();
        GravityObject* g = taken.get();
        if (!machine || !g) return;
        // Without this, falling would work against the tween that draws the fruit in.
        g->EnableGravity(false);
        machine->PreMoveToMashine(g->gameObject());
      },
      kFruitEventDistance);
}

void JuiceMashine::OnTriggerExit2D(Engine::Collider2D* other) {
  // A fruit dragged out again must not be drawn in when it is released elsewhere.
  if (GravityObject* fruit = TakeableFruit(other)) fruit->RemoveEvent(ActionType::Up, gameObject());
}

void JuiceMashine::PreMoveToMashine(Engine::GameObject* obj) {
  // Both places are checked before the first tween, so a fruit is not left shrunk halfway for want
  // of the second place.
  if (!obj || !m_PreInMashinePosition || !m_InMashinePosition) return;
  Engine::Handle<JuiceMashine> self(this);
  Engine::Handle<Engine::GameObject> fruit(obj);
  DrawIn(obj, m_PreInMashinePosition->position(), kPreScale, [self, fruit] {
    if (self && fruit) self->MoveToMashine(fruit.get());
  });
}

void JuiceMashine::MoveToMashine(Engine::GameObject* obj) {
  if (!obj || !m_InMashinePosition) return;
  Engine::Vector3 inside = m_InMashinePosition->position();
  Engine::Transform* fruit = obj->transform();
  Engine::Vector3 at = fruit->position();
  // Depth jumps at once and only x and y are tweened: from (1, 2, 0) to an inside of (3, 4, 5),
  // the tween starts at (1, 2, 5).
  fruit->set_position({at.x, at.y, inside.z});
  Engine::Handle<JuiceMashine> self(this);
  Engine::Handle<Engine::GameObject> taken(obj);
  DrawIn(obj, inside, kInScale, [self, taken] {
    JuiceMashine* machine = self.get();
    if (!machine) return;
    // The routine belongs to the machine, so it goes on after the fruit is destroyed on the next
    // line.
    machine->StartRoutine(machine->MakeJuice());
    if (Engine::GameObject* eaten = taken.get()) Engine::Object::Destroy(eaten);
  });
}

Engine::Routine JuiceMashine::MakeJuice() {
  EnableAnimator(true);
  // Fixes the colour before the wait; EnableParticles reads it back from the spout, so a fruit
  // that merely enters during that second does not change this pour.
  if (Engine::ParticleSystem* spout = m_Particle.get()) spout->main.startColor = Engine::MinMaxGradient(m_Color);
  PlayGameSound(m_SoundWork);
  co_yield Engine::WaitForSeconds(kRunSeconds);

  EnableAnimator(false);
  SpoutOn(true);
  Engine::Handle<Engine::GameObject> sound = CreateGameAudioShot(m_SoundRun);
  Engine::ParticleSystem* spout = m_Particle.get();
  // Looked up only now, after the work second, so a vessel pushed under the spout during that time
  // still gets the juice.
  Engine::GameObject* under = spout ? ObjectUnderSpout(spout->transform()->position(), m_MaskWater) : nullptr;
  if (auto* vessel = under ? under->GetComponent<FillWaterToGlass>() : nullptr) {
    Engine::Routine pour = EnableParticles(vessel);
    // Waits for the whole filling, so the spout and its sound last as long as the pour.
    co_yield std::move(pour);
  } else {
    co_yield Engine::WaitForSeconds(kRunSeconds);
  }
  // The shot may have gone by itself during the wait, so it is reached through its handle.
  if (Engine::GameObject* shot = sound.get()) Engine::Object::Destroy(shot);
  SpoutOn(false);
}

Engine::Routine JuiceMashine::EnableParticles(Engine::Handle<FillWaterToGlass> vessel) {
  if (FillWaterToGlass* filling = vessel.get(); filling && m_Particle)
    filling->SetColor(m_Particle->main.startColor.color());
  for (float sum = 0; sum <= 1; sum += kFillStep) {
    // Fetched anew after each frame's wait; if the vessel is destroyed, the pour ends early and
    // MakeJuice still closes the spout.
    FillWaterToGlass* filling = vessel.get();
    if (!filling) break;
    filling->SetWaterLevel(kFillStep);
    co_yield nullptr;
  }
}

void JuiceMashine::StopAnimator() { EnableAnimator(false); }

void JuiceMashine::EnableAnimator(bool on) {
  if (Engine::Animator* animator = m_Animator.get()) animator->set_enabled(on);
}

void JuiceMashine::SpoutOn(bool on) {
  if (Engine::ParticleSystem* spout = m_Particle.get()) spout->emission.enabled = on;
}

void JuiceMashine::VisitFields(Engine::FieldVisitor& v) {
  InteractableObject::VisitFields(v);
  v("m_Color", m_Color);
  v("m_PreInMashinePosition", m_PreInMashinePosition);
  v("m_InMashinePosition", m_InMashinePosition);
  v("m_Animator", m_Animator);
  v("m_Particle", m_Particle);
  v("m_MaskWater", m_MaskWater);
  v("m_SoundWork", m_SoundWork);
  v("m_SoundRun", m_SoundRun);
}
