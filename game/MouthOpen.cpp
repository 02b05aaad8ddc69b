/*
 * Runs the offer of food to a character from contact to chewing. Entering the trigger checks the
 * food and hangs an Up event on it; the release runs Eat, whose tween ends in the chewing face and
 * the food's destruction. While the food stays inside, the offer is watched or, when there is
 * none, tried again at intervals; leaving withdraws it. m_HadFood and m_Food carry the current
 * offer between these callbacks.
 */
#include "game/MouthOpen.hpp"

#include <array>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/Time.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "game/CanEatFood.hpp"
#include "game/Character.hpp"
#include "game/GravityObject.hpp"
#include "game/MovingObject.hpp"
#include "game/ObjectColor.hpp"
#include "game/TweenFinished.hpp"
#include "packages/propertytween/TweenPosition.hpp"
#include "packages/propertytween/TweenScale.hpp"

namespace {

constexpr std::array<std::string_view, 5> kFoodTags{"FoodExchangable", "Food", "Fruit", "Potatoes", "FriesBag"};
constexpr int kCharacterLevels = 5;

Engine::Color FoodColor(const Engine::GameObject* food) {
  auto* tag = food->GetComponent<ObjectColor>();
  return tag ? tag->m_Color : MouthOpen::kFoodColor;
}

}  // namespace

bool MouthOpen::IsFood(const Engine::GameObject* object) {
  for (std::string_view tag : kFoodTags)
    if (object->CompareTag(tag)) return true;
  return false;
}

void MouthOpen::Start() {
  OrderedObject::Start();
  if (m_Character) return;
  Engine::Transform* level = transform();
  // The walk stops early at the root, so a mouth nested less than five levels deep simply has no
  // character and ignores food.
  for (int i = 0; i < kCharacterLevels && level; ++i) level = level->parent();
  if (level) m_Character = level->GetComponent<Character>();
}

void MouthOpen::OnTriggerEnter2D(Engine::Collider2D* other) { OfferFood(other); }

void MouthOpen::OfferFood(Engine::Collider2D* other) {
  if (!other || !IsFood(other->gameObject())) return;
  Engine::GameObject* food = other->gameObject();
  auto* moving = food->GetComponent<MovingObject>();
  Engine::Color color = FoodColor(food);
  // Only food being dragged is offered; food that lies or falls in the trigger gets no reaction.
  if (!moving || !moving->m_IsDraggable || !m_Character) return;
  Character* character = m_Character.get();
  if (auto* rule = food->GetComponent<CanEatFood>(); rule && !rule->CanEat(character)) {
    character->CloseEyesOneTime();
    Refuse();
    return;
  }
  // A fries bag must also pass the rule found in its children; a bag with no such rule is ignored
  // without a refusal.
  if (food->CompareTag("FriesBag")) {
    auto* rule = food->GetComponentInChildren<CanEatFood>(true);
    if (!rule) return;
    if (!rule->CanEat(character)) {
      character->CloseEyesOneTime();
      Refuse();
      return;
    }
  }
  ShowExpression(ExpressionType::Open);
  Engine::Handle<MouthOpen> self(this);
  Engine::Handle<Engine::GameObject> eaten(food);
  moving->AddEvent(
      ActionType::Up, gameObject(),
      [self, eaten, color] {
        if (self && eaten) self->Eat(eaten.get(), color);
      },
      kEatDistance);
  m_HadFood = true;
  m_Food = food;
}

void MouthOpen::Refuse() {
  // Uses m_Character unchecked, so call it only after OfferFood has tested it. The mad face is
  // skipped while the character is already playing a sound.
  if (!m_Character->IsPlayingSound()) ShowExpression(ExpressionType::Mad);
}

void MouthOpen::Eat(Engine::GameObject* food, Engine::Color color) {
  // The offer ends before the tween starts; otherwise OnTriggerStay2D would find the food
  // unpressed and set the face to Neutral.
  m_HadFood = false;
  m_Food = {};
  // With gravity left on, the fall would compete with the tween for the food's position.
  if (auto* gravity = food->GetComponent<GravityObject>()) gravity->EnableGravity(false);
  TweenScale::Begin(food, kEatSeconds, Engine::Vector3::one * kEatScale);
  TweenPosition* move =
      TweenPosition::Begin(food, kEatSeconds, transform()->position() + Engine::Vector3(0, kEatRise, 0), true);
  if (!move) return;
  move->method = PropertyTween::Method::EaseIn;
  Engine::Handle<MouthOpen> self(this);
  Engine::Handle<Engine::GameObject> eaten(food);
  SetTweenFinished(*move, [self, eaten, color] {
    if (self) self->ShowExpression(ExpressionType::Eat, color);
    // The food is destroyed even if the mouth is gone by then.
    if (eaten) Engine::Object::Destroy(eaten.get());
  });
}

void MouthOpen::OnTriggerStay2D(Engine::Collider2D* other) {
  if (!m_HadFood) {
    // Each stay call adds a frame's time, so two colliders inside fill the one-second wait about
    // twice as fast as one.
    m_Timer += Engine::Time::deltaTime();
    if (m_Timer >= kRecheckSeconds) {
      OfferFood(other);
      m_Timer = 0;
    }
    if (!m_HadFood) return;
  }
  // A food destroyed during the offer leaves an empty handle and is treated like a released one.
  auto* offered = m_Food ? m_Food->GetComponent<InteractableObject>() : nullptr;
  if (!offered || !offered->m_Pressed) {
    ShowExpression(ExpressionType::Neutral);
    m_HadFood = false;
  }
}

void MouthOpen::OnTriggerExit2D(Engine::Collider2D* other) {
  if (!other || !IsFood(other->gameObject())) return;
  auto* moving = other->GetComponent<MovingObject>();
  if (moving && moving->m_IsDraggable) {
    // Without this, food dropped after leaving the mouth could still run the eat event.
    moving->RemoveEvent(ActionType::Up, gameObject());
    if (m_Character) m_Character->StopSound();
    ShowExpression(ExpressionType::Neutral);
  }
  if (m_Food) ShowExpression(ExpressionType::Neutral);
  m_Food = {};
  m_HadFood = false;
}

void MouthOpen::ShowExpression(ExpressionType type, Engine::Color color) {
  if (m_Character) m_Character->PlayFacialExpressionFast(type, color);
}

void MouthOpen::VisitFields(Engine::FieldVisitor& v) {
  InteractableObject::VisitFields(v);
  v("m_Timer", m_Timer);
  v("m_HadFood", m_HadFood);
  v("m_Food", m_Food);
  v("m_Character", m_Character);
}
