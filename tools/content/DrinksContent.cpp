/*
 * Builds the kitchen's drinks counter: machines hang over it, and the pots and mugs they fill
 * stand on it. Manifests has to run before Build or Glass, because these load the material and
 * controllers it adds by the same path constants. Vessels that hold liquid go on the water layer,
 * and the juicer and the teapot get a mask of that layer to find them. Build derives the counter's
 * top once, and the helpers measure from it, so a machine's spout, its cup slot and the vessel
 * below stay lined up.
 */
#include "tools/content/DrinksContent.hpp"

#include <nlohmann/json.hpp>

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorController.hpp"
#include "engine/animation/ParticleSystem.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scenes/Resources.hpp"
#include "game/GravityObject.hpp"
#include "game/ObjectBottom.hpp"
#include "game/Snapper.hpp"
#include "game/props/DrinksMashineButton.hpp"
#include "game/props/DrinksMashineSnapperHolder.hpp"
#include "game/props/FillableWater.hpp"
#include "game/props/FillableWaterGlass.hpp"
#include "game/props/JuiceMashine.hpp"
#include "game/props/TeaPot.hpp"
#include "tools/content/ContentManifests.hpp"
#include "tools/content/ProjectBuilder.hpp"
#include "tools/content/PropParts.hpp"
#include "tools/content/Workbench.hpp"

namespace DrinksContent {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;
using Json = nlohmann::ordered_json;

constexpr int32_t kKitchenFloor = 3;
// Layer number turned into a bit mask with one bit set, as the m_MaskWater fields expect.
constexpr int32_t kWaterMask = 1 << ProjectBuilder::kWaterLayer;
// The counter stands from x −10.5 to −2.5, clear of the first ledge and the plate shelf, its top 2.5
// above the ground; the machines hang over it.
constexpr float kCounterLeft = -10.5f, kCounterRight = -2.5f, kCounterHeight = 2.5f;
// Centres from left to right, spaced by the props' widths. The coffee machine, 1.2 wide at −7.3,
// covers −7.9 to −6.7, between the teapot's right edge at −8.2 and the first mug's left edge at
// −6.4.
constexpr float kJuicerX = -9.6f, kTeaPotX = -8.5f, kCoffeeX = -7.3f, kMug1X = -6.2f, kLemonadeX = -4.9f,
                kMug2X = -3.8f, kPot2X = -2.9f;
// The machines' bottoms lie this far above the counter.
constexpr float kMachineLift = 0.6f;
// With machines 0.6 above the counter, a mug of height 0.45 fits beneath with 0.15 to spare and a
// pot of 0.4 with 0.2; taller vessels need more lift.
constexpr Vector2 kMachineSize{1.2f, 1.6f};
constexpr Vector2 kMugSize{0.4f, 0.45f};
constexpr Vector2 kPotSize{0.6f, 0.4f};
const Color kCoffee(0.45f, 0.25f, 0.1f, 1), kLemonade(1, 0.9f, 0.3f, 1), kTea(0.7f, 0.4f, 0.15f, 1);

Engine::AnimatorController* Controller(std::string_view path) {
  return Engine::Resources::Load<Engine::AnimatorController>(path);
}

void Counter(Workbench& bench, Transform* floor, float groundTop) {
  float top = groundTop + kCounterHeight;
  // The slab is 0.2 thick and its centre lies 0.1 below the top, so its upper face is exactly at
  // the height the props stand on. In x it is centred on −6.5 and 8 wide.
  GameObject* counter = bench.Flat("Counter", floor, {(kCounterLeft + kCounterRight) / 2, top - 0.1f, 0.6f},
                                   {kCounterRight - kCounterLeft, 0.2f}, Color(0.6f, 0.45f, 0.3f, 1));
  counter->set_layer(ProjectBuilder::kGroundLayer);
  counter->AddComponent<Engine::BoxCollider2D>()->set_size({1, 1});
}

// Makes a pot that can be carried, filled and poured. The gravity object and the water component
// share one object, so both need the floor, but just one of them may order it.
FillableWater* Pot(Workbench& bench, Transform* floor, const std::string& name, float x, float top) {
  auto* gravity = PropParts::Standing<GravityObject>(bench, floor, name, {x, top, 0}, kPotSize,
                                                     Color(0.7f, 0.7f, 0.75f, 1), kKitchenFloor);
  gravity->m_PickSound = SoundType::PickMetal2;
  GameObject* own = gravity->gameObject();
  own->set_layer(ProjectBuilder::kWaterLayer);
  PropParts::KinematicTrigger(own, {1, 1});
  // The surface sits low inside the pot when empty and at its rim when full (the pot's own units).
  bench.Flat("PotWater", gravity->transform(), {0, -0.35f, -0.01f}, {0.9f, 0.2f},
                                   Color(0.6f, 0.8f, 1, 1));
  auto* pot = own->AddComponent<FillableWater>();
  pot->m_CanOrder = false;  // the gravity object orders it
  pot->m_PFloor = kKitchenFloor;
  pot->m_CanRecieveWater = true;
  pot->m_CanGiveWater = true;
  // The surface's place when full. It starts at −0.35, so it climbs 0.7 of the pot's height, which
  // is 0.28 for a pot 0.4 tall.
  pot->m_Full = {0, 0.35f, -0.01f};
  return pot;
}

void JuiceMachine(Workbench& bench, Transform* floor, float top) {
  auto* juicer = PropParts::BoxOf<JuiceMashine>(bench, floor, "JuiceMashine", {kJuicerX, top + kMachineLift, 0.2f},
                                                kMachineSize, Color(0.9f, 0.5f, 0.2f, 1), kKitchenFloor);
  juicer->m_CanOrder = false;  // it hangs over the counter
  juicer->m_MaskWater = kWaterMask;
  juicer->m_SoundWork = SoundType::JuiceMashine;
  juicer->m_SoundRun = SoundType::CoffeMashine2;
  GameObject* own = juicer->gameObject();
  // The trigger gets the machine's full size, where the pots use {1, 1} in their own units.
  PropParts::KinematicTrigger(own, kMachineSize);
  Transform* at = own->transform();
  bench.Object("MovePosition", at, {0, 0.9f, -0.1f});
  bench.Object("MovePosition2", at, {0, 0.3f, 0.1f});
  GameObject* pivot = bench.Flat("Pivot", at, {0, 0.2f, -0.05f}, {0.5f, 0.5f}, Color(0.8f, 0.8f, 0.8f, 1));
  // The animator sits on the pivot, so the looping "Work" state belongs to that part and not to
  // the whole machine.
  pivot->AddComponent<Engine::Animator>()->set_runtimeAnimatorController(Controller(kJuiceMachineController));
  // The spout lies 1.6 / 2 + 0.05 = 0.85 below the machine's centre, just under its lower edge.
  // Pot1 uses the same x and so stands right below it.
  PropParts::Spout(bench, at, "Particle", {0, -kMachineSize.y / 2 - 0.05f, -0.1f}, Color::white);
  Pot(bench, floor, "Pot1", kJuicerX, top);
}

// Builds the coffee or the lemonade machine; `coffee` picks the look, the fill sound and whether
// there is an animator. The slot below takes a mug, and the button beside it runs the same spout.
DrinksMashineSnapperHolder* DrinksMachine(Workbench& bench, Transform* floor, const std::string& name, float x,
                                          float top, Color drink, bool coffee) {
  GameObject* machine = bench.Object(name, floor, {x, top + kMachineLift + kMachineSize.y / 2, 0.2f});
  bench.Flat("Look", machine->transform(), {}, kMachineSize, coffee ? Color(0.3f, 0.3f, 0.3f, 1) : Color(0.3f, 0.7f, 0.4f, 1));
  if (coffee) machine->AddComponent<Engine::Animator>()->set_runtimeAnimatorController(Controller(kCoffeeMachineController));
  // Heights here are relative to the machine's centre: −(0.6 + 0.8) = −1.4 is the counter. The
  // slot's centre is half a mug higher, at −1.175, and the two offsets of −0.225 below lead back
  // to the counter.
  float slotY = -(kMachineLift + kMachineSize.y / 2);  // the counter's top
  // The z of −0.2 cancels the machine's 0.2, so the slot lies in the same plane as the mugs.
  GameObject* slot = bench.Object("CupSlot", machine->transform(), {0, slotY + kMugSize.y / 2, -0.2f});
  PropParts::KinematicTrigger(slot, {0.8f, 1.2f});
  slot->AddComponent<ObjectBottom>()->m_Center = {0, -kMugSize.y / 2, 0};
  auto* holder = slot->AddComponent<DrinksMashineSnapperHolder>();
  // Has to stay equal to the name Mug gives its glasses.
  holder->m_SnapName = "Mug";
  holder->m_MyOffset = {0, -kMugSize.y / 2, 0};
  holder->m_PFloor = kKitchenFloor;
  holder->m_CanOrder = false;
  // Follows the animator: the lemonade machine has none, so it must not be told to animate.
  holder->m_Animate = coffee;
  holder->m_AnimationSound = SoundType::CoffeMashine;
  holder->m_FillSound = coffee ? SoundType::CoffeMashine2 : SoundType::JuiceMashine;
  holder->m_Particle = PropParts::Spout(bench, machine->transform(), "Particle", {0, -kMachineSize.y / 2, -0.1f}, drink);
  auto* show = PropParts::BoxOf<DrinksMashineButton>(bench, machine->transform(), "ShowButton", {0.4f, 0.3f, -0.05f},
                                                     {0.25f, 0.25f}, Color(0.9f, 0.2f, 0.2f, 1), kKitchenFloor);
  show->m_CanOrder = false;
  // Copied from the holder, so its particle and fill sound must be set before this point.
  show->m_Particle = holder->m_Particle;
  show->m_SoundRun = holder->m_FillSound;
  return holder;
}

void Mug(Workbench& bench, Transform* floor, float x, float top) {
  FillableWaterGlass* mug = Glass(bench, floor, "Mug", {x, top, 0}, kMugSize, Color(1, 1, 1, 1), kKitchenFloor);
  // The glass alone cannot be held by a machine's slot; the snapper is what makes it a mug for the
  // holders.
  mug->gameObject()->AddComponent<Snapper>()->m_PFloor = kKitchenFloor;
}

void TeaPotOnCounter(Workbench& bench, Transform* floor, float top) {
  auto* teaPot = PropParts::Standing<TeaPot>(bench, floor, "TeaPot", {kTeaPotX, top, 0}, {0.6f, 0.5f},
                                             Color(0.9f, 0.9f, 0.85f, 1), kKitchenFloor);
  teaPot->m_PickSound = SoundType::PickPlastic;
  teaPot->m_Color = kTea;
  teaPot->m_MaskWater = kWaterMask;
  // The spout at the pot's right rim (the pot's own units), pouring tea.
  PropParts::Spout(bench, teaPot->transform(), "Particle", {0.6f, 0.3f, -0.01f}, kTea);
}

}  // namespace

// Shared by Mug and usable by other builders, which is why the floor comes in as `index` and is
// not fixed to the kitchen. Both the gravity object and the glass component receive it.
FillableWaterGlass* Glass(Workbench& bench, Transform* parent, const std::string& name, Vector3 at, Vector2 size,
                          Color color, int32_t index) {
  auto* gravity = PropParts::Standing<GravityObject>(bench, parent, name, at, size, color, index);
  gravity->m_PickSound = SoundType::PickPlastic;
  GameObject* own = gravity->gameObject();
  own->set_layer(ProjectBuilder::kWaterLayer);
  PropParts::KinematicTrigger(own, {1, 1});
  auto* drink = bench.Object("PotWater", gravity->transform(), {0, 0, -0.01f})->AddComponent<Engine::MeshRenderer>();
  // The material is shared, so an edit to it through one glass would show in the others.
  drink->set_sharedMaterial(Engine::Resources::Load<Engine::Material>(kDrinkMaterial));
  auto* glass = own->AddComponent<FillableWaterGlass>();
  glass->m_CanOrder = false;  // the gravity object orders it
  glass->m_PFloor = index;
  glass->m_CanRecieveWater = true;
  glass->m_CanGiveWater = true;
  return glass;
}

void Manifests(ContentSet& set) {
  Json drink = {{"shader", "Sprites/Default"},
                {"properties", {{{"name", "_Alpha"}, {"type", "Float"}, {"value", 0}}}}};
  ContentManifests::Add(set, kDrinkMaterial, "mat", drink);
  // The coffee state plays for 1.9 seconds and then falls back to "Idle" by itself; the juicer's
  // "Work" state loops until it is switched.
  ContentManifests::Add(set, kCoffeeMachineController, "controller",
                        ContentManifests::MachineController("CoffeMashine", 1.9f, false));
  ContentManifests::Add(set, kJuiceMachineController, "controller",
                        ContentManifests::MachineController("Work", 0.5f, true));
}

void Build(Workbench& bench, Transform* floor, int32_t index, float groundTop) {
  if (index != kKitchenFloor) return;
  // The same sum as in Counter; both use kCounterHeight, so the props keep standing on the counter
  // if it changes.
  float top = groundTop + kCounterHeight;
  Counter(bench, floor, groundTop);
  JuiceMachine(bench, floor, top);
  TeaPotOnCounter(bench, floor, top);
  DrinksMachine(bench, floor, "CoffeMashine", kCoffeeX, top, kCoffee, true);
  Mug(bench, floor, kMug1X, top);
  DrinksMachine(bench, floor, "LemonadeMashine", kLemonadeX, top, kLemonade, false);
  Mug(bench, floor, kMug2X, top);
  Pot(bench, floor, "Pot2", kPot2X, top);
}

}  // namespace DrinksContent
