/*
 * Produces all that a character needs as content: JSON manifests for controllers, mouth sprites,
 * expression clips and the body material, then one template per look. The manifests go into the
 * set first, because building a character loads its assets by the same paths; small path helpers
 * serve both sides so that the names agree. A character is assembled as an object tree on a
 * workbench, bones before sprites, and then handed to the trigger, eating and salon content, which
 * add their own parts to it. The finished tree is turned into text and added to the set. Bone
 * names and enum order tie the pieces together, so a change to either has to be made everywhere.
 */
#include "tools/content/CharacterContent.hpp"

#include <nlohmann/json.hpp>

#include <vector>

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorController.hpp"
#include "engine/animation/ParticleSystem.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scenes/Resources.hpp"
#include "game/AudioController.hpp"
#include "game/Character.hpp"
#include "game/CharacterMouth.hpp"
#include "game/CreateMaterialInstance.hpp"
#include "game/ObjectBottom.hpp"
#include "game/Snapper.hpp"
#include "support/EnumTraits.hpp"
#include "tools/content/CharacterTriggers.hpp"
#include "tools/content/EatingContent.hpp"
#include "tools/content/ContentSet.hpp"
#include "tools/content/GameManifests.hpp"
#include "tools/content/MusicAndSportContent.hpp"
#include "tools/content/ProjectBuilder.hpp"
#include "tools/content/SalonContent.hpp"
#include "tools/content/Workbench.hpp"

namespace CharacterContent {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;
using Json = nlohmann::ordered_json;

// Both the width of a mouth in the sheet and its pixels per unit, so a mouth sprite is 4/4 = 1
// unit wide and 1/4 unit high before its object is scaled.
constexpr int32_t kMouthPixels = 4;
// Length of a mouth state; with an exit time of 1 the face is back at Neutral after 0.6 seconds.
constexpr float kExpressionSeconds = 0.6f;
// The clip is 0.2 seconds longer than the mouth state of its expression.
constexpr float kExpressionClipSeconds = 0.8f;
// Clips are numbered from 1 up to this. The manifests and the loads both count with it, so raising
// it adds the clip and its use together.
constexpr int32_t kClipsPerExpression = 2;
// A character at unit scale, its feet at its position.
constexpr float kWidth = 0.25f;
// The collider is shifted up by half of this, so it spans 0 to 0.6 above the feet.
constexpr float kHeight = 0.6f;
// Narrower than the 0.25 of the collider, so the edges of the box stick out 0.025 beyond the
// bottom on either side.
constexpr float kBottomWidth = 0.2f;
// In front of the body (nearer the camera) by this much per step.
constexpr float kFront = -0.01f;

// What sets one character apart from another; the tree of parts and all sizes are shared. The name
// serves three times: as the root object's name, in the template path and in the path of the
// singing voice.
struct Look {
  std::string_view name;
  // Colours the face and the lower arms, while the upper arms and the body take the top's colour
  // and both leg segments the bottom's.
  Color skin;
  Color top;
  Color bottom;
  int32_t singing;
  int32_t jumping;
  SoundType pick;
  SoundType drop;
  float maxVolume;
};

// The array's size has to grow with a new row. The scene refers to these entries by name, so
// renaming one means changing its panel row and floor tables too.
const std::array<Look, 7> kLooks{{
    {"Boy", Color(0.96f, 0.8f, 0.66f, 1), Color(0.2f, 0.5f, 0.9f, 1), Color(0.2f, 0.25f, 0.4f, 1), 0, 0,
     SoundType::PickHand, SoundType::Drop, 1},
    {"Girl", Color(0.9f, 0.72f, 0.58f, 1), Color(0.95f, 0.4f, 0.6f, 1), Color(0.5f, 0.3f, 0.6f, 1), 1, 1,
     SoundType::PickHand, SoundType::Drop, 1},
    {"Mum", Color(0.75f, 0.55f, 0.4f, 1), Color(0.3f, 0.7f, 0.5f, 1), Color(0.3f, 0.3f, 0.3f, 1), 2, 0,
     SoundType::PickHand, SoundType::Drop, 0.9f},
    {"Dad", Color(0.55f, 0.38f, 0.26f, 1), Color(0.9f, 0.6f, 0.2f, 1), Color(0.25f, 0.3f, 0.5f, 1), 3, 1,
     SoundType::PickHand, SoundType::Drop, 0.9f},
    {"Grandma", Color(0.98f, 0.86f, 0.76f, 1), Color(0.6f, 0.4f, 0.7f, 1), Color(0.45f, 0.35f, 0.3f, 1), 0, 0,
     SoundType::PickHand, SoundType::Drop, 0.8f},
    {"Grandpa", Color(0.85f, 0.68f, 0.55f, 1), Color(0.4f, 0.45f, 0.35f, 1), Color(0.35f, 0.3f, 0.25f, 1), 1, 1,
     SoundType::PickHand, SoundType::Drop, 0.8f},
    {"Dog", Color(0.7f, 0.5f, 0.3f, 1), Color(0.7f, 0.5f, 0.3f, 1), Color(0.6f, 0.42f, 0.25f, 1), 2, 1,
     SoundType::PickCat, SoundType::DropClothes, 1},
}};

// Keys come out in the order they were inserted, since the JSON type is the ordered one, so equal
// input gives equal text.
std::string Text(const Json& manifest) { return manifest.dump(2) + "\n"; }

// Used for the manifest as well as for loading, so renaming an enum member moves both together.
std::string MouthSpritePath(ExpressionType type) { return "Game/Characters/Mouth/" + Support::EnumName(type); }

std::string ExpressionClipPath(ExpressionType type, int32_t n) {
  return "Game/Sounds/Expressions/" + Support::EnumName(type) + std::to_string(n);
}

// The kind becomes part of the file name: the body controller with kind "controller" ends up as
// "Resources/Game/Characters/Body.controller.json". Loads use the bare path, without the folder
// and the suffix.
void AddManifest(ContentSet& set, std::string_view path, std::string_view kind, const Json& manifest) {
  set.Add("Resources/" + std::string(path) + "." + std::string(kind) + ".json", Text(manifest));
}

Json Parameter(std::string_view name, std::string_view type) { return {{"name", name}, {"type", type}}; }

// The "events" key is left out when there are none, rather than written as an empty array.
Json State(std::string_view name, float length, bool loop, Json events = Json::array()) {
  Json state = {{"name", name}, {"length", length}, {"loop", loop}};
  if (!events.empty()) state["events"] = std::move(events);
  return state;
}

// The integer travels with the event as its argument; JumpSound has no use for a choice and gets
// 0, while the mouth's event carries the expression.
Json Event(std::string_view function, float time, int32_t argument) {
  return {{"function", function}, {"time", time}, {"int", argument}};
}

// Layer 0 holds the pose; layer 1 the idle, singing and jumping moves; layer 2 the actions of mounts
// and props; layer 3 the drag swing; layers 4 and 5 the hands' reach. "Playing", "Jumping" and
// "SkateRide" are the poses at instruments, on the trampoline and on the skateboard.
Json BodyController() {
  Json controller;
  // No transition below has a condition on these parameters. Sing and Jump have no transition
  // leading into them either, so they are not entered by setting a parameter alone.
  controller["parameters"] = {Parameter("SingingIndex", "Int"), Parameter("JumpingIndex", "Int"),
                              Parameter("IdleIndex", "Int"), Parameter("DragPowerHorizontal", "Float"),
                              Parameter("DragPowerVertical", "Float"), Parameter("Sitting", "Bool"),
                              Parameter("Playing", "Bool"),
                              Parameter("Jumping", "Bool"), Parameter("SkateRide", "Bool")};
  // Jump is the one state here that does not loop. It lasts 0.8 and its sole transition, without
  // conditions and with exit time 1, hands over to Idle once it has run through.
  Json jump = Json::array({Event("JumpSound", 0.3f, 0)});
  controller["layers"] = {
      {{"name", "Base Layer"}, {"weight", 1}, {"states", {State("Pose", 1, true)}}},
      {{"name", "Moves"},
       {"defaultState", "Idle"},
       {"states", {State("Idle", 2, true), State("Sing", 1.5f, true), State("Jump", 0.8f, false, jump)}},
       {"transitions", {{{"from", "Jump"}, {"to", "Idle"}, {"exitTime", 1}, {"conditions", Json::array()}}}}},
      {{"name", "Actions"}, {"states", {State("None", 1, true)}}},
      {{"name", "Drag"}, {"states", {State("Swing", 1, true)}}},
      {{"name", "RightHand"}, {"states", {State("Reach", 1, true)}}},
      {{"name", "LeftHand"}, {"states", {State("Reach", 1, true)}}},
  };
  return controller;
}

// One state per expression; each sets its mouth sprite as it starts, and every expression but
// Neutral returns to Neutral when it ends.
Json MouthController() {
  Json states = Json::array(), transitions = Json::array();
  for (const auto& [type, name] : Support::EnumTraits<ExpressionType>::members) {
    // The argument is the enum's value, while MakeCharacter fills m_MouthSprites in member order.
    // Value and position agree only as long as the members are numbered from 0 without gaps and
    // listed in that order.
    Json events = Json::array({Event("SetMouthSprite", 0, static_cast<int32_t>(type))});
    // Neutral loops because nothing leads out of it; the others run once and leave by their
    // transition.
    states.push_back(State(name, kExpressionSeconds, type == ExpressionType::Neutral, events));
    if (type != ExpressionType::Neutral)
      transitions.push_back({{"from", name}, {"to", "Neutral"}, {"exitTime", 1}, {"conditions", Json::array()}});
  }
  Json controller;
  controller["parameters"] = Json::array();
  controller["layers"] = {{{"name", "Base Layer"}, {"states", states}, {"transitions", transitions}}};
  return controller;
}

Json EyesController() {
  // Builds the single condition on Close: "If" wants it set, "IfNot" wants it cleared.
  auto on = [](std::string_view mode) { return Json::array({{{"parameter", "Close"}, {"mode", mode}}}); };
  Json controller;
  controller["parameters"] = {Parameter("Close", "Bool")};
  controller["layers"] = {{{"name", "Base Layer"},
                           {"states", {State("Open", 3, true), State("Blink", 0.15f, false), State("Close", 1, true)}},
                           {"transitions",
                            {{{"from", "Open"}, {"to", "Blink"}, {"exitTime", 1}, {"conditions", Json::array()}},
                             {{"from", "Blink"}, {"to", "Open"}, {"exitTime", 1}, {"conditions", Json::array()}},
                             {{"to", "Close"}, {"conditions", on("If")}},
                             {{"from", "Close"}, {"to", "Open"}, {"conditions", on("IfNot")}}}}}};
  return controller;
}

// Has to run before any character is built, as the controllers, sprites, clips and material added
// here are what MakeCharacter loads.
void Manifests(ContentSet& set) {
  AddManifest(set, kBodyController, "controller", BodyController());
  AddManifest(set, kMouthController, "controller", MouthController());
  AddManifest(set, kEyesController, "controller", EyesController());
  AddManifest(set, kBodyMaterial, "mat", {{"shader", "Sprites/Default"}});
  for (const auto& [type, name] : Support::EnumTraits<ExpressionType>::members) {
    // Each mouth is a strip of the sheet of its own.
    Json sprite;
    // The enum's value picks the row: the expression with value 3 reads the four pixels from x = 0
    // in row 3. Renumbering the enum therefore changes which strip of the sheet each face shows.
    sprite["rect"] = {{"x", 0}, {"y", static_cast<int32_t>(type)}, {"width", kMouthPixels}, {"height", 1}};
    sprite["pivot"] = {{"x", 0.5}, {"y", 0.5}};
    sprite["pixelsPerUnit"] = kMouthPixels;
    AddManifest(set, MouthSpritePath(type), "sprite", sprite);
    // Stands after the sprite is added, so that Neutral gets a mouth but no clips.
    // ExpressionSounds skips the same member and so asks for no clip that was not written.
    if (type == ExpressionType::Neutral) continue;  // a neutral face is silent
    for (int32_t n = 1; n <= kClipsPerExpression; ++n)
      AddManifest(set, ExpressionClipPath(type, n), "audio",
                  {{"length", kExpressionClipSeconds}, {"frequency", 44100}, {"channels", 1}});
  }
}

// Sets the layer on the object and, by recursion, on everything below it. Layers chosen earlier
// are overwritten, and objects added afterwards are not covered.
void Layer(GameObject* root, int32_t layer) {
  root->set_layer(layer);
  Transform* tree = root->transform();
  for (int32_t i = 0; i < tree->childCount(); ++i) Layer(tree->GetChild(i)->gameObject(), layer);
}

// A limb: the bone at `at` under the parent, its sprite hanging below it.
Transform* Limb(Workbench& bench, const std::string& bone, const std::string& sprite, Transform* parent, Vector3 at,
                Vector2 size, Color color) {
  // The sprite's centre lies half its height below the joint, so its top edge sits on the joint: a
  // height of 0.09 gives -0.045. Turning the joint swings the sprite around that edge. The joint
  // is returned, not the sprite, so the next segment hangs from the bone.
  Transform* joint = bench.Object(bone, parent, at)->transform();
  bench.Flat(sprite, joint, {0, -size.y / 2, kFront}, size, color);
  return joint;
}

void Arm(Workbench& bench, Transform* spine3, const std::string& side, float x, const Look& look) {
  const Vector2 upper{0.05f, 0.09f}, lower{0.045f, 0.08f};
  Transform* arm1 = Limb(bench, side + "Arm1 1", side + "Sprite1", spine3, {x, 0.08f, 2 * kFront}, upper, look.top);
  Transform* arm2 = Limb(bench, side + "Arm2 1", side + "Sprite2", arm1, {0, -upper.y, 0}, lower, look.skin);
  bench.Object(side + "Arm3 1", arm2, {0, -lower.y, 0});  // the hand, where held items go
}

// The hip at 0.2 less two segments of 0.1 brings the sole exactly to 0, the height of the
// character's position. CharacterTriggers puts the shoe bone 0.1 below the second joint, so a new
// lower length has to be repeated there.
void Leg(Workbench& bench, Transform* body1, const std::string& side, float x, const Look& look) {
  const Vector2 upper{0.06f, 0.1f}, lower{0.055f, 0.1f};
  // The sprite names are the same as in the arms; only the parent tells "RightSprite1" of a leg
  // from that of an arm.
  Transform* leg1 = Limb(bench, side + "Leg1 1", side + "Sprite1", body1, {x, 0.2f, kFront}, upper, look.bottom);
  Limb(bench, side + "Leg2 1", side + "Sprite2", leg1, {0, -upper.y, 0}, lower, look.bottom);
}

std::vector<SoundList> ExpressionSounds() {
  std::vector<SoundList> lists;
  for (const auto& [type, name] : Support::EnumTraits<ExpressionType>::members) {
    // The list is added before Neutral is skipped, so Neutral keeps an empty list and every later
    // expression stays at its place in member order. The reference is used within this pass only,
    // since the next addition may move the lists.
    SoundList& list = lists.emplace_back();
    if (type == ExpressionType::Neutral) continue;
    for (int32_t n = 1; n <= kClipsPerExpression; ++n)
      list.m_Sounds.emplace_back(Engine::Resources::Load<Engine::AudioClip>(ExpressionClipPath(type, n)));
  }
  return lists;
}

// The names "Head 1" and "Eyes" are looked up again by CharacterTriggers, which also takes the
// beard's height from the eyes.
void Head(Workbench& bench, Transform* spine3, const Look& look) {
  Transform* head = bench.Object("Head 1", spine3, {0, 0.1f, 0})->transform();
  bench.Flat("Face", head, {0, 0.08f, 0}, {0.17f, 0.17f}, look.skin);
  GameObject* eyes = bench.Flat("Eyes", head, {0, 0.1f, kFront}, {0.1f, 0.025f}, Color(0.1f, 0.1f, 0.15f, 1));
  // Eyes and mouth have animators of their own, apart from the body's, so blinking and expressions
  // run independently of the pose.
  eyes->AddComponent<Engine::Animator>()->set_runtimeAnimatorController(
      Engine::Resources::Load<Engine::AnimatorController>(kEyesController));
  GameObject* mouth = bench.Object("Mouth", head, {0, 0.04f, kFront});
  // Scales the 1 by 0.25 unit sprite down to 0.06 by 0.015. The crumbs' object is a child and lies
  // under this scale too.
  mouth->transform()->set_localScale({0.06f, 0.06f, 1});
  auto* lips = mouth->AddComponent<Engine::SpriteRenderer>();
  lips->set_sprite(Engine::Resources::Load<Engine::Sprite>(MouthSpritePath(ExpressionType::Neutral)));
  lips->set_color(Color(0.7f, 0.2f, 0.25f, 1));
  mouth->AddComponent<Engine::Animator>()->set_runtimeAnimatorController(
      Engine::Resources::Load<Engine::AnimatorController>(kMouthController));
  mouth->AddComponent<CharacterMouth>();
  GameObject* crumbs = bench.Object("Particle_eating", mouth->transform());
  auto* particles = crumbs->AddComponent<Engine::ParticleSystem>();
  // The crumbs wait until something starts them. At 20 per second and a life of half a second,
  // about 10 are in the air at once.
  particles->main.playOnAwake = false;
  particles->main.duration = 1;
  particles->main.startLifetime = Engine::MinMaxCurve(0.5f);
  particles->main.startColor = Engine::MinMaxGradient(Color(0.9f, 0.8f, 0.5f, 1));
  particles->emission.rateOverTime = Engine::MinMaxCurve(20.0f);
}

// Builds the root's components, then the bones from the body outwards, then the Character with its
// references, and last the additions that search the finished tree. Returns the root, which
// carries the Character that the scene asks its copies for.
GameObject* MakeCharacter(Workbench& bench, const Look& look) {
  GameObject* root = bench.Object(std::string(look.name));
  root->AddComponent<Engine::BoxCollider2D>()->set_size({kWidth, kHeight});
  root->GetComponent<Engine::BoxCollider2D>()->set_offset({0, kHeight / 2});
  root->AddComponent<ObjectBottom>()->m_Width = kBottomWidth;
  root->AddComponent<Engine::Animator>()->set_runtimeAnimatorController(
      Engine::Resources::Load<Engine::AnimatorController>(kBodyController));
  // A looping source that stays quiet until it is told to play; it is kept in a variable because
  // the Character gets it further down.
  auto* slide = root->AddComponent<Engine::AudioSource>();
  slide->playOnAwake = false;
  slide->loop = true;
  slide->clip = Engine::Resources::Load<Engine::AudioClip>(GameManifests::SoundPath(SoundType::CircleSpin));
  root->AddComponent<AudioController>()->m_MaxVolume = look.maxVolume;

  GameObject* skin =
      bench.Flat(std::string(Character::kBodySkin), root->transform(), {0, 0.31f, 0}, {0.16f, 0.2f}, Color(1, 1, 1, 1));
  // All characters share this one material asset, so the colour is not set on it. The sprite stays
  // white and the top's colour goes to CreateMaterialInstance instead.
  skin->GetComponent<Engine::SpriteRenderer>()->set_sharedMaterial(
      Engine::Resources::Load<Engine::Material>(kBodyMaterial));
  skin->AddComponent<CreateMaterialInstance>()->m_Color = look.top;
  // The spine stacks up from here: Spine1 at 0.22, Spine2 at 0.28 and Spine3 at 0.34.
  // CharacterTriggers finds head, neck and legs by paths that begin with "Body1", so the nesting
  // and the names must stay.
  Transform* body1 = bench.Object("Body1", root->transform())->transform();
  Leg(bench, body1, "Right", 0.04f, look);
  Leg(bench, body1, "Left", -0.04f, look);
  Transform* spine1 = bench.Object("Spine1", body1, {0, 0.22f, 0})->transform();
  Transform* spine2 = bench.Object("Spine2", spine1, {0, 0.06f, 0})->transform();
  Transform* spine3 = bench.Object("Spine3", spine2, {0, 0.06f, 0})->transform();
  Arm(bench, spine3, "Right", 0.1f, look);
  Arm(bench, spine3, "Left", -0.1f, look);
  Head(bench, spine3, look);
  Transform* logos = bench.Object("LogoPositions", spine2, {0, 0.02f, 3 * kFront})->transform();
  // Three places side by side at x = -0.03, 0 and 0.03, hence the i - 1.
  for (int32_t i = 0; i < 3; ++i) bench.Object("Logo" + std::to_string(i), logos, {0.03f * (i - 1), 0, 0});
  // These are bare objects: they get a place in the tree but no sprite or component here.
  // BodySprite2 lies one depth step nearer the camera than BodySprite.
  bench.Object("BodySprite", body1, {0, 0.31f, kFront});
  bench.Object("BodySprite2", body1, {0, 0.31f, 2 * kFront});
  bench.Object("BodySkirt", body1, {0, 0.2f, kFront});
  bench.Object("Skirt", root->transform(), {0, 0.2f, 2 * kFront});
  bench.Object("BodyTrigger", root->transform(), {0, 0.31f, 0});

  auto* character = root->AddComponent<Character>();
  character->m_PickSound = look.pick;
  character->m_DropSound = look.drop;
  // Only sliding shoes let a character slide; their slide sound is ready.
  character->m_Source = slide;
  character->m_SinginAnimationIndex = look.singing;
  character->m_JumpinAnimationIndex = look.jumping;
  // Filled in the same member order as the expression sounds, so one position means the same
  // expression in both lists.
  for (const auto& [type, name] : Support::EnumTraits<ExpressionType>::members)
    character->m_MouthSprites.emplace_back(Engine::Resources::Load<Engine::Sprite>(MouthSpritePath(type)));
  character->m_EmotionSound = ExpressionSounds();
  character->m_SingingVoice = Engine::Resources::Load<Engine::AudioClip>(MusicAndSportContent::VoicePath(look.name));
  // The salon's chair, standing instruments, the trampoline and the skateboard take characters by
  // this tag and snapper.
  root->set_tag(std::string(kCharacterTag));
  // Its start must not order the character: the floors and the panel place characters themselves.
  root->AddComponent<Snapper>()->m_CanOrder = false;
  // Must come before the triggers are added: they put their parts on another layer, which this
  // sweep over the whole tree would undo.
  Layer(root, ProjectBuilder::kCharacterLayer);
  // Looks up head, hands, spine and legs by path, so the tree above has to be complete by now.
  CharacterTriggers::Add(bench, *root);
  EatingContent::AddToCharacter(bench, *root);
  SalonContent::AddToCharacter(bench, *root);
  return root;
}

}  // namespace

// The path as loads use it; Build adds the resource folder and the suffix when it writes the file.
std::string TemplatePath(std::string_view character) { return "Game/Characters/" + std::string(character); }

void Build(ContentSet& set) {
  Manifests(set);
  // One bench serves all looks. Each character is created without a parent and written from its
  // own root, so no template contains another character.
  Workbench bench;
  for (const Look& look : kLooks)
    set.Add("Resources/" + TemplatePath(look.name) + ".template.json",
            Workbench::TemplateText(*MakeCharacter(bench, look)));
}

}  // namespace CharacterContent
