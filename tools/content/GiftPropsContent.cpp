/*
 * Writes the manifests for a gift machine and a gift bag, then builds both as objects on one
 * floor. The builders load the controller and the sprites by the same paths the manifests are
 * stored under, so Manifests has to run before Build. Build hands the ground's height to both
 * props, which place themselves by it, and adds nothing to the other floors. The box is made once,
 * as an inactive child of the machine, with its belt path, its look and the way it is held already
 * set.
 */
#include "tools/content/GiftPropsContent.hpp"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorController.hpp"
#include "engine/animation/ParticleSystem.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scenes/Resources.hpp"
#include "game/ArmsUpMount.hpp"
#include "game/MaterialOffsetAnimation.hpp"
#include "game/ObjectBottom.hpp"
#include "game/TweenLocalPosition.hpp"
#include "game/props/GiftBag.hpp"
#include "game/props/GiftBox.hpp"
#include "game/props/GiftMashine.hpp"
#include "tools/content/ContentSet.hpp"
#include "tools/content/GameManifests.hpp"
#include "tools/content/PropParts.hpp"
#include "tools/content/Workbench.hpp"

namespace GiftPropsContent {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;
using Json = nlohmann::ordered_json;

constexpr int32_t kFashionFloor = 1;
constexpr std::string_view kMachineController = "Game/Props/GiftMashine";
constexpr std::string_view kFullBag = "Game/Props/GiftBagFull";
constexpr std::string_view kFullBagBackground = "Game/Props/GiftBagFullBackground";
constexpr int32_t kSpritePixels = 4;
// Between the dad and the grandma; the bag beyond the grandma.
constexpr float kMachineX = 7.6f;
constexpr Vector2 kMachineSize{1.4f, 1.6f};
constexpr float kBoxSize = 0.5f;
constexpr float kBeltSeconds = 1;
constexpr float kBagX = 10.3f;
constexpr Vector2 kBagSize{0.6f, 0.6f};

std::string Text(const Json& manifest) { return manifest.dump(2) + "\n"; }

// The sprite of a strip of the flat sheet: full bags show different pixels from empty ones.
Json StripSprite(int32_t row) {
  // Row 1 gives the rectangle from (0, 1), 4 pixels wide and 1 high. At 4 pixels per unit that is
  // 1 unit wide and 0.25 high, with the pivot in its middle.
  Json sprite;
  sprite["rect"] = {{"x", 0}, {"y", row}, {"width", kSpritePixels}, {"height", 1}};
  sprite["pivot"] = {{"x", 0.5}, {"y", 0.5}};
  sprite["pixelsPerUnit"] = kSpritePixels;
  return sprite;
}

// Idle loops until the trigger "Play" starts Wrap, which runs once for 0.8 s and then, at exit
// time 1 (its full length), goes back to Idle without a condition. The first transition names no
// source state. The trigger's name stands in the parameter list and in the condition, and the two
// have to match.
Json MachineController() {
  Json play = Json::array({{{"parameter", "Play"}, {"mode", "If"}}});
  Json controller;
  controller["parameters"] = {{{"name", "Play"}, {"type", "Trigger"}}};
  controller["layers"] = {{{"name", "Base Layer"},
                           {"defaultState", "Idle"},
                           {"states",
                            {{{"name", "Idle"}, {"length", 1}, {"loop", true}},
                             {{"name", "Wrap"}, {"length", 0.8f}, {"loop", false}}}},
                           {"transitions",
                            {{{"to", "Wrap"}, {"conditions", play}},
                             {{"from", "Wrap"}, {"to", "Idle"}, {"exitTime", 1}, {"conditions", Json::array()}}}}}};
  return controller;
}

// The template of every box: wrapping and ribbon (its first child) in two colours, held up in both
// hands, sparkling when it bursts, riding the belt from the intake to the top of the machine.
void BoxTemplate(Workbench& bench, Transform* machine) {
  GameObject* box =
      PropParts::StandingFlat(bench, machine, "GiftBox", {}, {kBoxSize, kBoxSize}, Color(0.9f, 0.2f, 0.3f, 1));
  // The same point as the tween's start below, so the box does not jump when the tween begins.
  box->transform()->set_localPosition({0, 0.2f, -0.2f});
  // Sized in the box's own units: 0.25 of 0.5 makes the ribbon 0.125 wide, over the box's full
  // height. It has to be added before the particle object to stay the first child.
  bench.Flat("Ribbon", box->transform(), {0, 0, -0.01f}, {0.25f, 1}, Color(1, 0.9f, 0.3f, 1));
  Engine::ParticleSystem* sparkle =
      bench.Object("Particle_flow", box->transform())->AddComponent<Engine::ParticleSystem>();
  sparkle->main.startLifetime = Engine::MinMaxCurve(0.6f);
  sparkle->main.startColor = Engine::MinMaxGradient(Color(1, 1, 0.6f, 1));
  sparkle->emission.rateOverTime = Engine::MinMaxCurve(40.0f);
  sparkle->gameObject()->SetActive(false);
  auto* path = box->AddComponent<TweenLocalPosition>();
  path->from = {0, 0.2f, -0.2f};
  // The path ends with the box standing on the machine's top edge: 1.6 / 2 + 0.5 / 2 = 1.05 above
  // the machine's centre, which puts the box's lower side at 0.8.
  path->to = {0, kMachineSize.y / 2 + kBoxSize / 2, -0.2f};
  path->duration = kBeltSeconds;
  path->ignoreTimeScale = false;
  // Off, so that showing a box does not by itself send it along the belt.
  path->set_enabled(false);
  auto* hold = box->AddComponent<ArmsUpMount>();
  hold->m_Type = MountType::BothHands;
  hold->m_Position = {-0.05f, 0, -0.03f};
  hold->m_Scale = {0.12f, 0.12f, 1};
  hold->m_Emotion = ExpressionType::Wow;
  hold->m_PickSound = SoundType::PickHand;
  hold->m_CanMakeGift = false;
  hold->m_PFloor = kFashionFloor;
  auto* gift = box->AddComponent<GiftBox>();
  gift->m_PFloor = kFashionFloor;
  gift->m_CanOrder = false;  // the mount orders it
  gift->m_BoxColors = {Color(0.9f, 0.2f, 0.3f, 1), Color(0.2f, 0.6f, 0.9f, 1), Color(1, 0.85f, 0.2f, 1),
                       Color(0.4f, 0.8f, 0.4f, 1)};
  box->SetActive(false);
}

void Machine(Workbench& bench, Transform* floor, float groundTop) {
  // Unscaled, so that its belt path and intake are in floor units; its look is the child "Body".
  GameObject* machine = bench.Object("GiftMashine", floor, {kMachineX, groundTop + kMachineSize.y / 2, 0.3f});
  bench.Flat("Body", machine->transform(), {}, kMachineSize, Color(0.6f, 0.4f, 0.8f, 1));
  PropParts::KinematicTrigger(machine, kMachineSize);
  auto* bottom = machine->AddComponent<ObjectBottom>();
  // Half the height below the centre. The centre was put 0.8 above groundTop, so this point lies
  // exactly on the ground; both follow kMachineSize.
  bottom->m_Center = {0, -kMachineSize.y / 2, 0};
  bottom->m_Width = kMachineSize.x;
  machine->AddComponent<Engine::Animator>()->set_runtimeAnimatorController(
      Engine::Resources::Load<Engine::AnimatorController>(kMachineController));
  bench.Object("MovePosition", machine->transform(), {0, 0.3f, -0.1f});
  GameObject* track = bench.Flat("Track", machine->transform(), {0, kMachineSize.y / 2, -0.05f}, {1.2f, 0.1f},
                                 Color(0.3f, 0.3f, 0.3f, 1));
  track->GetComponent<Engine::SpriteRenderer>()->set_sharedMaterial(
      Engine::Resources::Load<Engine::Material>(GameManifests::kBeltMaterial));
  auto* scroll = track->AddComponent<MaterialOffsetAnimation>();
  scroll->m_XSpeed = 1;
  // The belt's surface stands still until this component is enabled.
  scroll->set_enabled(false);
  BoxTemplate(bench, machine->transform());
  auto* gifts = machine->AddComponent<GiftMashine>();
  gifts->m_PFloor = kFashionFloor;
  gifts->m_CanOrder = false;
  // Three places 0.4 apart from left to right, each 0.01 nearer to the camera than the one before,
  // so that things overlapping there keep a fixed depth order.
  gifts->m_Offsets = {{-0.4f, 0, 0}, {0, 0, -0.01f}, {0.4f, 0, -0.02f}};
}

void Bag(Workbench& bench, Transform* floor, float groundTop) {
  auto* bag = PropParts::Standing<GiftBag>(bench, floor, "GiftBag", {kBagX, groundTop, 0}, kBagSize,
                                           Color(0.95f, 0.6f, 0.2f, 1), kFashionFloor);
  // Given in the bag's own scaled units: 1 × 1 covers the 0.6 × 0.6 bag. The machine's root is
  // unscaled, so its trigger takes the real size instead.
  PropParts::KinematicTrigger(bag->gameObject(), {1, 1});
  bag->m_PickSound = SoundType::ClothesPick;
  bag->m_DropSound = SoundType::DropClothes;
  bag->m_CanMakeGift = false;
  bench.Flat("Background", bag->transform(), {0, 0.1f, 0.01f}, {0.9f, 0.8f}, Color(0.8f, 0.45f, 0.1f, 1));
  bench.Object("MovePosition", bag->transform(), {0, 0.1f, 0});
  bag->m_FullSprite = Engine::Resources::Load<Engine::Sprite>(kFullBag);
  bag->m_FullSpriteBackground = Engine::Resources::Load<Engine::Sprite>(kFullBagBackground);
}

}  // namespace

// The two sprites take different rows of the sheet, 1 and 2, so that the full bag and its
// background do not look alike.
void Manifests(ContentSet& set) {
  set.Add("Resources/" + std::string(kMachineController) + ".controller.json", Text(MachineController()));
  set.Add("Resources/" + std::string(kFullBag) + ".sprite.json", Text(StripSprite(1)));
  set.Add("Resources/" + std::string(kFullBagBackground) + ".sprite.json", Text(StripSprite(2)));
}

void Build(Workbench& bench, Transform* floor, int32_t index, float groundTop) {
  if (index != kFashionFloor) return;
  Machine(bench, floor, groundTop);
  Bag(bench, floor, groundTop);
}

}  // namespace GiftPropsContent
