/*
 * Builds the kitchen's cooking props and wires up the components that work as a group. Build turns
 * the ground height into a worktop height and passes it down, so the helpers place their props
 * relative to that surface. Props are linked in two ways: by pointer, as from the oven to the
 * fire's flames, and by matching text, as between the slot's snap name and the dough's object
 * name, so such texts have to change together. Parts that appear later in play are created here as
 * inactive objects or disabled components.
 */
#include "tools/content/CookingContent.hpp"

#include <string>

#include "engine/animation/ParticleSystem.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "engine/scenes/Resources.hpp"
#include "game/CanEatFood.hpp"
#include "game/GravityObject.hpp"
#include "game/ObjectBottom.hpp"
#include "game/Snapper.hpp"
#include "game/TweenSpriteColor.hpp"
#include "game/props/Dough.hpp"
#include "game/props/FlameResizer.hpp"
#include "game/props/HamburgerOven.hpp"
#include "game/props/ObjectInstanceCreator.hpp"
#include "game/props/PicaBake.hpp"
#include "game/props/PizzaPart.hpp"
#include "game/props/Plate.hpp"
#include "game/props/PotatoBag.hpp"
#include "game/props/PotatoSnapper.hpp"
#include "game/props/Rice.hpp"
#include "game/props/RollingPin.hpp"
#include "packages/propertytween/TweenScale.hpp"
#include "tools/content/GameManifests.hpp"
#include "tools/content/KitchenParts.hpp"
#include "tools/content/PropParts.hpp"
#include "tools/content/ProjectBuilder.hpp"
#include "tools/content/Workbench.hpp"

namespace CookingContent {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;
using KitchenParts::kKitchenFloor;
using KitchenParts::OnTop;

constexpr float kShelfHeight = 2.5f;  // the shelf above the left worktop
// Centres along the floor's x axis; a gap is the step from one prop of a row to the next. The
// toppings land at −11, −10.6 and −10.2 and the logs at −9.6, −9.25 and −8.9, which leaves the
// place at −7.5 free for the fire.
constexpr float kDoughX = -13, kPinX = -11.8f, kToppingsX = -11, kToppingGap = 0.4f;
constexpr float kLogsX = -9.6f, kLogGap = 0.35f, kFireX = -7.5f, kOvenX = -5.8f, kGrillX = -4;
constexpr float kRiceX = 12.6f, kPiecesX = 13.3f, kPieceGap = 0.45f, kPlateX = 15;
constexpr float kPotatoBagX = -11, kOilX = -9.3f, kPotatoSlotX = -7.6f, kPotatoesX = -6.8f;
constexpr float kFlameSeconds = 0.4f;

// Adds a disabled looping source to a machine. The grill stores the returned pointer, while the
// oven gets the component without a pointer to it.
Engine::AudioSource* LoopingSource(GameObject* object, SoundType sound) {
  auto* source = object->AddComponent<Engine::AudioSource>();
  source->clip = Engine::Resources::Load<Engine::AudioClip>(GameManifests::SoundPath(sound));
  source->loop = true;
  source->set_enabled(false);  // the machine switches it on; enabling plays it
  return source;
}

// The dough on its stand: taken, it leaves the next one there; rolled, it shows its pizza; it fits
// the oven's slot and is eaten once baked.
void DoughStand(Workbench& bench, Transform* floor, float top) {
  bench.Flat("DoughStand", floor, {kDoughX, top + 0.05f, 0.1f}, {0.9f, 0.1f}, Color(0.6f, 0.45f, 0.3f, 1));
  // OnTop returns the component it adds; the remaining parts go on that component's object. The
  // oven's slot asks for the same name, "Dough".
  auto* creator = OnTop<ObjectInstanceCreator>(bench, floor, "Dough", kDoughX, top + 0.1f, {0.6f, 0.3f},
                                               Color(0.95f, 0.9f, 0.75f, 1));
  GameObject* dough = creator->gameObject();
  PropParts::KinematicTrigger(dough, {1, 1});
  dough->AddComponent<Snapper>()->m_PFloor = kKitchenFloor;
  auto* gravity = dough->AddComponent<GravityObject>();
  gravity->m_PFloor = kKitchenFloor;
  gravity->m_PickSound = SoundType::PickDough;
  gravity->m_DropSound = SoundType::DropDough;
  dough->AddComponent<Dough>();
  // Not eatable at the start, since the dough is still raw here.
  dough->AddComponent<CanEatFood>()->m_Eatable = false;
  // The baking tint from white to light brown starts disabled, so it does not run while the dough
  // lies on its stand.
  auto* bake = dough->AddComponent<TweenSpriteColor>();
  bake->from = Color::white;
  bake->to = Color(0.95f, 0.75f, 0.45f, 1);
  bake->ignoreTimeScale = false;
  bake->set_enabled(false);
  // Sized for the base's unit scale once rolled.
  bench.Flat("Pizza", dough->transform(), {0, 0, -0.001f}, {1.1f, 0.2f}, Color(0.95f, 0.8f, 0.5f, 1))->SetActive(false);
  GameObject* puff = bench.Object("Particle_Puff", dough->transform());
  puff->AddComponent<Engine::ParticleSystem>()->main.loop = false;
  puff->SetActive(false);
}

void PinAndToppings(Workbench& bench, Transform* floor, float top) {
  auto* pin = OnTop<RollingPin>(bench, floor, "RollingPin", kPinX, top, {0.9f, 0.15f}, Color(0.8f, 0.6f, 0.4f, 1));
  pin->m_PickSound = SoundType::PickWood;
  pin->m_DropSound = SoundType::DropWood;
  KitchenParts::Emitter(bench, pin->transform(), "Particle");
  const struct {
    const char* name;
    Color color;
  } toppings[] = {{"Salami", Color(0.8f, 0.15f, 0.15f, 1)},
                  {"Olive", Color(0.15f, 0.2f, 0.1f, 1)},
                  {"Pepper", Color(0.2f, 0.7f, 0.2f, 1)}};
  float x = kToppingsX;
  for (const auto& topping : toppings) {
    auto* part = OnTop<PizzaPart>(bench, floor, topping.name, x, top, {0.25f, 0.08f}, topping.color);
    part->m_CanOrder = false;  // its gravity object orders it
    // This component is added separately from OnTop, so its floor has to be set here.
    part->gameObject()->AddComponent<GravityObject>()->m_PFloor = kKitchenFloor;
    x += kToppingGap;
  }
}

// The fire with three flickering flames and the logs that feed it.
FlameResizer* Fire(Workbench& bench, Transform* floor, float top) {
  GameObject* fire = bench.Object("Fire", floor, {kFireX, top + 0.4f, 0});
  PropParts::KinematicTrigger(fire, {1, 0.8f});
  for (int32_t i = 0; i < 3; ++i) {
    // The x offsets come out as −0.25, 0 and 0.25 around the fire's centre, and the green share as
    // 0.5, 0.65 and 0.8, so the flames go from orange towards yellow.
    GameObject* flame = bench.Flat("Flame" + std::to_string(i + 1), fire->transform(), {0.25f * (i - 1.0f), 0, -0.01f},
                                   {0.3f, 0.6f}, Color(1, 0.5f + 0.15f * i, 0.1f, 1));
    auto* flicker = flame->AddComponent<TweenScale>();
    flicker->from = {0.5f, 0.5f, 1};
    flicker->to = {0.8f, 0.8f, 1};
    flicker->style = PropertyTween::Style::PingPong;
    // Durations of 0.4, 0.5 and 0.6 seconds keep the flames from pulsing in step.
    flicker->duration = kFlameSeconds + 0.1f * i;
    flicker->ignoreTimeScale = false;
  }
  for (int32_t i = 0; i < 3; ++i) {
    auto* log = OnTop<GravityObject>(bench, floor, "Log" + std::to_string(i + 1), kLogsX + kLogGap * i, top,
                                     {0.3f, 0.1f}, Color(0.45f, 0.3f, 0.15f, 1));
    // The object names differ by their number, so the shared tag is what marks all three as logs.
    log->gameObject()->set_tag("Log");
    log->m_PickSound = SoundType::PickWood;
    log->m_DropSound = SoundType::DropWood;
  }
  // Added last, when the three flames are already children of the fire. Build passes the returned
  // pointer on to the oven.
  return fire->AddComponent<FlameResizer>();
}

// The pizza oven: its slot takes a dough; it bakes while the fire burns high.
void Oven(Workbench& bench, Transform* floor, float top, FlameResizer* flames) {
  // The centre lies half the body's height above the worktop, so the body of height 1 stands on
  // it; the ObjectBottom centre of −0.5 marks that same level.
  GameObject* oven = bench.Object("Oven", floor, {kOvenX, top + 0.5f, 0});
  bench.Flat("OvenBody", oven->transform(), {0, 0, 0.05f}, {1.2f, 1}, Color(0.5f, 0.3f, 0.25f, 1));
  PropParts::KinematicTrigger(oven, {1.2f, 1});
  oven->AddComponent<ObjectBottom>()->m_Center = {0, -0.5f, 0};
  auto* slot = oven->AddComponent<SnapperHolder>();
  slot->m_PFloor = kKitchenFloor;
  slot->m_CanOrder = false;
  // Has to stay equal to the object name given in DoughStand.
  slot->m_SnapName = "Dough";
  // Relative to the oven's centre: 0.5 − 0.35 puts the dough 0.15 above the worktop, inside the
  // body.
  slot->m_MyOffset = {0, -0.35f, 0};
  auto* bake = oven->AddComponent<PicaBake>();
  bake->m_Flames = flames;
  bake->m_Snapper = slot;
  bake->m_Particle = KitchenParts::Emitter(bench, oven->transform(), "Heat", {0, 0.6f, 0});
  LoopingSource(oven, SoundType::CircleSpin);
}

void Grill(Workbench& bench, Transform* floor, float top) {
  GameObject* grill = bench.Flat("Grill", floor, {kGrillX, top + 0.1f, 0}, {1, 0.2f}, Color(0.25f, 0.25f, 0.25f, 1));
  // The trigger is taller than the grill's bar, so it also covers the space just above it, where
  // food lies.
  PropParts::KinematicTrigger(grill, {1, 3});
  auto* oven = grill->AddComponent<HamburgerOven>();
  // This component takes the emitter's game object, whereas the oven's PicaBake takes the emitter
  // itself.
  oven->m_Particle = KitchenParts::Emitter(bench, grill->transform(), "Sizzle", {0, 1, 0})->gameObject();
  oven->m_Audio = LoopingSource(grill, SoundType::WaterSound);
}

// The rice dish with its toppings hidden, the four pieces that show them, and a plate.
void RiceAndPlate(Workbench& bench, Transform* floor, float top) {
  GameObject* dish = bench.Object("RiceDish", floor, {kRiceX, top + 0.1f, 0});
  bench.Flat("Rice", dish->transform(), {0, 0, 0.01f}, {0.8f, 0.2f}, Color(0.97f, 0.97f, 0.9f, 1));
  PropParts::KinematicTrigger(dish, {0.8f, 0.6f});
  const struct {
    const char* topping;
    const char* piece;
    Color color;
  } kinds[] = {{"Cheese", "SushiPiece", Color(1, 0.9f, 0.4f, 1)},
               {"Shrims", "Shrimp", Color(1, 0.55f, 0.45f, 1)},
               {"Brocol", "Brocoli", Color(0.2f, 0.6f, 0.2f, 1)},
               {"Mushroom", "Mushroom", Color(0.75f, 0.65f, 0.55f, 1)}};
  float x = kPiecesX;
  // A row ties a hidden topping on the dish to the loose piece of the same colour. The pieces
  // stand at 13.3, 13.75, 14.2 and 14.65.
  for (const auto& kind : kinds) {
    bench.Flat(kind.topping, dish->transform(), {0, 0.12f, -0.01f}, {0.5f, 0.12f}, kind.color)->SetActive(false);
    auto* piece = OnTop<GravityObject>(bench, floor, kind.piece, x, top, {0.3f, 0.15f}, kind.color);
    piece->m_PickSound = SoundType::PickPlastic;
    // A body of its own keeps its overlap with the plate when the plate carries it.
    piece->gameObject()->AddComponent<Engine::Rigidbody2D>()->set_bodyType(Engine::RigidbodyType2D::Kinematic);
    x += kPieceGap;
  }
  // Comes after the loop, so the hidden toppings already exist under the dish when the component
  // is added.
  dish->AddComponent<Rice>();
  // The plate's origin is its bottom: food that lands on its level lands on it, lower food beside it.
  GameObject* dinner = bench.Object("DinnerPlate", floor, {kPlateX, top, 0});
  bench.Flat("PlateLook", dinner->transform(), {0, 0.04f, 0}, {0.8f, 0.08f}, Color(1, 1, 1, 1));
  PropParts::KinematicTrigger(dinner, {0.8f, 0.5f});
  // Needs the collider that KinematicTrigger has just added. Raising it by half its height of 0.5
  // makes the trigger span 0 to 0.5 above the plate's bottom instead of reaching below it.
  dinner->GetComponent<Engine::BoxCollider2D>()->set_offset({0, 0.25f});
  dinner->AddComponent<ObjectBottom>()->m_Width = 0.8f;
  auto* plate = dinner->AddComponent<Plate>();
  plate->m_PFloor = kKitchenFloor;
  plate->m_PickSound = SoundType::PickGlass;
  plate->m_DropSound = SoundType::DropGlass;
}

// The potato bag that splashes in the oil, and the slot that fixes potatoes.
void Potatoes(Workbench& bench, Transform* floor, float top) {
  OnTop<PotatoBag>(bench, floor, "PotatoBag", kPotatoBagX, top, {0.5f, 0.6f}, Color(0.7f, 0.55f, 0.35f, 1));
  GameObject* oil = bench.Flat("Oil", floor, {kOilX, top + 0.1f, 0.4f}, {1.2f, 0.2f}, Color(0.95f, 0.8f, 0.2f, 1));
  oil->set_tag("Oil");
  oil->set_layer(ProjectBuilder::kGroundLayer);
  // A plain collider on the ground layer, unlike the triggers of the other props here.
  oil->AddComponent<Engine::BoxCollider2D>();
  GameObject* holder = bench.Flat("PotatoSlot", floor, {kPotatoSlotX, top + 0.15f, 0.1f}, {0.6f, 0.3f},
                                  Color(0.5f, 0.5f, 0.5f, 1));
  PropParts::KinematicTrigger(holder, {1, 1});
  holder->AddComponent<ObjectBottom>();
  auto* slot = holder->AddComponent<PotatoSnapper>();
  slot->m_PFloor = kKitchenFloor;
  slot->m_CanOrder = false;
  // Matches by tag, because the potatoes' names differ: "Potato1" and "Potato2" both carry
  // "Potatoes".
  slot->m_SnapTags = {"Potatoes"};
  for (int32_t i = 0; i < 2; ++i) {
    auto* potato = OnTop<GravityObject>(bench, floor, "Potato" + std::to_string(i + 1), kPotatoesX + 0.4f * i, top,
                                        {0.25f, 0.2f}, Color(0.85f, 0.7f, 0.4f, 1));
    potato->gameObject()->set_tag("Potatoes");
    potato->gameObject()->AddComponent<Snapper>()->m_PFloor = kKitchenFloor;
  }
}

}  // namespace

// Positions are fixed, so a second call for the kitchen would add a second set of props. The
// worktop laid here ends at x −2.5; the rice and the plate, from 12.6 on, count on a surface of
// the same height on the right.
void Build(Workbench& bench, Transform* floor, int32_t index, float groundTop) {
  if (index != kKitchenFloor) return;
  const float top = groundTop + KitchenParts::kWorktopHeight;
  KitchenParts::Worktop(bench, floor, "CookingWorktop", -14, -2.5f, groundTop);
  DoughStand(bench, floor, top);
  PinAndToppings(bench, floor, top);
  // Fire is called as an argument, so the flames exist before the oven that points to them.
  Oven(bench, floor, top, Fire(bench, floor, top));
  Grill(bench, floor, top);
  RiceAndPlate(bench, floor, top);
  // Worktop takes a ground height, not a surface height: raising the ground by 2.5 raises the
  // surface by as much, which is the level passed to Potatoes.
  KitchenParts::Worktop(bench, floor, "PotatoShelf", -14, -5.5f, groundTop + kShelfHeight);
  Potatoes(bench, floor, top + kShelfHeight);
}

}  // namespace CookingContent
