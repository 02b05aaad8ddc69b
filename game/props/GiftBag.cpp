/*
 * Takes gravity objects into the bag and gives them back through a chain of one-shot events and
 * tween callbacks. Entering the trigger arms an Up event; the release runs PrepearToMoveToMashine,
 * whose finished tween counts the object and calls MoveToMashine, which arms the Down event that
 * ends in TakeOut. m_Counter ties both directions together: it rises when an object arrives above
 * the mouth and falls when one is taken out, and the sprites follow it. The callbacks hold the bag
 * and the object by handle, because either may be gone by the time they run.
 */
#include "game/props/GiftBag.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/ClothesSnapper.hpp"
#include "game/FloorObject.hpp"
#include "game/GameEffects.hpp"
#include "game/TweenLocalPosition.hpp"
#include "game/props/IntakeMove.hpp"
#include "game/props/InBagPosition.hpp"
#include "packages/propertytween/TweenPosition.hpp"
#include "packages/propertytween/TweenRotation.hpp"

void GiftBag::Start() {
  GravityObject::Start();
  m_InMashinePosition = transform()->Find("MovePosition");
  // The empty look is whatever the renderers show at this moment, so this has to run before the
  // first ShowSprites call; MakeBagEmpty later puts these same sprites back.
  if (auto* sprite = GetComponent<Engine::SpriteRenderer>()) m_EmptySprite = sprite->sprite();
  if (Engine::SpriteRenderer* background = BackgroundRenderer()) m_EmptySpriteBackground = background->sprite();
}

void GiftBag::OnTriggerEnter2D(Engine::Collider2D* other) {
  if (m_IsDraggable || !other) return;
  auto* object = other->GetComponent<GravityObject>();
  // Without an InBagPosition there is no resting place in the bag, so such an object is passed
  // over even when it may become a gift.
  if (!object || !object->m_CanMakeGift || !object->GetComponent<InBagPosition>()) return;
  Engine::Handle<GiftBag> self(this);
  Engine::Handle<GravityObject> held(object);
  object->AddEvent(
      ActionType::Up, gameObject(),
      [self, held] {
        if (!self || !held) return;
        // The release is used up here. Left in place, the event would start a second intake, and a
        // second count, on a later release of the same object.
        held->RemoveEvent(ActionType::Up, self->gameObject());
        self->PrepearToMoveToMashine(held.get());
      },
      kIntakeDistance);
}

void GiftBag::OnTriggerExit2D(Engine::Collider2D* other) {
  if (m_IsDraggable || !other) return;
  auto* object = other->GetComponent<GravityObject>();
  if (object && object->m_CanMakeGift) object->RemoveEvent(ActionType::Up, gameObject());
}

void GiftBag::PrepearToMoveToMashine(GravityObject* object) {
  // Both conditions are tested before interaction and gravity go off, so a bag without
  // "MovePosition" leaves the object as it was.
  if (!object || !m_InMashinePosition) return;
  object->EnableInteraction(false);
  object->EnableGravity(false);
  TweenPosition* move =
      MoveAboveIntake(*object->gameObject(), m_InMashinePosition->position(), kAboveMouth, kMoveSeconds);
  Engine::Handle<GiftBag> self(this);
  Engine::Handle<GravityObject> held(object);
  move->onFinished.AddListener([self, held, move] {
    move->onFinished.RemoveAllListeners();
    if (!self || !held) return;
    // The count goes up before MakeBagFull because that method tests the new value: the first
    // object makes it 1 and the pick sound plays, a second makes it 2 and only the sprites are
    // set.
    ++self->m_Counter;
    self->MakeBagFull();
    self->MoveToMashine(held.get());
  });
}

void GiftBag::MoveToMashine(GravityObject* object) {
  if (!object || !m_InMashinePosition) return;
  Engine::Transform* moved = object->transform();
  // As a child of the bag the object travels with it, and the tween below can aim at a position
  // local to the bag.
  moved->SetParent(transform());
  Engine::Vector3 position = moved->position();
  position.z = m_InMashinePosition->position().z;
  moved->set_position(position);
  // Read after the parenting and before the turn starts, so these are the untouched angles
  // relative to the bag. The Down event carries them to TakeOut, which restores them while the
  // object is still the bag's child.
  Engine::Vector3 angles = moved->localEulerAngles();
  const InBagPosition* place = object->GetComponent<InBagPosition>();
  // An object passed in without an InBagPosition ends at the bag's own origin, unturned.
  Engine::Vector3 inside = place ? place->m_Position : Engine::Vector3::zero;
  Engine::Vector3 turned = place ? place->m_Rotation : Engine::Vector3::zero;
  TweenLocalPosition* move = TweenLocalPosition::Begin(object->gameObject(), kMoveSeconds, inside);
  move->method = PropertyTween::Method::EaseInOut;
  move->onFinished.RemoveAllListeners();
  Engine::Handle<GravityObject> held(object);
  move->onFinished.AddListener([held, move] {
    move->onFinished.RemoveAllListeners();
    // Interaction has been off since PrepearToMoveToMashine and returns once the object has
    // settled. Gravity stays off until TakeOut, otherwise the object would fall out of its place.
    if (held) held->EnableInteraction(true);
  });
  TweenRotation::Begin(object->gameObject(), kMoveSeconds, Engine::Quaternion::Euler(turned));
  if (auto* garment = object->GetComponent<ClothesSnapper>()) garment->EnablePackedObject(true);
  Engine::Handle<GiftBag> self(this);
  object->AddEvent(
      ActionType::Down, gameObject(),
      [self, held, angles] {
        if (self && held) self->TakeOut(*held, angles);
      },
      kTakeOutDistance);
}

void GiftBag::TakeOut(GravityObject& object, Engine::Vector3 angles) {
  object.transform()->set_localEulerAngles(angles);
  object.EnableGravity(true);
  // When no floor is found the object keeps the bag as its parent.
  if (Engine::GameObject* floor = FloorObjectOf(m_CameraControll(), m_Floor(), transform()->position()))
    object.transform()->SetParent(floor->transform());
  // The comparison sees the count before the decrement: going from 1 to 0 empties the bag's look,
  // while going from 3 to 2 keeps the full sprites.
  if (m_Counter-- == 1) MakeBagEmpty();
  // Ends the object's tie to the bag; with the event still there, a later touch would lower
  // m_Counter again for an object already out.
  object.RemoveEvent(ActionType::Down, gameObject());
}

void GiftBag::MakeBagFull() {
  if (m_Counter <= 1) PlayGameSound(SoundType::ClothesPick);
  ShowSprites(m_FullSprite.get(), m_FullSpriteBackground.get());
}

void GiftBag::MakeBagEmpty() {
  PlayGameSound(SoundType::DropClothes);
  ShowSprites(m_EmptySprite.get(), m_EmptySpriteBackground.get());
}

void GiftBag::ShowSprites(Engine::Sprite* bag, Engine::Sprite* background) {
  if (auto* sprite = GetComponent<Engine::SpriteRenderer>()) sprite->set_sprite(bag);
  if (Engine::SpriteRenderer* renderer = BackgroundRenderer()) renderer->set_sprite(background);
}

Engine::SpriteRenderer* GiftBag::BackgroundRenderer() const {
  Engine::Transform* background = transform()->Find("Background");
  return background ? background->GetComponent<Engine::SpriteRenderer>() : nullptr;
}

void GiftBag::VisitFields(Engine::FieldVisitor& v) {
  GravityObject::VisitFields(v);
  v("m_InMashinePosition", m_InMashinePosition);
  v("m_EmptySprite", m_EmptySprite);
  v("m_EmptySpriteBackground", m_EmptySpriteBackground);
  v("m_FullSprite", m_FullSprite);
  v("m_FullSpriteBackground", m_FullSpriteBackground);
  v("m_Counter", m_Counter);
}
