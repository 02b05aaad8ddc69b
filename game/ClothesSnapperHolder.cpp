/*
 * Hangs garments on a hanger and slides the hanger along its rail. Hanging ties the two together
 * through m_SnapObject here and m_Parent on the garment, while this class's own m_Parent is the
 * rail. The garment then forwards its touches: StartPosition and ActionDown at the press,
 * ActionStay while it lasts, ActionUp at the end. A touch far enough from the rail breaks the tie
 * and hands the press back to the garment.
 */
#include "game/ClothesSnapperHolder.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/cameras/Camera.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/data/MathsFields.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/random/Random.hpp"
#include "game/App.hpp"
#include "game/ClothesHolderLine.hpp"
#include "game/ClothesSnapper.hpp"
#include "game/GameEffects.hpp"
#include "game/GravityObject.hpp"
#include "game/InputProcess.hpp"
#include "game/MovingObject.hpp"
#include "game/ObjectBottom.hpp"

namespace {

// Without a main camera the screen point is returned unconverted.
Engine::Vector3 WorldTouch(Engine::Vector3 mousePosition) {
  Engine::Camera* camera = Engine::Camera::main();
  return camera ? camera->ScreenToWorldPoint(mousePosition) : mousePosition;
}

// Depth is left out, so a touch at another z than the rail does not count as pulled away. From (3,
// 4, 9) to the origin it gives 5.
float PlanarDistance(Engine::Vector3 a, Engine::Vector3 b) {
  return Engine::Vector2(a.x - b.x, a.y - b.y).magnitude();
}

}  // namespace

void ClothesSnapperHolder::Start() {
  SnapperHolder::Start();
  EnableOrder(false);
}

// Preset garments hang at once, through FastSnap; other snappers take the base route.
void ClothesSnapperHolder::SnapPreset(Snapper& preset) {
  if (auto* garment = dynamic_cast<ClothesSnapper*>(&preset))
    FastSnap(garment);
  else
    SnapperHolder::SnapPreset(preset);
}

// Gravity goes off so the garment does not drop from the hanger. Its own dragging is barred only
// on a rail, where the hanger moves instead.
void ClothesSnapperHolder::Take(Snapper& garment) {
  if (auto* gravity = garment.GetComponent<GravityObject>()) {
    gravity->EnableGravity(false);
    if (m_Parent) gravity->m_CanDrag = false;
  }
  garment.EnableOrder(false);
  m_HoldingObject = true;
}

void ClothesSnapperHolder::FastSnap(ClothesSnapper* garment) {
  if (!garment) return;
  Take(*garment);
  InstantMoveToHolder(garment->gameObject(), garment->m_Offset + m_MyOffset);
  Engine::Handle<ClothesSnapperHolder> self(this);
  Engine::Handle<ClothesSnapper> held(garment);
  // The event runs at a later press, when either object may be gone, so each handle is checked
  // separately.
  garment->AddEvent(
      ActionType::Down, gameObject(),
      [self, held] {
        if (held) held->EnableOrder(true);
        if (self) self->m_HoldingObject = false;
      },
      kEventDistance);
  m_SnapObject = garment;
  garment->m_Parent = this;
}

// Hangs a garment through MoveToHolder, where FastSnap places it at once. Its Down event also
// releases the garment from the hanger.
void ClothesSnapperHolder::SnapDelegate(Snapper* go, bool withsound) {
  if (!go) return;
  Take(*go);
  MoveToHolder(go->gameObject(), go->m_Offset + m_MyOffset, withsound);
  Engine::Handle<ClothesSnapperHolder> self(this);
  Engine::Handle<Snapper> held(go);
  go->AddEvent(
      ActionType::Down, gameObject(),
      [self, held] {
        if (held) held->EnableOrder(true);
        if (!self) return;
        self->m_HoldingObject = false;
        self->Release(held.get());
      },
      kEventDistance);
  m_SnapObject = go;
  go->m_Parent = this;
}

void ClothesSnapperHolder::InstantMoveToHolder(Engine::GameObject* object, Engine::Vector3 offset) {
  if (!object) return;
  auto* bottom = object->GetComponent<ObjectBottom>();
  Engine::Vector3 centre = bottom ? bottom->m_Center : Engine::Vector3::zero;
  // The object is placed by its centre: with the hanger at x 5, a centre of 0.5 and an offset of
  // 0.2, it goes to x 4.7. Without an ObjectBottom the centre counts as zero. Subtracting
  // kDepthInFront from z sets it apart from the hanger.
  object->transform()->set_position(transform()->position() - centre + offset + Engine::Vector3(0, 0, -kDepthInFront));
  object->transform()->SetParent(transform());
}

// The factor is the share of the way from a to b: from x 0 to x 10, a factor of 0.25 gives x 2.5.
Engine::Vector3 ClothesSnapperHolder::GetClosetPoint(Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3 point) {
  return a + (b - a) * ClothesHolderLine::GetPointFactor(a, b, point);
}

// Keeps the grip offset so the hanger does not jump to the finger. Gripped at x 4.2 with the
// hanger at 4.0, it stores 0.2, and a later touch at 5.2 asks for 5.0.
void ClothesSnapperHolder::StartPosition(Engine::Vector3 mousePosition) {
  Engine::Vector3 offset = WorldTouch(mousePosition) - transform()->position();
  m_DragStartPosition = Engine::Vector3(offset.x, offset.y, 0);
}

void ClothesSnapperHolder::ActionDown(Engine::Vector3 mousePosition) {
  InteractableObject::ActionDown(mousePosition);
  PlayGameSound(static_cast<SoundType>(
      Engine::Random::Range(static_cast<int32_t>(SoundType::Rack1), static_cast<int32_t>(SoundType::Rack5))));
  // Kept in screen coordinates, so the first stay measures its movement from the press. Set before
  // the rail check, as it does not depend on a rail.
  m_LastPosition = mousePosition;
  Engine::AudioSource* rail = m_Parent ? m_Parent->m_Audio.get() : nullptr;
  if (!rail) return;
  // A random starting point keeps the rail sound from beginning the same way each time. The source
  // stays enabled until ActionUp.
  if (rail->clip) rail->set_time(Engine::Random::Range(0.0f, rail->clip->length()));
  rail->set_enabled(true);
}

void ClothesSnapperHolder::ActionUp(Engine::Vector3 mousePosition) {
  InteractableObject::ActionUp(mousePosition);
  if (Engine::AudioSource* rail = m_Parent ? m_Parent->m_Audio.get() : nullptr) rail->set_enabled(false);
}

void ClothesSnapperHolder::ActionStay(Engine::Vector3 mousePosition) {
  ClothesHolderLine* rail = m_Parent.get();
  // Without a MovingObject, a rail or both rail ends, the hanger stays where it is.
  if (!GetComponent<MovingObject>() || !rail || !rail->m_HolderStart || !rail->m_HolderEnd) return;
  Engine::Vector3 p = WorldTouch(mousePosition) - m_DragStartPosition;
  Engine::Vector3 a = rail->m_HolderStart->position();
  Engine::Vector3 b = rail->m_HolderEnd->position();
  // Set before CalcOtherClothes is called below, so the rail already knows which hanger is being
  // moved.
  rail->m_CurrentlyDragging = this;
  float t = ClothesHolderLine::GetPointFactor(a, b, p);
  Engine::Vector3 c = a + (b - a) * t;
  if (auto* garment = dynamic_cast<ClothesSnapper*>(m_SnapObject.get())) {
    // Measures how far the wanted point lies from its place on the rail. Beyond kPullOffDistance
    // the garment comes off; within it, gravity is switched off again on each stay.
    if (PlanarDistance(p, c) > kPullOffDistance)
      LetGo(*garment, mousePosition);
    else if (auto* gravity = garment->GetComponent<GravityObject>())
      gravity->EnableGravity(false);
  }
  transform()->set_position(Engine::Vector3(c.x, c.y, a.z + (b.z - a.z) * t));
  rail->CalcOtherClothes();
  // Given the screen distance since the last call: from (100, 200) to (103, 204) it is 5.
  // m_LastPosition has to be updated afterwards, or the distance would be 0.
  rail->SoundVolume((mousePosition - m_LastPosition).magnitude());
  m_LastPosition = mousePosition;
}

// Hands a garment over from the hanger to its own drag, within the same press.
void ClothesSnapperHolder::LetGo(ClothesSnapper& garment, Engine::Vector3 mousePosition) {
  if (auto* gravity = garment.GetComponent<GravityObject>()) {
    // The values saved at the garment's start replace those its ActionDown set for hanging, before
    // gravity comes back on.
    gravity->m_LockPickPosition = garment.m_InitLockPick;
    gravity->m_PickOffset = garment.m_InitPickOffset;
    gravity->EnableGravity(true);
    gravity->m_CanDrag = true;
  }
  if (garment.m_Costume)
    if (auto* costume = garment.m_Costume->GetComponent<GravityObject>()) costume->m_CanDrag = true;
  // Ends the hanger's own press and switches the rail sound off.
  ActionUp(mousePosition);
  // Both links go before ForceObjectDown, so a press that reaches the garment finds no hanger and
  // goes to the base drag.
  garment.m_Parent = nullptr;
  m_SnapObject = nullptr;
  App* app = App::Instance().get();
  if (app && app->m_Inputs) app->m_Inputs->ForceObjectDown(garment.gameObject());
}

// Colliders without a ClothesSnapper are ignored, and for a garment only one not hanging here
// reaches the base handling.
void ClothesSnapperHolder::OnOverlapExit(Engine::Collider2D* c) {
  auto* garment = c ? c->GetComponent<ClothesSnapper>() : nullptr;
  // A touched garment swaps its box collider for its polygon one, which the trigger reports as an
  // exit; the garment hanging here has not left.
  if (garment && garment->m_Parent.get() != this) SnapperHolder::OnOverlapExit(c);
}

void ClothesSnapperHolder::VisitFields(Engine::FieldVisitor& v) {
  SnapperHolder::VisitFields(v);
  v("m_LastPosition", m_LastPosition);
  v("m_DragStartPosition", m_DragStartPosition);
  v("m_Parent", m_Parent);
}
