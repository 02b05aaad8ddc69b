/*
 * Takes items released over a character's trigger, wears them and lets them go again. Physics
 * callbacks offer pressed items, which get an Up event keyed by this trigger's object; its firing
 * leads to MountOnRelease, which removes the current item, mounts the new one and adds a Down
 * event for taking it off. An item leaves either through RemoveCurrentMount, which lays it on the
 * ground, or through ReleaseObject, which hands it back to the finger. Both read m_MountedObject,
 * so removal must run before MountObject overwrites it. Update separately blends a hand's animator
 * layer.
 */
#include "game/CharacterTrigger.hpp"

#include <algorithm>
#include <string>

#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/maths/Color.hpp"
#include "engine/maths/Mathf.hpp"
#include "engine/maths/Vector2.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/physics2d/Physics2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/AnimatingMount.hpp"
#include "game/ArmsUpMount.hpp"
#include "game/CameraControll.hpp"
#include "game/Character.hpp"
#include "game/FloorObject.hpp"
#include "game/MountRefactor.hpp"
#include "game/ObjectBottom.hpp"
#include "packages/propertytween/TweenPosition.hpp"

namespace {

// Mask for the drop ray when the dropped object has no GravityObject to supply its own; 256 is bit
// 8 alone.
constexpr int32_t kGroundMask = 256;

bool IsPoseStateOn(const Character& character) {
  const std::string& state = character.m_AnimationStateName;
  return !state.empty() && state != "Idle" && character.m_AnimationStateValue;
}

}  // namespace

void CharacterTrigger::Start() {
  OrderedObject::Start();
  if (MountRefactor* preset = m_MountedObject.get()) {
    MountObject(preset, false);
    // The event can outlive the trigger or the item, so the action holds handles and tests both
    // before use.
    Engine::Handle<CharacterTrigger> self(this);
    Engine::Handle<MountRefactor> item(preset);
    preset->AddEvent(
        ActionType::Down, gameObject(),
        [self, item] {
          if (!self || !item) return;
          item->RemoveEvent(ActionType::Down, self->gameObject());
          self->ReleaseObject(item.get(), false);
        },
        kEventDistance);
  }
  const std::string& own = name();
  // "Right" is tested first, so a name containing both words counts as a right hand; a name with
  // neither leaves 0, which switches off the hand code in OnEnable and Update.
  m_HandLayer = own.find("Right") != std::string::npos  ? kRightHandLayer
                : own.find("Left") != std::string::npos ? kLeftHandLayer
                                                        : 0;
}

void CharacterTrigger::OnEnable() {
  // Before Start has set m_HandLayer it is 0, so an enable that early does nothing.
  if (m_HandLayer == 0 || !m_Parent || !m_Parent->m_Animator) return;
  m_Parent->m_Animator->SetLayerWeight(m_HandLayer + 2, m_CurrentHandWeight);
}

void CharacterTrigger::Update() {
  if (m_HandLayer == 0 || !m_Parent) return;
  MountRefactor* offered = m_HandTarget.get();
  if (offered && !m_MountedObject) {
    float distance = Engine::Vector2::Distance(Engine::Vector2(transform()->position()),
                                               Engine::Vector2(offered->transform()->position()));
    // Between 0.5 and 0.8 neither branch applies and the previous target stays, so an item
    // hovering near one limit does not make the arm flicker. Coming from afar, an item at 0.6
    // leaves the target at 0; after it has been within 0.5, the same 0.6 keeps it at 0.5.
    if (distance < kNearHand)
      m_HandWeightTarget = 0.5f;
    else if (distance > kFarFromHand)
      m_HandWeightTarget = 0;
  } else if (offered) {
    m_HandWeightTarget = 1;
  }
  // Exact comparison works because MoveTowards returns the target itself once it is within one
  // step. From here on the code runs just while the weight has to change.
  if (m_CurrentHandWeight == m_HandWeightTarget) return;
  Character& character = *m_Parent;
  // A named state other than "Idle" that is switched on overrides the reach: the target is forced
  // to 0 after the distance test above, so the arm sinks even with an item close by.
  if (IsPoseStateOn(character)) m_HandWeightTarget = 0;
  // At 3 per second, going from 0 to 0.5 takes about 0.17 s.
  m_CurrentHandWeight =
      Engine::Mathf::MoveTowards(m_CurrentHandWeight, m_HandWeightTarget, kReachPerSecond * Engine::Time::deltaTime());
  if (character.m_Animator) character.m_Animator->SetLayerWeight(m_HandLayer + 2, m_CurrentHandWeight);
  character.RecalculateAnimator(m_HandWeightTarget > 0);
}

void CharacterTrigger::OnTriggerEnter2D(Engine::Collider2D* other) {
  if (!other || (m_Parent && m_Parent->m_Pressed)) return;
  OfferItems(other->gameObject());
}

void CharacterTrigger::OfferItems(Engine::GameObject* object) {
  Engine::Handle<CharacterTrigger> self(this);
  for (MountRefactor* item : object->GetComponents<MountRefactor>()) {
    if (!item->m_Pressed ||
        std::find(m_AvailableTypes.begin(), m_AvailableTypes.end(), item->m_Type) == m_AvailableTypes.end())
      continue;
    // Set before the lock test below, so an item that is both kinds still attracts the hand when
    // its mounting is refused.
    if (dynamic_cast<ArmsUpMount*>(item)) m_HandTarget = item;
    if (dynamic_cast<AnimatingMount*>(item) && m_Parent && m_Parent->m_LockedAnimation) {
      Log::Debug("cant add on locked");
      continue;
    }
    Engine::Handle<MountRefactor> offered(item);
    // Keyed by the trigger's object, the key with which OnTriggerExit2D withdraws the offer.
    item->AddEvent(
        ActionType::Up, gameObject(),
        [self, offered] {
          if (self && offered) self->MountOnRelease(offered.get());
        },
        kEventDistance);
  }
}

void CharacterTrigger::OnTriggerStay2D(Engine::Collider2D* other) {
  // Entering happens once, but an item may become pressed, or the character stop being pressed,
  // while already inside; repeating the enter handling catches those cases.
  if (m_Timer < 0) {
    OnTriggerEnter2D(other);
    m_Timer = kRecheckSeconds;
  } else {
    m_Timer -= Engine::Time::fixedDeltaTime();
  }
}

void CharacterTrigger::OnTriggerExit2D(Engine::Collider2D* other) {
  if (!other || (m_Parent && m_Parent->m_Pressed)) return;
  for (MountRefactor* item : other->gameObject()->GetComponents<MountRefactor>())
    item->RemoveEvent(ActionType::Up, gameObject());
}

void CharacterTrigger::MountOnRelease(MountRefactor* item) {
  // Virtual, and called with true, so a body or hand trigger also clears its counterpart. It must
  // precede MountObject, which replaces m_MountedObject, and FlipHand below, since removal turns
  // the flip off.
  RemoveCurrentMount(item, true);
  MountObject(item, true);
  item->AddEvent(ActionType::Down, item->gameObject(), TakeOff(item, item->gameObject(), true), kTakeOffDistance);
  FlipHand(item, true);
}

// The key must be the object under which the caller registers this action, or the action could not
// remove its own event. The two handles are tested separately, so the event still goes when the
// trigger is already gone.
ActionDelegate CharacterTrigger::TakeOff(MountRefactor* item, Engine::GameObject* key, bool log) {
  Engine::Handle<CharacterTrigger> self(this);
  Engine::Handle<MountRefactor> worn(item);
  Engine::Handle<Engine::GameObject> keyObject(key);
  return [self, worn, keyObject, log] {
    if (log) Log::Debug("event");
    if (self && worn) self->ReleaseObject(worn.get(), false);
    if (worn) worn->RemoveEvent(ActionType::Down, keyObject.get());
  };
}

void CharacterTrigger::FlipHand(const MountRefactor* item, bool flip) {
  if (!dynamic_cast<const ArmsUpMount*>(item)) return;
  Engine::Transform* hand = transform()->Find("Hand");
  auto* sprite = hand ? hand->GetComponent<Engine::SpriteRenderer>() : nullptr;
  if (sprite) sprite->set_flipY(flip);
}

int32_t CharacterTrigger::CharacterFloor() const { return m_Parent ? m_Parent->m_Floor() : m_Floor(); }

void CharacterTrigger::MountObject(MountRefactor* mount, bool playExpression) {
  if (!mount) return;
  mount->EnableOrder(false);
  mount->SetParent(transform());
  mount->ApplyMountVisual(this);
  mount->EnableGravity(false);
  mount->MountSound();
  // ReleaseObject refuses items without this flag.
  mount->m_IsMounted = true;
  // A preset item passes playExpression as false, so the character does not react to it at start.
  if (mount->m_Emotion != ExpressionType::Neutral && playExpression && m_Parent)
    m_Parent->PlayFacialExpression(mount->m_Emotion, Engine::Color(0, 0, 0, 0));
  m_MountedObject = mount;
}

void CharacterTrigger::RemoveCurrentMount(MountRefactor* nextMount, bool /*callFromSelf*/) {
  MountRefactor* current = m_MountedObject.get();
  // A null nextMount matches whatever is worn, which is how the body and hand triggers empty each
  // other.
  if (!current || (nextMount && nextMount->m_Type != current->m_Type)) return;
  Log::Debug("remove mount " + current->ToString());
  // Drops the take-off event keyed by this trigger's object, such as the one Start adds for a
  // preset item.
  current->RemoveEvent(ActionType::Down, gameObject());
  current->EnableGravity(true);
  current->EnableOrder(true);
  current->transform()->SetParent(nullptr);
  current->ResetVisual(this);
  current->set_m_Floor(CharacterFloor());
  // The lay-down below ends in the fall with the drop sound; a silent fall started here would run
  // beside it and swallow that sound.
  TweenMountDown(current->gameObject(), Engine::Vector3::zero);
  FlipHand(current, false);
}

void CharacterTrigger::TweenMountDown(Engine::GameObject* object, Engine::Vector3 offset) {
  if (!object) return;
  auto* gravity = object->GetComponent<GravityObject>();
  // The ray starts at the wearer's height but at the item's own x, so the item lands beneath where
  // it was worn, measured from the character.
  Engine::Vector3 wearer = m_Parent ? m_Parent->transform()->position() : transform()->position();
  Engine::Vector3 from = object->transform()->position();
  int32_t mask = gravity ? gravity->m_Mask.value : kGroundMask;
  Engine::RaycastHit2D hit =
      Engine::Physics2D::Raycast({from.x, wearer.y}, Engine::Vector2::down, kDropRayLength, mask);
  auto* bottom = object->GetComponent<ObjectBottom>();
  // Subtracting the bottom's offset rests the item on its lower end. With the wearer at y 2, a hit
  // 5 below and a bottom at −0.5, the height is 2 − 5 + 0.5 = −2.5, which puts the bottom at −3,
  // on the ground.
  float height = wearer.y - hit.distance() - (bottom ? bottom->m_Center.y : 0.0f);
  if (CameraControll* camera = m_CameraControll()) {
    float edge = camera->GetCurrentFloorRect().yMin();
    // Replaces the ray's result: for a floor edge at −4 and a trigger at −4.5, the item goes to
    // −3.8.
    if (transform()->position().y < edge) height = edge + kAboveFloorEdge;
  }
  TweenPosition* drop = TweenPosition::Begin(object, kDropSeconds, {from.x, height, wearer.z - 0.1f}, true);
  drop->from = from + offset;
  drop->method = PropertyTween::Method::EaseOut;
  drop->ignoreTimeScale = false;
  // The item may be destroyed during the 0.2 s of the tween, so the listener checks a handle.
  Engine::Handle<GravityObject> falling(gravity);
  drop->onFinished.AddListener([falling] {
    if (falling) falling->ApplyGravity(true);
  });
}

void CharacterTrigger::ReleaseObject(MountRefactor* mount, bool force) {
  if (!mount) return;
  Log::Debug("realease " + mount->ToString());
  // Without force, an item marked as not unmountable stays on; force does not help for one that is
  // not mounted.
  if (!mount->m_IsMounted || (!mount->m_CanUnmount && !force)) return;
  FlipHand(mount, false);
  int32_t floor = CharacterFloor();
  mount->set_m_Floor(floor);
  if (Engine::GameObject* floorObject = FloorObjectOf(m_CameraControll(), floor, mount->transform()->position()))
    mount->transform()->SetParent(floorObject->transform());
  mount->EnableGravity(true);
  mount->EnableOrder(true);
  mount->ResetVisual(this);
  // Items of different types can be worn together, so the one released may not be the current one,
  // whose record must then stay.
  if (m_MountedObject.get() == mount) m_MountedObject = nullptr;
}

void CharacterTrigger::VisitFields(Engine::FieldVisitor& v) {
  InteractableObject::VisitFields(v);
  // Just the template's choices are visited; weights, timer and hand target are running state.
  v("m_MountedObject", m_MountedObject);
  v("m_AvailableTypes", m_AvailableTypes);
}
