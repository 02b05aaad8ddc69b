/*
 * Places the things to eat and drink on one floor, and separately fits a character template with
 * the triggers that consume them. Build leaves at once for a floor other than kKitchenFloor;
 * otherwise it lays out foods and drinks from the same ground height. Both rows are made through
 * Standing, so their gravity objects share one floor index and one pick sound. Foods then differ
 * by tag and optional components, while jug and glasses get the same container setup at different
 * levels. AddToCharacter does not depend on Build, but the template's bones must exist before it
 * runs.
 */
#include "tools/content/EatingContent.hpp"

#include <string>

#include "engine/core/Transform.hpp"
#include "game/CanEatFood.hpp"
#include "game/Character.hpp"
#include "game/FillWaterToGlass.hpp"
#include "game/FillableMouth.hpp"
#include "game/GravityObject.hpp"
#include "game/MouthOpen.hpp"
#include "game/ObjectBottom.hpp"
#include "game/ObjectColor.hpp"
#include "tools/content/PropParts.hpp"
#include "tools/content/Workbench.hpp"

namespace EatingContent {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;

constexpr int32_t kKitchenFloor = 3;
constexpr int32_t kIgnoreRaycastLayer = 2;
constexpr std::string_view kSpine3 = "Body1/Spine1/Spine2/Spine3";
constexpr std::string_view kHead = "Body1/Spine1/Spine2/Spine3/Head 1";
constexpr Vector2 kFoodSize{0.4f, 0.4f};
constexpr float kFoodsX = -1.5f, kFoodGap = 0.6f;
constexpr float kJugX = 10.5f, kGlassesX = 11.3f, kGlassGap = 0.7f;

struct Food {
  const char* name;
  const char* tag;
  // Tints the picture and, for a tagged food, is also the value ObjectColor gets, so the two
  // agree.
  Color color;
  bool tagged;    // carries ObjectColor
  bool eatable;   // a CanEatFood that forbids it when false
};

// Fries come from their bag's CanEatFood; the carrot is refused by everyone.
const Food kFoods[] = {
    {"Apple", "Fruit", Color(0.9f, 0.1f, 0.1f, 1), true, true},
    {"Bread", "Food", Color(0.8f, 0.6f, 0.35f, 1), false, true},
    {"Carrot", "Food", Color(1, 0.5f, 0.1f, 1), true, false},
    {"Potatoes", "Potatoes", Color(0.85f, 0.75f, 0.4f, 1), true, true},
    {"Sandwich", "FoodExchangable", Color(0.95f, 0.85f, 0.6f, 1), false, true},
};

GravityObject* Standing(Workbench& bench, Transform* floor, const std::string& name, float x, float groundTop,
                        Vector2 size, Color color) {
  auto* object = PropParts::Standing<GravityObject>(bench, floor, name, {x, groundTop, 0}, size, color, kKitchenFloor);
  object->m_PickSound = SoundType::PickPlastic;
  return object;
}

// Sets the foods out left to right, kFoodGap apart: five foods stand at x -1.5 to 0.9, and x has
// then moved on to 1.5, where the bag goes. A new row in kFoods therefore pushes the bag along.
void Foods(Workbench& bench, Transform* floor, float groundTop) {
  float x = kFoodsX;
  for (const Food& food : kFoods) {
    GravityObject* object = Standing(bench, floor, food.name, x, groundTop, kFoodSize, food.color);
    object->gameObject()->set_tag(food.tag);
    if (food.tagged) object->gameObject()->AddComponent<ObjectColor>()->m_Color = food.color;
    if (!food.eatable) object->gameObject()->AddComponent<CanEatFood>()->m_Eatable = false;
    x += kFoodGap;
  }
  GravityObject* bag = Standing(bench, floor, "FriesBag", x, groundTop, {0.4f, 0.5f}, Color(0.9f, 0.15f, 0.1f, 1));
  bag->gameObject()->set_tag("FriesBag");
  bag->gameObject()->AddComponent<ObjectColor>()->m_Color = Color(1, 0.85f, 0.3f, 1);
  // The fries are a child of the bag with no GravityObject of their own, so they move with it.
  GameObject* fries = bench.Flat("Fries", bag->transform(), {0, 0.3f, 0.01f}, {0.3f, 0.2f}, Color(1, 0.85f, 0.3f, 1));
  fries->AddComponent<CanEatFood>();
}

// Turns a standing object into a water container that can also be refilled. A level of 1 starts
// the jug full and 0 starts the glasses empty.
FillWaterToGlass* Container(GravityObject* object, float level, bool gives) {
  PropParts::KinematicTrigger(object->gameObject(), {1, 1});
  auto* container = object->gameObject()->AddComponent<FillWaterToGlass>();
  container->m_CanOrder = false;  // the gravity object orders it
  container->m_PFloor = kKitchenFloor;
  container->m_Value = level;
  container->m_CanGiveWater = gives;
  container->m_CanRecieveWater = true;
  return container;
}

void Drinks(Workbench& bench, Transform* floor, float groundTop) {
  Container(Standing(bench, floor, "Jug", kJugX, groundTop, {0.5f, 0.7f}, Color(0.6f, 0.8f, 1, 1)), 1, true);
  for (int32_t i = 0; i < 2; ++i) {
    float x = kGlassesX + kGlassGap * static_cast<float>(i);
    Container(Standing(bench, floor, "Glass" + std::to_string(i + 1), x, groundTop, {0.3f, 0.45f},
                       Color(0.85f, 0.95f, 1, 1)),
              0, true);
  }
}

}  // namespace

void Build(Workbench& bench, Transform* floor, int32_t index, float groundTop) {
  if (index != kKitchenFloor) return;
  Foods(bench, floor, groundTop);
  Drinks(bench, floor, groundTop);
}

void AddToCharacter(Workbench& bench, GameObject& character) {
  Transform* root = character.transform();
  GameObject* mouth = bench.Object("MouthTrigger", root->Find(kSpine3));
  // Done after parenting: the trigger hangs from Spine3 but takes the mouth's position. Find's
  // results are used unchecked, so the template needs all three paths.
  mouth->transform()->set_position(root->Find(Character::kMouth)->position());
  mouth->set_layer(kIgnoreRaycastLayer);
  PropParts::KinematicTrigger(mouth, {0.1f, 0.1f});
  mouth->AddComponent<ObjectBottom>();
  mouth->AddComponent<MouthOpen>()->m_CanOrder = false;  // a bone keeps its place
  root->Find(kHead)->gameObject()->AddComponent<FillableMouth>()->m_CanOrder = false;
}

}  // namespace EatingContent
