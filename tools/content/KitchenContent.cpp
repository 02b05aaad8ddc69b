/*
 * Furnishes the kitchen floor's right worktop by asking the workbench for objects, adding
 * components to them and filling in the components' fields. Build turns other floors away, lays
 * the worktop and hands its top height to one builder per machine, so the heights follow from a
 * single number while the x places come from the constants. Pictures, clips and the scoop's
 * controller are loaded by paths that KitchenParts::Manifests writes, so names must agree in both
 * places. The machines refer to their templates directly, and the sifter finds the cone by its
 * layer.
 */
#include "tools/content/KitchenContent.hpp"

#include <string>
#include <vector>

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorController.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scenes/Resources.hpp"
#include "game/GravityObject.hpp"
#include "game/ObjectColor.hpp"
#include "game/props/FoodExchanger.hpp"
#include "game/props/IceCream.hpp"
#include "game/props/IceCreamInstanceCreator.hpp"
#include "game/props/IceCreamPicker.hpp"
#include "game/props/IceCreamPot.hpp"
#include "game/props/Sift.hpp"
#include "game/props/Tomato.hpp"
#include "tools/content/KitchenParts.hpp"
#include "tools/content/PropParts.hpp"
#include "tools/content/Workbench.hpp"

namespace KitchenContent {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;
using KitchenParts::kKitchenFloor;
using KitchenParts::OnTop;

// Left to right on a worktop that spans 3.5 to 15.5. The exchanger is 1.4 wide and covers 4.3 to
// 5.7, so the second input, 0.3 wide at 4.15, ends just at its left edge, and the landing places
// from 6.2 on lie clear to its right.
constexpr float kInputsX = 3.8f, kInputGap = 0.35f, kExchangerX = 5, kLandingX = 6.2f, kLandingGap = 0.4f;
constexpr Vector2 kExchangerSize{1.4f, 1.6f};
constexpr Vector2 kOutputSize{0.3f, 0.3f};
constexpr float kConeX = 8.2f, kScoopX = 9.1f, kTubsX = 9.8f, kTubGap = 0.5f, kSiftX = 11.4f, kSauceX = 11.9f;
constexpr Vector2 kConeSize{0.3f, 0.45f};
constexpr float kScoopGrowth = 0.27f;  // a scoop place above the one below, in the cone's own units

// An output template standing where its copies land; inactive, so it only serves as their original.
GameObject* Output(Workbench& bench, Transform* floor, const std::string& name, float x, float top, Color color) {
  // The outputs keep the plain flat sprite and differ by colour and name, while the two inputs get
  // pictures of their own.
  auto* food = OnTop<GravityObject>(bench, floor, name, x, top, kOutputSize, color);
  food->gameObject()->set_tag("Food");
  food->m_PickSound = SoundType::PickPlastic;
  food->gameObject()->SetActive(false);
  return food->gameObject();
}

// The name picks the input's picture through the same path that Exchanger uses for the prop, so
// the recipe and the prop show one sprite. The name has to be in the food list of
// KitchenParts.cpp, which decides the pictures that get a manifest. The outputs refer to the
// inactive templates themselves, in the order given.
ChangableObject Recipe(const char* name, std::vector<GameObject*> outputs) {
  ChangableObject recipe;
  recipe.Name = name;
  recipe.m_Input = Engine::Resources::Load<Engine::Sprite>(KitchenParts::FoodSpritePath(name));
  for (GameObject* output : outputs) recipe.m_Outputs.emplace_back(output);
  return recipe;
}

// Builds the two inputs, then the machine with its emitters and markers, then the output
// templates; the recipes come last because they need the templates to exist. Orange yields one
// food, Milk three.
void Exchanger(Workbench& bench, Transform* floor, float top) {
  const struct {
    const char* name;
    const char* tag;
    Color color;
  } inputs[] = {{"Orange", "FoodExchangable", Color(1, 0.6f, 0.1f, 1)},
                {"Milk", "FoodExchangableNoEat", Color(0.95f, 0.95f, 1, 1)}};
  float x = kInputsX;
  for (const auto& input : inputs) {
    auto* food = OnTop<GravityObject>(bench, floor, input.name, x, top, kOutputSize, input.color);
    food->GetComponent<Engine::SpriteRenderer>()->set_sprite(
        Engine::Resources::Load<Engine::Sprite>(KitchenParts::FoodSpritePath(input.name)));
    food->gameObject()->set_tag(input.tag);
    food->m_PickSound = SoundType::PickPlastic;
    x += kInputGap;
  }
  auto* machine = OnTop<FoodExchanger>(bench, floor, "FoodExchanger", kExchangerX, top, kExchangerSize,
                                       Color(0.4f, 0.6f, 0.8f, 1));
  machine->m_CanOrder = false;
  GameObject* body = machine->gameObject();
  // The trigger's size is in the machine's own units, so 1 × 1 covers its 1.4 × 1.6 body.
  PropParts::KinematicTrigger(body, {1, 1});
  KitchenParts::LegacyAnimation(body, KitchenParts::kExchangerClip);
  Transform* own = body->transform();
  KitchenParts::Emitter(bench, own, "Particle_flow", {0, 0.55f, 0});
  KitchenParts::Emitter(bench, own, "Particle", {0.4f, -0.2f, 0});
  bench.Object("DestroyPosition", own, {0, 0.3f, 0.1f});
  // Outputs come out at the machine's foot, their centre half their height above the worktop.
  const float outputY = (kOutputSize.y / 2 - kExchangerSize.y / 2) / kExchangerSize.y;
  // The machine's children are placed in its own units, hence the division by its height: (0.15 -
  // 0.8) / 1.6 = -0.40625, which is 0.65 below the centre and so 0.15 above the worktop. The x of
  // 0.45 is 0.63 to the right, at 5.63.
  bench.Object("CreatePosition", own, {0.45f, outputY, 0});
  std::vector<GameObject*> juice{Output(bench, floor, "OrangeJuice", kLandingX, top, Color(1, 0.7f, 0.2f, 1))};
  std::vector<GameObject*> dairy;
  const char* dairyNames[] = {"Butter", "Yoghurt", "Cream"};
  // The step i + 1 leaves 6.2 to the juice and puts the dairy templates at 6.6, 7 and 7.4, so no
  // two foods land in one spot. The tint runs from (1, 0.95, 0.7) to (1, 0.85, 0.9).
  for (int32_t i = 0; i < 3; ++i)
    dairy.push_back(Output(bench, floor, dairyNames[i], kLandingX + kLandingGap * (i + 1), top,
                           Color(1, 0.95f - 0.05f * i, 0.7f + 0.1f * i, 1)));
  machine->m_Changables = {Recipe("Orange", juice), Recipe("Milk", dairy)};
}

// The splat a fallen scoop leaves: inactive, the broom fades it.
GameObject* FallenTemplate(Workbench& bench, Transform* floor, float groundTop) {
  // Half of the splat's height of 0.06 is 0.03, so it lies flat on the ground under the cone, not
  // on the worktop.
  GameObject* splat = bench.Flat("FallenSplat", floor, {kConeX, groundTop + 0.03f, 0.2f}, {0.4f, 0.06f},
                                 Color(1, 1, 1, 1));
  splat->AddComponent<Engine::BoxCollider2D>();
  splat->SetActive(false);
  return splat;
}

// The cone on its stand: scoop places "1" to "5", the unused "6" and the falling template "7", each
// with two sprinkles; its second collider is the scoop trigger.
void ConeStand(Workbench& bench, Transform* floor, float top, float groundTop) {
  // The stand is 0.1 high with its centre at 0.05, which is why the cone is set at top + 0.1;
  // change both together.
  bench.Flat("ConeStand", floor, {kConeX, top + 0.05f, 0.1f}, {0.6f, 0.1f}, Color(0.6f, 0.6f, 0.65f, 1));
  auto* creator = OnTop<IceCreamInstanceCreator>(bench, floor, "Cone", kConeX, top + 0.1f, kConeSize,
                                                 Color(0.85f, 0.65f, 0.35f, 1));
  creator->m_ResetRotation = true;
  GameObject* cone = creator->gameObject();
  // The sifter's mask in Pourers selects this layer; a cone on another layer would be outside that
  // mask.
  cone->set_layer(KitchenParts::kPropsLayer);
  auto* gravity = cone->AddComponent<GravityObject>();
  gravity->m_PFloor = kKitchenFloor;
  gravity->m_PickSound = SoundType::PickIceCream;
  gravity->m_DropSound = SoundType::DropIceCream;
  // Places 1 to 5 rise from 0.55 by 0.27 to 0.82, 1.09, 1.36 and 1.63. The minimum holds 6 and 7
  // at the height of 5, and the falling z draws a higher number in front of a lower one.
  for (int32_t place = 1; place <= 7; ++place) {
    GameObject* scoop = bench.Flat(std::to_string(place), cone->transform(),
                                   {0, 0.55f + kScoopGrowth * static_cast<float>(std::min(place, 5) - 1), -0.01f * place},
                                   {1.3f, 0.35f}, Color::white);
    for (int32_t i = 0; i < 2; ++i)
      bench.Flat("Sprinkle", scoop->transform(), {0.25f * (i ? 1.0f : -1.0f), 0.2f, -0.01f}, {0.15f, 0.3f}, Color::white)
          ->SetActive(false);
    if (place == 7) KitchenParts::LegacyAnimation(scoop, KitchenParts::kScoopFallClip);
    // Switched off once its sprinkles and clip are in place, so the cone starts out empty.
    scoop->SetActive(false);
  }
  auto* trigger = cone->AddComponent<Engine::BoxCollider2D>();
  trigger->set_isTrigger(true);
  trigger->set_size({1.2f, 0.3f});
  // The same height as scoop place 1, so the trigger lies where the first scoop sits.
  trigger->set_offset({0, 0.55f});
  cone->AddComponent<Engine::Rigidbody2D>()->set_bodyType(Engine::RigidbodyType2D::Kinematic);
  auto* iceCream = cone->AddComponent<IceCream>();
  // The splat hangs under the floor and not under the cone, so it neither moves nor scales with
  // it.
  iceCream->m_FallenObject = FallenTemplate(bench, floor, groundTop);
  iceCream->m_Colors = {Color(1, 0.2f, 0.4f, 1), Color(0.3f, 0.8f, 1, 1), Color(1, 0.9f, 0.2f, 1),
                        Color(0.5f, 1, 0.4f, 1)};
}

void ScoopAndTubs(Workbench& bench, Transform* floor, float top) {
  auto* scoop = OnTop<IceCreamPicker>(bench, floor, "IceCreamScoop", kScoopX, top, {0.45f, 0.12f},
                                      Color(0.75f, 0.75f, 0.8f, 1));
  scoop->m_PickSound = SoundType::PickMetal2;
  scoop->m_DropSound = SoundType::DropMetal2;
  // The animator sits on a child of its own, with the ice cream below it, so what it animates
  // stays apart from the scoop's own transform, which moves when the scoop is carried.
  GameObject* anim = bench.Object("Anim", scoop->transform());
  anim->AddComponent<Engine::Animator>()->set_runtimeAnimatorController(
      Engine::Resources::Load<Engine::AnimatorController>(KitchenParts::kScoopController));
  bench.Flat("IceCream", anim->transform(), {0.4f, 0.8f, -0.01f}, {0.5f, 1.5f}, Color::white);
  const struct {
    const char* name;
    Color flavour;
  } tubs[] = {{"TubVanilla", Color(1, 0.95f, 0.75f, 1)},
              {"TubStrawberry", Color(1, 0.5f, 0.6f, 1)},
              {"TubChocolate", Color(0.45f, 0.25f, 0.15f, 1)}};
  float x = kTubsX;
  // The tubs stand at 9.8, 10.3 and 10.8; being 0.4 high, their centres are 0.2 above the worktop.
  // One flavour value feeds both the tint and ObjectColor, which keeps the visible and the stored
  // colour equal.
  for (const auto& tub : tubs) {
    GameObject* pot = bench.Flat(tub.name, floor, {x, top + 0.2f, 0.1f}, {0.45f, 0.4f}, tub.flavour);
    PropParts::KinematicTrigger(pot, {1, 1});
    pot->AddComponent<ObjectColor>()->m_Color = tub.flavour;
    pot->AddComponent<IceCreamPot>();
    x += kTubGap;
  }
}

void Pourers(Workbench& bench, Transform* floor, float top) {
  auto* sift = OnTop<Sift>(bench, floor, "Sifter", kSiftX, top, {0.25f, 0.35f}, Color(0.9f, 0.9f, 0.95f, 1));
  // A mask has one bit per layer, so layer 9 becomes 1 << 9 = 512.
  sift->m_MaskWater = 1 << KitchenParts::kPropsLayer;  // the cones
  // In the sifter's own units 0.5 is its lower edge, so -0.6 lies just below it; the sauce's
  // emitter at 0.6 lies just above its top.
  KitchenParts::Emitter(bench, sift->transform(), "Particle", {0, -0.6f, 0});
  auto* sauce = OnTop<Tomato>(bench, floor, "ChocolateSauce", kSauceX, top, {0.2f, 0.45f}, Color(0.35f, 0.2f, 0.1f, 1));
  sauce->m_PickSound = SoundType::PickBottle1;
  sauce->m_DropSound = SoundType::DropBottle1;
  KitchenParts::Emitter(bench, sauce->transform(), "Particle", {0, 0.6f, 0});
}

}  // namespace

void Build(Workbench& bench, Transform* floor, int32_t index, float groundTop) {
  if (index != kKitchenFloor) return;
  const float top = groundTop + KitchenParts::kWorktopHeight;
  KitchenParts::Worktop(bench, floor, "MachinesWorktop", 3.5f, 15.5f, groundTop);
  Exchanger(bench, floor, top);
  ConeStand(bench, floor, top, groundTop);
  ScoopAndTubs(bench, floor, top);
  Pourers(bench, floor, top);
}

}  // namespace KitchenContent
