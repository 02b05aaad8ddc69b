/*
 * Turns a released gravity object into a wrapped box on a moving belt. The trigger arms an Up
 * event, and the release then runs PrepearToMoveToMashine, MoveToMashine and CreateGift in turn,
 * each later stage started by the finished tween of the one before. What belongs to one object,
 * such as its scale before shrinking, travels in the callbacks instead of in fields, so intakes
 * can overlap. The shared state is m_Counter, which picks the path offset, and the timed
 * DisableTrack call, which every new box restarts.
 */
#include "game/props/GiftMashine.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/MessageTable.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/data/MathsFields.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/scenes/Instantiate.hpp"
#include "game/App.hpp"
#include "game/FloorObject.hpp"
#include "game/GameEffects.hpp"
#include "game/GravityObject.hpp"
#include "game/MaterialOffsetAnimation.hpp"
#include "game/SoundManager.hpp"
#include "game/TweenLocalPosition.hpp"
#include "game/props/IntakeMove.hpp"
#include "game/props/GiftBox.hpp"
#include "packages/propertytween/TweenPosition.hpp"
#include "packages/propertytween/TweenScale.hpp"

void GiftMashine::RegisterMessages(Engine::MessageTable& table) {
  // CreateGift schedules and cancels DisableTrack by its name, so the name given here must match
  // the strings used there.
  table.Add("DisableTrack", &GiftMashine::DisableTrack);
}

void GiftMashine::Start() {
  InteractableObject::Start();
  m_InMashinePosition = transform()->Find("MovePosition");
  if (Engine::Transform* gift = transform()->Find("GiftBox")) m_Gift = gift->gameObject();
  if (Engine::Transform* track = transform()->Find("Track")) m_Track = track->GetComponent<MaterialOffsetAnimation>();
  // An animator that is already set is kept; the machine's own is only a fallback.
  if (!m_Animator) m_Animator = GetComponent<Engine::Animator>();
}

void GiftMashine::OnTriggerEnter2D(Engine::Collider2D* other) {
  auto* object = other ? other->GetComponent<GravityObject>() : nullptr;
  if (!object || !object->m_CanMakeGift) return;
  Engine::Handle<GiftMashine> self(this);
  Engine::Handle<GravityObject> held(object);
  object->AddEvent(
      ActionType::Up, gameObject(),
      [self, held] {
        if (!self || !held) return;
        // Gravity goes off before the tween starts, so that falling does not work against the
        // move.
        held->EnableGravity(false);
        self->PrepearToMoveToMashine(held.get());
        // One release means one intake; the event would otherwise fire again at the next release.
        held->RemoveEvent(ActionType::Up, self->gameObject());
      },
      kIntakeDistance);
}

void GiftMashine::OnTriggerExit2D(Engine::Collider2D* other) {
  auto* object = other ? other->GetComponent<GravityObject>() : nullptr;
  if (object) object->RemoveEvent(ActionType::Up, gameObject());
}

void GiftMashine::PrepearToMoveToMashine(GravityObject* object) {
  if (!object || !m_InMashinePosition) return;
  App* app = App::Instance().get();
  if (app && app->m_Sounds) app->m_Sounds->PlayOneShot(object->m_DropSound, kDropSoundDelay);
  TweenPosition* move =
      MoveAboveIntake(*object->gameObject(), m_InMashinePosition->position(), kAboveIntake, kMoveSeconds);
  Engine::Handle<GiftMashine> self(this);
  Engine::Handle<GravityObject> held(object);
  move->onFinished.AddListener([self, held, move] {
    move->onFinished.RemoveAllListeners();
    // If the machine or the object vanished during the move, the chain simply ends here.
    if (self && held) self->MoveToMashine(held.get());
  });
}

void GiftMashine::MoveToMashine(GravityObject* object) {
  if (!object || !m_InMashinePosition) return;
  PlayGameSound(SoundType::GiftMashine1);
  // Has to be read before the shrinking begins, because by the time CreateGift runs the object is
  // at 0.1. The value goes through the callback into the box's m_Scale, from which the object gets
  // its size back.
  Engine::Vector3 scale = object->transform()->localScale();
  if (m_Animator) m_Animator->SetTrigger("Play");
  Engine::Vector3 position = object->transform()->position();
  // Puts the object at the intake's depth at once, before it slides in, instead of gradually
  // during the move.
  position.z = m_InMashinePosition->position().z;
  object->transform()->set_position(position);
  TweenScale* shrink = TweenScale::Begin(object->gameObject(), kShrinkSeconds, Engine::Vector3::one * kShrunkScale);
  shrink->onFinished.RemoveAllListeners();
  Engine::Handle<GiftMashine> self(this);
  Engine::Handle<GravityObject> held(object);
  // The shrinking, not the move, triggers the box: it takes 0.8 s against 0.4 s, so the object has
  // reached the intake well before it is wrapped.
  shrink->onFinished.AddListener([self, held, scale, shrink] {
    shrink->onFinished.RemoveAllListeners();
    if (self && held) self->CreateGift(held.get(), scale);
  });
  TweenPosition* move = TweenPosition::Begin(object->gameObject(), kMoveSeconds, m_InMashinePosition->position(), true);
  move->method = PropertyTween::Method::EaseInOut;
  move->onFinished.RemoveAllListeners();
}

void GiftMashine::CreateGift(GravityObject* object, Engine::Vector3 scale) {
  if (!object || !m_Gift) return;
  if (m_Track) m_Track->set_enabled(true);
  Engine::GameObject* clone =
      Engine::Instantiate(m_Gift.get(), m_Gift->transform()->position(), Engine::Quaternion::identity, transform());
  // Activating the copy runs GiftBox::OnEnable, which draws its colours, so boxes from one
  // template can look different.
  clone->SetActive(true);
  // Packed as a child, the object rides along with the box; it is then switched off and stays
  // hidden until the box releases it.
  object->transform()->SetParent(clone->transform());
  object->transform()->set_localPosition(Engine::Vector3::zero);
  object->gameObject()->SetActive(false);
  if (auto* box = clone->GetComponent<GiftBox>()) {
    box->m_Scale = scale;
    box->m_Object = object->gameObject();
  }
  if (auto* path = clone->GetComponent<TweenLocalPosition>()) {
    // With three offsets and m_Counter at 4, 4 % 3 gives index 1, the second offset. The empty
    // test also keeps the modulo from dividing by zero.
    Engine::Vector3 offset =
        m_Offsets.empty() ? Engine::Vector3::zero : m_Offsets[static_cast<size_t>(m_Counter) % m_Offsets.size()];
    // Both ends get the same shift, so the path keeps its length and direction. The reset comes
    // after the change so that the box starts from the shifted point.
    path->from = path->from + offset;
    path->to = path->to + offset;
    path->ResetToBeginning();
    path->set_enabled(true);
  }
  if (auto* box = clone->GetComponent<InteractableObject>()) {
    Engine::Handle<GiftMashine> self(this);
    Engine::Handle<InteractableObject> touched(box);
    // This waits for a touch on the new box, not on the machine; the machine's object only serves
    // as the key under which the event is removed again.
    box->AddEvent(
        ActionType::Down, gameObject(),
        [self, touched] {
          if (self && touched) self->TakeOffBelt(*touched);
        },
        kBoxTouchDistance);
  }
  // One restartable call: the belt stops 2.5 s after the last box.
  CancelInvoke("DisableTrack");
  // A box at 0 s schedules the stop for 2.5 s; another at 1 s cancels that and moves it to 3.5 s.
  Invoke("DisableTrack", kTrackSeconds);
  // Counted after its use above, so the first box takes offset 0.
  ++m_Counter;
}

void GiftMashine::TakeOffBelt(InteractableObject& box) {
  // The path tween works in local positions, so it must stop before the parent changes; still
  // running, it would drag the box to belt coordinates measured from the floor.
  if (auto* path = box.GetComponent<TweenLocalPosition>()) path->set_enabled(false);
  if (Engine::GameObject* floor = FloorObjectOf(m_CameraControll(), m_Floor(), transform()->position()))
    box.transform()->SetParent(floor->transform());
  // Only the first touch takes the box off the belt; later ones are ordinary touches of a box on
  // the floor.
  box.RemoveEvent(ActionType::Down, gameObject());
}

void GiftMashine::DisableTrack() { AnimateTrack(false); }

void GiftMashine::AnimateTrack(bool on) {
  if (m_Track) m_Track->set_enabled(on);
}

void GiftMashine::VisitFields(Engine::FieldVisitor& v) {
  InteractableObject::VisitFields(v);
  v("m_InMashinePosition", m_InMashinePosition);
  v("m_Gift", m_Gift);
  v("m_Track", m_Track);
  v("m_Animator", m_Animator);
  v("m_Offsets", m_Offsets);
  v("m_Counter", m_Counter);
}
