#pragma once
#include <string_view>

#include "engine/core/Handle.hpp"
#include "engine/maths/Color.hpp"
#include "game/ExpressionType.hpp"
#include "game/InteractableObject.hpp"

class Character;

// The trigger at a character's mouth: a dragged food that the character accepts opens the mouth,
// and releasing it there eats it (it shrinks into the mouth and the character chews in the food's
// colour); refused food closes the eyes and makes the character cross. Main thread only.
class MouthOpen : public InteractableObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "MouthOpen";

  static constexpr float kRecheckSeconds = 1;
  static constexpr float kEatSeconds = 0.4f;
  static constexpr float kEatScale = 0.4f;
  static constexpr float kEatRise = 0.05f;
  static constexpr float kEatDistance = 1;
  // The colour of a food without ObjectColor: (126, 105, 36)/255.
  static constexpr Engine::Color kFoodColor{126 / 255.0f, 105 / 255.0f, 36 / 255.0f, 1};

  float m_Timer = 0;
  // Set while an accepted food is offered.
  bool m_HadFood = false;
  Engine::Handle<Engine::GameObject> m_Food;
  // The eater; when unset at start, the character five parent levels above.
  Engine::Handle<Character> m_Character;

  // Whether the object carries one of the food tags the mouth accepts.
  static bool IsFood(const Engine::GameObject* object);

  // The ordered object's start, then the character when unset.
  void Start() override;
  void OnTriggerEnter2D(Engine::Collider2D* other) override;
  void OnTriggerStay2D(Engine::Collider2D* other) override;
  void OnTriggerExit2D(Engine::Collider2D* other) override;

  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  // Offers, refuses or ignores the food of the collider.
  void OfferFood(Engine::Collider2D* other);
  // Shrinks the food into the mouth, then chews in its colour and destroys it.
  void Eat(Engine::GameObject* food, Engine::Color color);
  void Refuse();
  // The character's expression at once; nothing without a character.
  void ShowExpression(ExpressionType type, Engine::Color color = {});
};
