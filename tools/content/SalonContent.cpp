/*
 * Builds the fashion floor's salon under one floor transform, and gives a character template the
 * hair and colliders that the tools act on. Manifests writes the animator controller that
 * HairGroup loads by the same name, so it has to run before AddToCharacter. Build does nothing
 * unless it gets the fashion floor, then passes the same transform and ground height to one helper
 * per prop. BeardRack ends with a scan of the floor's children, so beards placed on the floor have
 * to be there before Build runs. Hair tools and characters meet through layers: the masks set in
 * Sprays name the layer that AimCollider assigns.
 */
#include "tools/content/SalonContent.hpp"

#include <nlohmann/json.hpp>

#include <array>
#include <string>

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorController.hpp"
#include "engine/animation/ParticleSystem.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/scenes/Resources.hpp"
#include "game/BeardMount.hpp"
#include "game/Character.hpp"
#include "game/GravityObject.hpp"
#include "game/ObjectBottom.hpp"
#include "game/TweenLocalPosition.hpp"
#include "game/props/BeardShelf.hpp"
#include "game/props/BeardShelves.hpp"
#include "game/props/ChairDryer.hpp"
#include "game/props/HairDryer.hpp"
#include "game/props/HairDryerMovable.hpp"
#include "game/props/HairSpray.hpp"
#include "game/props/InBagPosition.hpp"
#include "game/props/Parfume.hpp"
#include "game/props/Scizors.hpp"
#include "game/props/Shaver.hpp"
#include "packages/propertytween/TweenRotation.hpp"
#include "tools/content/CharacterContent.hpp"
#include "tools/content/ContentSet.hpp"
#include "tools/content/GameManifests.hpp"
#include "tools/content/ProjectBuilder.hpp"
#include "tools/content/PropParts.hpp"
#include "tools/content/Workbench.hpp"

namespace SalonContent {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;
using Json = nlohmann::ordered_json;

// Both the index Build compares with and the floor number written into the props' m_PFloor, so
// changing it moves the two together.
constexpr int32_t kFashionFloor = 1;
// AimCollider puts its objects on this layer, and Sprays turns the same number into a mask bit for
// the tools that look for them.
constexpr int32_t kIgnoreRaycastLayer = 2;
// The path Find follows from the character's root to the head bone. It must match the bone names
// exactly, the space in the last one included.
constexpr std::string_view kHead = "Body1/Spine1/Spine2/Spine3/Head 1";
// In front of the face, per step.
constexpr float kFront = -0.01f;
// The chair stands between the second crate and the dad; its dryer hangs above it.
constexpr float kChairX = 4.5f;
// The height also sets where a character sits: half of it less 0.2 gives an offset of 0.8 / 2 -
// 0.2 = 0.2 in HoodDryer.
constexpr Vector2 kChairSize{1, 0.8f};
// Both heights are measured from the ground's top, so the hood travels 3.8 - 2.7 = 1.1 straight
// down.
constexpr float kDryerRaised = 3.8f, kDryerLowered = 2.7f;
constexpr float kDryerSeconds = 0.5f;
// The salon shelf above the dryer holds the hand tools; the beard shelves hang right of it.
constexpr float kShelfLeft = 4, kShelfRight = 8.4f, kShelfTop = 4.6f;
constexpr float kBeardsX = 9.4f, kBeardsHeight = 5, kBeardGap = 0.55f;
// Tools stand 0.8 apart on the shelf, so a width of 0.35 leaves 0.45 between neighbours.
constexpr Vector2 kToolSize{0.35f, 0.5f};

// A character's hair colour, by template name; dark brown for the others.
struct HairColour {
  std::string_view character;
  Color colour;
};
constexpr std::array<HairColour, 5> kHairColours{{
    {"Girl", Color(0.95f, 0.8f, 0.35f, 1)},
    {"Mum", Color(0.5f, 0.2f, 0.1f, 1)},
    {"Grandma", Color(0.85f, 0.85f, 0.9f, 1)},
    {"Grandpa", Color(0.7f, 0.7f, 0.7f, 1)},
    {"Dog", Color(0.55f, 0.38f, 0.2f, 1)},
}};

// Compares the whole name, case included, and takes the first match. A name missing from the table
// is no error: it gets the dark brown.
Color HairColourOf(std::string_view character) {
  for (const HairColour& entry : kHairColours)
    if (entry.character == character) return entry.colour;
  return Color(0.3f, 0.2f, 0.1f, 1);
}

// One animator state as the controller manifest expects it, looping with length 1; Manifests uses
// it for both hair states.
Json State(std::string_view name) { return {{"name", name}, {"length", 1}, {"loop", true}}; }

// Puts a particle system on a child object of its own, so it can be placed and switched apart from
// the tool. At 20 particles a second living half a second each, about 10 are in the air at once.
// With emitting false the object is active but gives off nothing until its emission is enabled.
Engine::ParticleSystem* Emitter(Workbench& bench, Transform* parent, const std::string& name, Vector3 at,
                                Color color, bool emitting) {
  auto* particles = bench.Object(name, parent, at)->AddComponent<Engine::ParticleSystem>();
  particles->main.startLifetime = Engine::MinMaxCurve(0.5f);
  particles->main.startColor = Engine::MinMaxGradient(color);
  particles->emission.rateOverTime = Engine::MinMaxCurve(20.0f);
  particles->emission.enabled = emitting;
  return particles;
}

// Each call adds another source, so an object that needs two sounds gets two sources, in the order
// of the calls.
Engine::AudioSource* Sound(GameObject* object, SoundType type, bool loop) {
  auto* source = object->AddComponent<Engine::AudioSource>();
  // Without this the sound would start as soon as the object wakes, before anyone has used the
  // tool.
  source->playOnAwake = false;
  source->loop = loop;
  source->clip = Engine::Resources::Load<Engine::AudioClip>(GameManifests::SoundPath(type));
  return source;
}

// The cuttings a tool leaves on a head: a copy is shown under the head at each cut.
void Cuttings(Workbench& bench, Transform* tool, Color hair) {
  // Here emission is on and the object is off, the reverse of the other emitters: a copy starts to
  // emit once it is activated, with no further setting.
  Emitter(bench, tool, "HairParticles", {}, hair, true)->gameObject()->SetActive(false);
}

// The chair is made first because the dryer keeps a pointer to it. Hood and chair are both
// children of the floor, so lowering the hood leaves the chair where it is.
void HoodDryer(Workbench& bench, Transform* floor, float groundTop) {
  auto* chair = PropParts::Standing<ChairDryer>(bench, floor, "ChairDryer", {kChairX, groundTop, 0.2f}, kChairSize,
                                                Color(0.85f, 0.3f, 0.5f, 1), kFashionFloor);
  PropParts::KinematicTrigger(chair->gameObject(), {1, 1});
  chair->m_SnapTags = {std::string(CharacterContent::kCharacterTag)};
  chair->m_StateName = "Sitting";
  chair->m_LockAnimation = true;
  chair->m_Emotion = ExpressionType::Smile;
  // The seated character's feet rest on the seat.
  chair->m_MyOffset = {0, kChairSize.y / 2 - 0.2f, 0};
  GameObject* hood = bench.Flat("HairDryer", floor, {kChairX, groundTop + kDryerRaised, -0.3f}, {1.2f, 0.8f},
                                Color(0.8f, 0.8f, 0.85f, 1));
  hood->AddComponent<Engine::BoxCollider2D>()->set_size({1, 1});
  hood->AddComponent<ObjectBottom>()->m_Center = {0, -0.4f, 0};
  // The tween gets a duration but no end points here; the dryer receives the tween along with the
  // lowered position. It is disabled so that it does not run as soon as the hood exists.
  auto* tween = hood->AddComponent<TweenLocalPosition>();
  tween->duration = kDryerSeconds;
  tween->ignoreTimeScale = false;
  tween->set_enabled(false);
  Emitter(bench, hood->transform(), "Particle", {-0.4f, -0.4f, -0.01f}, Color(1, 1, 1, 0.8f), false);
  Emitter(bench, hood->transform(), "Particle2", {0.4f, -0.4f, -0.01f}, Color(1, 1, 1, 0.8f), false);
  auto* dryer = hood->AddComponent<HairDryer>();
  dryer->m_PFloor = kFashionFloor;
  dryer->m_CanOrder = false;
  dryer->m_Sound = SoundType::HairAfro;
  dryer->m_Emotion = ExpressionType::Wow;
  // The x and z equal those the hood was created with, so the move is purely vertical. A change to
  // either has to be made in both places.
  dryer->m_LoweredPosition = {kChairX, groundTop + kDryerLowered, -0.3f};
  dryer->m_Tween = tween;
  dryer->m_Chair = chair;
}

void Shelf(Workbench& bench, Transform* floor, float groundTop) {
  // The position is the centre: (4 + 8.4) / 2 = 6.2 across, and 0.1 below the shelf top. As the
  // board is 0.2 thick, its upper face lies exactly at kShelfTop, where ToolFlat stands the tools.
  GameObject* shelf = bench.Flat("SalonShelf", floor, {(kShelfLeft + kShelfRight) / 2, groundTop + kShelfTop - 0.1f, 0.5f},
                                 {kShelfRight - kShelfLeft, 0.2f}, Color(0.75f, 0.55f, 0.4f, 1));
  // Together with the collider below, the ground layer makes the board count as ground, so tools
  // can rest on it.
  shelf->set_layer(ProjectBuilder::kGroundLayer);
  shelf->AddComponent<Engine::BoxCollider2D>()->set_size({1, 1});
}

// The x is in the floor's space, not counted from the shelf's edge, which is why callers add their
// distance to kShelfLeft.
GameObject* ToolFlat(Workbench& bench, Transform* floor, const std::string& name, float x, float groundTop,
                     Color color) {
  return PropParts::StandingFlat(bench, floor, name, {x, groundTop + kShelfTop, 0}, kToolSize, color);
}

// Held up in a character's right hand; packed lying in a gift bag.
template <class T>
T* HandTool(T* tool, ExpressionType emotion) {
  // Shared by the perfume, the hand dryer and the hair spray. The caller gets the same pointer
  // back and sets the spray fields that differ.
  tool->m_Type = MountType::RightHand;
  tool->m_Position = {0, 0.1f, -0.02f};
  tool->m_Scale = {0.09f, 0.13f, 1};
  tool->m_Emotion = emotion;
  tool->m_PickSound = SoundType::PickPlastic;
  tool->m_DropSound = SoundType::DropPlastic;
  tool->m_PFloor = kFashionFloor;
  // The word template is required because the type of tool depends on T; without it the compiler
  // would read the angle bracket as a less-than sign.
  auto* inBag = tool->gameObject()->template AddComponent<InBagPosition>();
  inBag->m_Position = {0, 0.15f, 0.01f};
  inBag->m_Rotation = {0, 0, 80};
  return tool;
}

// The scissors and the shaver carry a separate GravityObject with its own pick and drop sounds,
// where the sprays get those from HandTool. The Scizors component goes on last, when the sounds,
// blade and emitters are already in place.
void Scissors(Workbench& bench, Transform* floor, float groundTop) {
  GameObject* object = ToolFlat(bench, floor, "Scizors", kShelfLeft + 0.5f, groundTop, Color(0.6f, 0.6f, 0.7f, 1));
  auto* gravity = object->AddComponent<GravityObject>();
  gravity->m_PFloor = kFashionFloor;
  gravity->m_PickSound = SoundType::PickMetal2;
  gravity->m_DropSound = SoundType::DropMetal2;
  // The first sound plays once and the second loops until it is stopped.
  Sound(object, SoundType::Rack1, false);
  Sound(object, SoundType::Rack2, true);
  GameObject* blade = bench.Flat("Scizors2", object->transform(), {0.1f, 0.1f, -0.01f}, {0.1f, 0.7f},
                                 Color(0.75f, 0.75f, 0.8f, 1));
  // The blade starts at the same angle as the tween's from value, so it does not jump when the
  // snipping begins.
  blade->transform()->set_localEulerAngles(Scizors::kBladeRest);
  auto* snip = blade->AddComponent<TweenRotation>();
  snip->from = Scizors::kBladeRest;
  snip->to = {0, 0, -11};
  // The tween runs back and forth instead of stopping at its end. With 0.15 seconds each way, one
  // full snip takes 0.3 seconds.
  snip->style = PropertyTween::Style::PingPong;
  snip->duration = 0.15f;
  snip->ignoreTimeScale = false;
  snip->set_enabled(false);
  Emitter(bench, object->transform(), "SoundParticle", {0, 0.4f, -0.01f}, Color(1, 1, 0.6f, 1), false);
  // The same brown that HairColourOf falls back on.
  Cuttings(bench, object->transform(), Color(0.3f, 0.2f, 0.1f, 1));
  auto* scissors = object->AddComponent<Scizors>();
  scissors->m_PFloor = kFashionFloor;
  scissors->m_Emotion = ExpressionType::Laugh;
}

// Laid out like the scissors, but the moving part slides instead of turning, and both of its
// sounds loop.
void ShaverTool(Workbench& bench, Transform* floor, float groundTop) {
  GameObject* object = ToolFlat(bench, floor, "Shaver", kShelfLeft + 1.3f, groundTop, Color(0.2f, 0.2f, 0.25f, 1));
  auto* gravity = object->AddComponent<GravityObject>();
  gravity->m_PFloor = kFashionFloor;
  gravity->m_PickSound = SoundType::PickPlastic;
  gravity->m_DropSound = SoundType::DropPlastic;
  Sound(object, SoundType::JumperLoop, true);
  Sound(object, SoundType::Shampo, true);
  GameObject* head = bench.Flat("Shaver1", object->transform(), {0, 0.45f, -0.01f}, {0.9f, 0.15f},
                                Color(0.7f, 0.7f, 0.75f, 1));
  auto* buzz = head->AddComponent<TweenLocalPosition>();
  // Both ends repeat the y and z at which the head was created, so it shakes sideways only, by
  // 0.06 in all. If the head is moved, these two have to follow or it will jump when the tween
  // starts.
  buzz->from = {-0.03f, 0.45f, -0.01f};
  buzz->to = {0.03f, 0.45f, -0.01f};
  buzz->style = PropertyTween::Style::PingPong;
  // At 0.05 seconds each way the head makes ten round trips a second.
  buzz->duration = 0.05f;
  buzz->ignoreTimeScale = false;
  buzz->set_enabled(false);
  Emitter(bench, object->transform(), "SoundParticle", {0, 0.5f, -0.01f}, Color(1, 1, 1, 1), false);
  Cuttings(bench, object->transform(), Color(0.3f, 0.2f, 0.1f, 1));
  auto* shaver = object->AddComponent<Shaver>();
  shaver->m_PFloor = kFashionFloor;
  shaver->m_Emotion = ExpressionType::Wow;
}

// The three tools are built alike: an emitter that is switched off, one looping sound, then the
// component passed through HandTool. What differs most is the layer each one aims at.
void Sprays(Workbench& bench, Transform* floor, float groundTop) {
  // These are masks with one bit per layer, not layer numbers: layer 2 becomes 1 << 2 = 4.
  constexpr int32_t kCharacterBit = 1 << ProjectBuilder::kCharacterLayer;
  // Selects the colliders made by AimCollider, so the hand dryer and hair spray aim at hair and
  // beard, while the perfume aims at the character.
  constexpr int32_t kHairBit = 1 << kIgnoreRaycastLayer;
  GameObject* bottle = ToolFlat(bench, floor, "Parfume", kShelfLeft + 2.1f, groundTop, Color(0.9f, 0.5f, 0.8f, 1));
  Emitter(bench, bottle->transform(), "Particle_flow", {0.3f, 0.4f, -0.01f}, Color(1, 0.8f, 0.95f, 1), false);
  Sound(bottle, SoundType::Shampo, true);
  auto* perfume = HandTool(bottle->AddComponent<Parfume>(), ExpressionType::Smile);
  perfume->m_SprayEmotion = ExpressionType::Laugh;
  perfume->m_Loop = true;
  perfume->m_CharacterLayer = kCharacterBit;

  GameObject* blower = ToolFlat(bench, floor, "HairDryerMovable", kShelfLeft + 2.9f, groundTop,
                                Color(0.3f, 0.6f, 0.9f, 1));
  Emitter(bench, blower->transform(), "Particle_flow", {0.3f, 0.3f, -0.01f}, Color(1, 1, 1, 0.7f), false);
  Sound(blower, SoundType::HairAfro, true);
  auto* dryer = HandTool(blower->AddComponent<HairDryerMovable>(), ExpressionType::Smile);
  dryer->m_SprayEmotion = ExpressionType::Wow;
  dryer->m_CharacterLayer = kHairBit;

  GameObject* can = ToolFlat(bench, floor, "HairSpray", kShelfLeft + 3.7f, groundTop, Color(0.4f, 0.85f, 0.4f, 1));
  Emitter(bench, can->transform(), "Particle_spray", {0.3f, 0.45f, -0.01f}, Color(0.9f, 0.2f, 0.6f, 1), false);
  Sound(can, SoundType::Shampo, true);
  auto* spray = HandTool(can->AddComponent<HairSpray>(), ExpressionType::Smile);
  // Equal to the colour of the can's particles above; change both together, or the hair takes a
  // different colour from the spray.
  spray->m_Color = Color(0.9f, 0.2f, 0.6f, 1);
  spray->m_CharacterLayer = kHairBit;
}

// Seven places on the wall, a beard lying on each; every beard of the floor goes back there.
void BeardRack(Workbench& bench, Transform* floor, float groundTop) {
  // The rack's origin is the first place, not its middle, so place i simply lies at i times the
  // gap.
  GameObject* rack = bench.Object("BeardShelves", floor, {kBeardsX, groundTop + kBeardsHeight, 0.3f});
  // Centred on the fourth of seven places, at 3 * 0.55 = 1.65, and 7 * 0.55 = 3.85 wide, which
  // leaves half a gap beyond each end. The 3 and the 7 are tied to the number of places.
  bench.Flat("Board", rack->transform(), {kBeardGap * 3, -0.05f, 0.1f}, {kBeardGap * 7, 0.1f},
             Color(0.75f, 0.55f, 0.4f, 1));
  auto* shelves = rack->AddComponent<BeardShelves>();
  const std::array<Color, 3> colours{Color(0.45f, 0.3f, 0.2f, 1), Color(0.15f, 0.1f, 0.05f, 1),
                                     Color(0.9f, 0.9f, 0.9f, 1)};
  // Object names count from 1 while i counts from 0. The three colours repeat along the row, so
  // the fourth beard, i = 3, has the first colour again.
  for (int32_t i = 0; i < BeardShelves::kPlaceCount; ++i) {
    const std::string number = std::to_string(i + 1);
    GameObject* place =
        bench.Object(std::string(BeardShelves::kPlaceName) + number, rack->transform(), {kBeardGap * i, 0, 0});
    // The trigger is 0.5 wide against a gap of 0.55, so neighbouring places do not overlap.
    PropParts::KinematicTrigger(place, {0.5f, 0.5f});
    auto* shelf = place->AddComponent<BeardShelf>();
    shelf->m_ShelvesController = shelves;
    GameObject* lying = PropParts::StandingFlat(bench, place->transform(), "ShelfBeard" + number, {}, {0.4f, 0.3f},
                                                colours[static_cast<size_t>(i) % colours.size()]);
    // Replaces the position StandingFlat worked out, so the beard lies exactly at the offset that
    // BeardShelves defines.
    lying->transform()->set_localPosition(BeardShelves::kBeardOffset);
    auto* beard = lying->AddComponent<BeardMount>();
    beard->m_Type = MountType::Beard;
    beard->m_Position = {0, -0.6f, -0.3f};
    beard->m_Scale = {1.7f, 1.3f, 1};
    beard->m_Emotion = ExpressionType::Laugh;
    beard->m_PickSound = SoundType::PickHand;
    beard->m_HasMountSound = true;
    beard->m_SoundType = SoundType::WearClothes;
    beard->m_PFloor = kFashionFloor;
    beard->m_Shelves = shelves;
    // Place and beard are linked from the start, so the place begins occupied and the beard knows
    // which shelves it belongs to.
    shelf->currentBeard = lying;
  }
  // Looks at the floor's direct children only. The beards made above sit deeper, under their
  // places, and already have their shelves.
  for (int32_t i = 0; i < floor->childCount(); ++i)
    if (auto* beard = floor->GetChild(i)->GetComponent<BeardMount>()) beard->m_Shelves = shelves;
}

// The styles of a hair group: two ordinary, two afros with their curls, and one tagged "Respawn"
// whose bow keeps its colour when the hair is sprayed.
void HairGroup(Workbench& bench, Transform* head, Color colour) {
  // Twice kFront puts the group 0.02 in front of the head. The long style adds 0.005 to its depth,
  // which sets it slightly behind the others but still before the head.
  GameObject* hair = bench.Object("Hair", head, {0, 0.16f, 2 * kFront});
  hair->AddComponent<Engine::Animator>()->set_runtimeAnimatorController(
      Engine::Resources::Load<Engine::AnimatorController>(kHairController));
  struct Style {
    const char* name;
    Vector3 at;
    Vector2 size;
  };
  // The order and the names both matter: the first style is the one shown at the start, and the
  // names decide below which styles get curls or the bow.
  const std::array<Style, 5> styles{{{"Short", {0, 0.01f, 0}, {0.19f, 0.05f}},
                                     {"Afro1", {0, 0.02f, 0}, {0.26f, 0.1f}},
                                     {"Long", {0, -0.04f, 0.005f}, {0.21f, 0.14f}},
                                     {"Ponytail", {0, 0.01f, 0}, {0.19f, 0.05f}},
                                     {"Afro2", {0, 0.03f, 0}, {0.3f, 0.12f}}}};
  for (size_t i = 0; i < styles.size(); ++i) {
    GameObject* style = bench.Flat(styles[i].name, hair->transform(), styles[i].at, styles[i].size, colour);
    // Leaves exactly one style visible; the others exist but are switched off.
    style->SetActive(i == 0);
    // Finds the text anywhere in the name, so Afro1 and Afro2 both match. The string_view also
    // makes the comparison with "Ponytail" below compare characters, not pointers.
    if (std::string_view(styles[i].name).find("Afro") != std::string_view::npos)
      bench.Flat("Curls", style->transform(), {0, 0.3f, kFront}, {0.8f, 0.5f}, colour);
    if (std::string_view(styles[i].name) == "Ponytail") {
      style->set_tag("Respawn");
      bench.Flat("Bow", style->transform(), {0.45f, 0.3f, kFront}, {0.3f, 0.6f}, Color(0.9f, 0.2f, 0.3f, 1));
    }
  }
  // A lambda cannot call itself by name, so it is passed to itself as the first argument. It sets
  // the layer on an object and then on everything below it, and has to run after the loop so that
  // the curls and the bow are included.
  auto layer = [](auto& self, GameObject* object) -> void {
    object->set_layer(Character::kIdleLayer);
    for (int32_t i = 0; i < object->transform()->childCount(); ++i)
      self(self, object->transform()->GetChild(i)->gameObject());
  };
  layer(layer, hair);
}

// A collider the hair tools aim at: on the bones' layer, so touches pass through it, with a body of
// its own, so its overlaps reach neither the head nor the character.
void AimCollider(GameObject* object, Vector2 size, Vector2 offset) {
  object->set_layer(kIgnoreRaycastLayer);
  // This supplies the collider for a plain object such as HairTrigger, so it comes before the line
  // that fetches the collider to shift it.
  PropParts::KinematicTrigger(object, size);
  object->GetComponent<Engine::BoxCollider2D>()->set_offset(offset);
}

}  // namespace

void Manifests(ContentSet& set) {
  Json controller;
  controller["parameters"] = Json::array();
  // The outer braces form a list holding one layer, and the inner name and value pairs become its
  // fields. Idle is the state the animator starts in.
  controller["layers"] = {
      {{"name", "Base Layer"}, {"defaultState", "Idle"}, {"states", {State("Idle"), State("HairAnimation")}}}};
  // Resources::Load takes the name without folder or ending, so HairGroup asks for kHairController
  // while the file adds both.
  set.Add("Resources/" + std::string(kHairController) + ".controller.json", controller.dump(2) + "\n");
}

// May be called for every floor; any index but the fashion floor returns with nothing added.
void Build(Workbench& bench, Transform* floor, int32_t index, float groundTop) {
  if (index != kFashionFloor) return;
  HoodDryer(bench, floor, groundTop);
  Shelf(bench, floor, groundTop);
  Scissors(bench, floor, groundTop);
  ShaverTool(bench, floor, groundTop);
  Sprays(bench, floor, groundTop);
  BeardRack(bench, floor, groundTop);
}

// The template must already have its head bone, a BeardParent directly under the head and a
// Character component, since all three are used as soon as they are looked up.
void AddToCharacter(Workbench& bench, GameObject& character) {
  Transform* head = character.transform()->Find(kHead);
  HairGroup(bench, head, HairColourOf(character.name()));
  AimCollider(bench.Object("HairTrigger", head, {0, 0.17f, 0}), {0.26f, 0.08f}, {});
  // The offset drops the collider below its bone: it covers 0.05 to 0.11 under BeardParent, while
  // HairTrigger stays centred on its own object.
  AimCollider(head->Find("BeardParent")->gameObject(), {0.24f, 0.06f}, {0, -0.08f});
  // Never wrapped as a gift.
  character.GetComponent<Character>()->m_CanMakeGift = false;
}

}  // namespace SalonContent
