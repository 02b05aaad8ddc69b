/*
 * Supplies the clothes and the props that handle them. One table of garments drives everything:
 * the texture manifests, the templates, the entries of the clothes catalogue and the pieces placed
 * in the scene. The manifests must be there before the catalogue or the machine is built, since
 * both load from their paths. Only the fashion floor receives props, namely loose garments, a rail
 * with hangers, the logo machine and the curtains. Garments and holders find each other through
 * the tag "Clothes".
 */
#include "tools/content/ClothesContent.hpp"

#include <nlohmann/json.hpp>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animator.hpp"
#include "engine/animation/ParticleSystem.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics2d/PolygonCollider2D.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scenes/Resources.hpp"
#include "game/ClothesHolderLine.hpp"
#include "game/ClothesManager.hpp"
#include "game/ClothesMashineLogos.hpp"
#include "game/ClothesSnapper.hpp"
#include "game/ClothesSnapperHolder.hpp"
#include "game/GravityObject.hpp"
#include "game/MovingObject.hpp"
#include "game/ObjectBottom.hpp"
#include "game/SnapperHolder.hpp"
#include "game/props/ClothesMashineButtonSwitch.hpp"
#include "game/props/ClothesMashineButtonTurnOn.hpp"
#include "game/props/Curtains.hpp"
#include "packages/propertytween/TweenScale.hpp"
#include "tools/content/ContentSet.hpp"
#include "tools/content/GameManifests.hpp"
#include "tools/content/PropParts.hpp"
#include "tools/content/Workbench.hpp"

namespace ClothesContent {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;

// Compared with the floor index given to Build and stored in each prop as its floor.
constexpr int32_t kFashionFloor = 1;
constexpr int32_t kGroundLayer = 8;
constexpr std::string_view kSkirtTexture = "Game/Clothes/Skirt";
constexpr std::string_view kShirtsMaterial = "Game/Clothes/Shirts";
constexpr int32_t kTexturePixels = 4;
// The number of logos on a garment and on the machine's display; both are built with the same
// names and colours, so a position means the same logo on either. The character template has three
// logo places as well.
constexpr int32_t kLogos = 3;
constexpr Vector2 kGarmentSize{0.7f, 0.6f};
// Clear of the hats' ledge and the girl, inside the view as the floor is entered from the left, as is the rail.
constexpr float kShirtX = -3.5f;
constexpr float kRailLeft = -13, kRailRight = -9, kRailHeight = 2.4f;
constexpr float kMachineX = 12, kCurtainsX = 16;

// One row per piece of clothing. The body part decides which sprites and poses the catalogue entry
// fills, and the logo flag decides both whether the entry allows a logo and whether the object
// gets logo children.
struct Garment {
  std::string_view name;
  BodyPart part;
  int32_t priority;
  bool skirt;
  bool logo;
  Color color;
};

// The order matters: Templates takes the first four as single garments, and Costume takes
// positions 4 and 5 as coat and trousers. A garment put in between shifts those indices.
constexpr std::array<Garment, 6> kGarments{{
    {"Shirt", BodyPart::Upper, 2, false, true, Color(0.9f, 0.3f, 0.3f, 1)},
    {"Trousers", BodyPart::Lower, 3, false, false, Color(0.2f, 0.3f, 0.7f, 1)},
    {"Dress", BodyPart::Full, 2, true, true, Color(0.8f, 0.5f, 0.8f, 1)},
    {"Jeans", BodyPart::Lower, 2, false, false, Color(0.3f, 0.4f, 0.8f, 1)},
    {"PirateCoat", BodyPart::Upper, 1, false, false, Color(0.3f, 0.2f, 0.1f, 1)},
    {"PirateTrousers", BodyPart::Lower, 1, false, false, Color(0.2f, 0.2f, 0.2f, 1)},
}};

// Shared by the manifest and the catalogue entry: "Dress" gives "Game/Clothes/DressBody".
std::string BodyTexturePath(std::string_view garment) { return "Game/Clothes/" + std::string(garment) + "Body"; }

std::string Text(const nlohmann::ordered_json& manifest) { return manifest.dump(2) + "\n"; }

void AddTexture(ContentSet& set, std::string_view path) {
  nlohmann::ordered_json texture;
  texture["width"] = kTexturePixels;
  texture["height"] = kTexturePixels;
  set.Add("Resources/" + std::string(path) + ".texture.json", Text(texture));
}

// A pose that only moves: no rotation and a scale of one.
TransformStruct Pose(Vector3 position) { return {position, Vector3::zero, Vector3::one}; }

// Turns a row of the table into the parameters for wearing the garment. The sprites are all the
// same flat one, so garments differ by body texture, poses and flags. Fields that do not apply,
// such as the skirt of trousers, keep their defaults.
ClothesParameter Entry(const Garment& g) {
  Engine::Sprite* flat = Engine::Resources::Load<Engine::Sprite>(GameManifests::kFlatSprite);
  auto* body = Engine::Resources::Load<Engine::Texture>(BodyTexturePath(g.name));
  ClothesParameter p;
  p.m_Name = std::string(g.name);
  p.m_BodyPart = g.part;
  p.m_TexturePriority = g.priority;
  // The limbs' poses as the character template has them: segment 1 below its joint, 2 below that.
  p.m_Right1 = Pose({0, -0.05f, 0.01f});
  p.m_Right2 = Pose({0, -0.04f, 0.01f});
  p.m_Left1 = Pose({0, -0.05f, 0.01f});
  p.m_Left2 = Pose({0, -0.04f, 0.01f});
  // The same 0.31 as the height of the body's skin in the character template, so the garment's
  // body covers it.
  p.m_Body = Pose({0, 0.31f, 0.01f});
  p.m_Sprite1 = flat;
  p.m_Sprite2 = flat;
  p.m_BodySprite = flat;
  // An upper garment has no second body sprite; lower and full ones do.
  p.m_BodySprite2 = g.part == BodyPart::Upper ? nullptr : flat;
  p.m_BodyTexture = body;
  p.m_MirrorSprites = g.part != BodyPart::Upper;
  p.m_CanAddLogo = g.logo;
  // A full garment needs a second set of limb sprites beside the first. Here both segments lie at
  // -0.05, half of the 0.1 that each leg segment of the character template measures.
  if (g.part == BodyPart::Full) {
    p.m_FullRight1 = Pose({0, -0.05f, 0.01f});
    p.m_FullRight2 = Pose({0, -0.05f, 0.01f});
    p.m_FullLeft1 = Pose({0, -0.05f, 0.01f});
    p.m_FullLeft2 = Pose({0, -0.05f, 0.01f});
    p.m_FullSprite1 = flat;
    p.m_FullSprite2 = flat;
    p.m_FullBodyTexture = body;
  }
  if (g.skirt) {
    p.m_SkirtTexture = Engine::Resources::Load<Engine::Texture>(kSkirtTexture);
    p.m_SkirtPosition = {0, 0.18f, 0};
  }
  return p;
}

// A garment lying at `at`: its packed look and full look ("Parts"), the logos it may wear.
ClothesSnapper* MakeGarment(Workbench& bench, Transform* parent, const Garment& g, Vector3 at) {
  // Creates the garment as a standing object with gravity; the lines below turn it into clothing
  // by adding the tag, the trigger and the looks as children.
  auto* gravity = PropParts::Standing<GravityObject>(bench, parent, std::string(g.name), at, kGarmentSize, g.color,
                                                     kFashionFloor);
  gravity->m_PickSound = SoundType::WearClothes;
  GameObject* object = gravity->gameObject();
  // The hangers and the machine's slot accept objects by this tag, so without it the garment could
  // not be hung or inserted.
  object->set_tag("Clothes");
  PropParts::KinematicTrigger(object, {1, 1});
  object->AddComponent<Engine::PolygonCollider2D>()->set_enabled(false);
  // The garment is shown by its child objects, so the root's own sprite is hidden. It starts
  // packed: the packed child is visible and the parts are inactive.
  object->GetComponent<Engine::SpriteRenderer>()->set_enabled(false);
  bench.Flat(std::string(ClothesSnapper::kPacked), object->transform(), {0, 0, -0.01f}, {1, 0.5f}, g.color);
  GameObject* parts = bench.Object(std::string(ClothesSnapper::kParts), object->transform());
  bench.Flat("Sleeves", parts->transform(), {0, 0.2f, -0.01f}, {1.3f, 0.3f}, g.color);
  parts->SetActive(false);
  if (g.logo) {
    GameObject* logos = bench.Object(std::string(ClothesSnapper::kLogoPositions), object->transform(), {0, 0.1f, -0.02f});
    // Every logo is off, and so is their parent, so a new garment shows none. Turning on one logo
    // alone is not enough while the parent is inactive.
    for (int32_t i = 0; i < kLogos; ++i)
      bench.Flat("Logo" + std::to_string(i), logos->transform(), {}, {0.2f, 0.2f}, Color(1, 1, 0.3f * i, 1))
          ->SetActive(false);
    // Added once the logos exist as children, the same order as on the machine's display.
    logos->AddComponent<ClothesMashineLogos>();
    logos->SetActive(false);
  }
  auto* garment = object->AddComponent<ClothesSnapper>();
  garment->m_PFloor = kFashionFloor;
  return garment;
}

// Builds the rail with its two ends and five hangers, three of which start with a garment. The
// line component holds the hangers in order, and each hanger points back to the line.
void Rail(Workbench& bench, Transform* floor, float groundTop) {
  GameObject* rail = bench.Flat("ClothesRail", floor, {(kRailLeft + kRailRight) / 2, groundTop + kRailHeight, 0.3f},
                                {kRailRight - kRailLeft, 0.05f}, Color(0.7f, 0.7f, 0.75f, 1));
  auto* line = rail->AddComponent<ClothesHolderLine>();
  auto* sound = rail->AddComponent<Engine::AudioSource>();
  // The sound loops from the start but at volume 0, so raising the volume is enough to make it
  // heard.
  sound->loop = true;
  sound->playOnAwake = true;
  sound->volume = 0;
  sound->clip = Engine::Resources::Load<Engine::AudioClip>(GameManifests::SoundPath(SoundType::Rack5));
  rail->SetActive(true);
  const float y = groundTop + kRailHeight;
  line->m_HolderStart = bench.Object("HolderStart", floor, {kRailLeft, y, 0.2f})->transform();
  line->m_HolderEnd = bench.Object("HolderEnd", floor, {kRailRight, y, 0.2f})->transform();
  // One entry per hanger, from the right; an empty one leaves the hanger free. A name missing from
  // the garment table would leave its hanger free too, without an error.
  const std::array<std::string_view, 5> hung{"Trousers", "", "Dress", "Jeans", ""};
  for (int32_t i = 0; i < 5; ++i) {
    // Steps to the left from the right end: the hangers are at -9.6, -10.3, -11, -11.7 and -12.4,
    // all within the rail from -13 to -9.
    float x = kRailRight - 0.6f - 0.7f * static_cast<float>(i);
    GameObject* hanger = bench.Flat("Hanger" + std::to_string(i), floor, {x, y, 0.2f}, {0.3f, 0.15f},
                                    Color(0.4f, 0.3f, 0.2f, 1));
    PropParts::KinematicTrigger(hanger, {2, 4});
    hanger->AddComponent<ObjectBottom>();
    auto* holder = hanger->AddComponent<ClothesSnapperHolder>();
    holder->m_SnapTags = {"Clothes"};
    holder->m_MyOffset = {0, -0.1f, 0};
    holder->m_PFloor = kFashionFloor;
    // Set here too, so the hanger's start finds its rail whichever starts first.
    holder->m_Parent = line;
    // A hanger cannot be dragged off by touch.
    hanger->AddComponent<MovingObject>()->m_CanDrag = false;
    line->m_Holders.emplace_back(holder);
    const std::string_view name = hung[static_cast<size_t>(i)];
    if (name.empty()) continue;
    // The garment is a child of the floor, not of the hanger, and hangs 0.5 below it. Only
    // m_SnapObject ties the two together.
    for (const Garment& g : kGarments)
      if (g.name == name) holder->m_SnapObject = MakeGarment(bench, floor, g, {x, y - 0.5f, 0});
  }
}

// Makes a button of the machine. It takes no part in depth ordering, so it keeps its place in
// front of the machine's panel. T has to offer m_CanOrder and m_PFloor.
template <class T>
T* MachinePart(Workbench& bench, Transform* machine, const std::string& name, Vector3 at, Vector2 size, Color color) {
  GameObject* part = bench.Flat(name, machine, at, size, color);
  part->AddComponent<ObjectBottom>();
  auto* component = part->AddComponent<T>();
  component->m_CanOrder = false;
  component->m_PFloor = kFashionFloor;
  return component;
}

void Machine(Workbench& bench, Transform* floor, float groundTop) {
  GameObject* machine = bench.Flat("ClothesMashine", floor, {kMachineX, groundTop + 1.5f, 0.5f}, {2.4f, 3},
                                   Color(0.85f, 0.85f, 0.9f, 1));
  machine->AddComponent<Engine::Animator>();
  Transform* m = machine->transform();
  GameObject* display = bench.Object("Logos", m, {0, 0.9f, -0.1f});
  // Exactly one logo is on, the first, so the display has a valid choice from the start; on
  // garments all of them start off.
  for (int32_t i = 0; i < kLogos; ++i)
    bench.Flat("Logo" + std::to_string(i), display->transform(), {}, {0.4f, 0.4f}, Color(1, 1, 0.3f * i, 1))
        ->SetActive(i == 0);
  display->AddComponent<ClothesMashineLogos>();
  GameObject* shirts = bench.Flat("Shirts", m, {0, 0.9f, -0.05f}, {1.8f, 0.6f}, Color(0.9f, 0.9f, 1, 1));
  // Uses the material written by Manifests, which therefore has to come first.
  shirts->GetComponent<Engine::SpriteRenderer>()->set_sharedMaterial(
      Engine::Resources::Load<Engine::Material>(kShirtsMaterial));
  GameObject* slot = bench.Object("SnapperHolder", m, {0, -0.5f, -0.1f});
  PropParts::KinematicTrigger(slot, {1.2f, 1});
  slot->AddComponent<ObjectBottom>();
  auto* holder = slot->AddComponent<SnapperHolder>();
  holder->m_SnapTags = {"Clothes"};
  holder->m_PFloor = kFashionFloor;
  // A slot inside the machine keeps the machine's depth: ordered, it would lie in front of the ledge
  // beside it and take the touches of what stands there.
  holder->m_CanOrder = false;
  bench.Flat("DoorSlide", m, {0, -0.5f, -0.15f}, {1.3f, 1.1f}, Color(0.6f, 0.6f, 0.65f, 1))
      ->AddComponent<Engine::Animator>();
  for (const char* name : {"Particle", "Particle2"}) {
    auto* sparks = bench.Object(name, m, {0, -0.5f, -0.2f})->AddComponent<Engine::ParticleSystem>();
    // Both emitters exist but give off nothing until their emission is enabled.
    sparks->emission.enabled = false;
  }
  auto* start = MachinePart<ClothesMashineButtonTurnOn>(bench, m, "StartButton", {0.9f, 0.2f, -0.1f}, {0.3f, 0.3f},
                                                       Color(0.3f, 0.8f, 0.3f, 1));
  // 0.03 below the button's resting height of 0.2, so it looks pressed in; the arrows drop by the
  // same amount, from 0.9 to 0.87.
  start->m_OnPosition = {0.9f, 0.17f, -0.1f};
  // The step gives both side and direction: -1 makes "Left" at x = -0.75, and 1 makes "Right" at x
  // = 0.75.
  for (int32_t step : {-1, 1}) {
    float x = 0.75f * static_cast<float>(step);
    auto* arrow = MachinePart<ClothesMashineButtonSwitch>(bench, m, step < 0 ? "Left" : "Right", {x, 0.9f, -0.1f},
                                                          {0.25f, 0.25f}, Color(0.3f, 0.3f, 0.8f, 1));
    arrow->m_Step = step;
    arrow->m_Sound = SoundType::ClothesMashine2;
    arrow->m_OnPosition = {x, 0.87f, -0.1f};
  }
}

void CurtainsProp(Workbench& bench, Transform* floor, float groundTop) {
  GameObject* object = bench.Flat("Curtains", floor, {kCurtainsX, groundTop + 1.6f, 0.2f}, {1.6f, 3.2f},
                                  Color(0.6f, 0.2f, 0.3f, 1));
  object->AddComponent<ObjectBottom>();
  auto* source = object->AddComponent<Engine::AudioSource>();
  source->playOnAwake = false;
  auto* tween = object->AddComponent<TweenScale>();
  tween->duration = 0.3f;
  // Off until the curtains are used, otherwise the scale would start to change as the scene
  // begins.
  tween->set_enabled(false);
  auto* curtains = object->AddComponent<Curtains>();
  curtains->m_CanOrder = false;
  curtains->m_PFloor = kFashionFloor;
  curtains->m_Source = source;
  curtains->m_Tween = tween;
  // Only the width shrinks, to a quarter; the height stays.
  curtains->m_ShrinkedScale = {0.25f, 1, 1};
  curtains->m_OpenSound = Engine::Resources::Load<Engine::AudioClip>(GameManifests::SoundPath(SoundType::Doors1));
  curtains->m_CloseSound = Engine::Resources::Load<Engine::AudioClip>(GameManifests::SoundPath(SoundType::Doors2));
  // A child of the floor rather than of the curtains, so scaling the curtains does not narrow it.
  // Its top lies at 0.65 above the floor's ground, and the curtains get it as m_GroundCollider.
  GameObject* ground = bench.Object("CurtainsGround", floor, {kCurtainsX, groundTop + 0.6f, 0});
  ground->set_layer(kGroundLayer);
  ground->AddComponent<Engine::BoxCollider2D>()->set_size({1.6f, 0.1f});
  curtains->m_GroundCollider = ground;
}

// A costume: the coat carries its trousers, which show as its "CostumeParts" while it lies around.
ClothesSnapper* Costume(Workbench& bench, Transform* parent, Vector3 at) {
  ClothesSnapper* coat = MakeGarment(bench, parent, kGarments[4], at);
  bench.Flat(std::string(ClothesSnapper::kCostumeParts), coat->transform(), {0, -0.4f, -0.01f}, {0.8f, 0.4f},
             kGarments[5].color)
      ->SetActive(false);
  // The trousers are a full garment of their own below the coat, inactive at first. The links are
  // set in both directions, so either piece can reach the other.
  ClothesSnapper* trousers = MakeGarment(bench, coat->transform(), kGarments[5], at);
  trousers->gameObject()->SetActive(false);
  trousers->m_CostumeParent = coat;
  coat->m_Costume = trousers;
  return coat;
}

}  // namespace

// Covers all six garments, including the costume's trousers, because the catalogue loads a body
// texture for each.
void Manifests(ContentSet& set) {
  for (const Garment& g : kGarments) AddTexture(set, BodyTexturePath(g.name));
  AddTexture(set, kSkirtTexture);
  nlohmann::ordered_json shirts;
  shirts["shader"] = "Sprites/Default";
  set.Add("Resources/" + std::string(kShirtsMaterial) + ".mat.json", Text(shirts));
}

void Templates(ContentSet& set) {
  Workbench bench;
  std::vector<GameObject*> garments;
  // These garments get no parent and lie at the origin, since whoever creates a copy decides where
  // it goes.
  for (size_t i = 0; i < 4; ++i) garments.push_back(MakeGarment(bench, nullptr, kGarments[i], {})->gameObject());
  // The costume is written as one template under the coat's name, with the trousers inside as a
  // child. Six garments therefore give five templates.
  garments.push_back(Costume(bench, nullptr, {})->gameObject());
  for (GameObject* garment : garments)
    set.Add("Resources/" + TemplatePath(garment->name()) + ".template.json", Workbench::TemplateText(*garment));
}

std::string TemplatePath(std::string_view garment) { return "Game/Clothes/Templates/" + std::string(garment); }

// Appends to the list without clearing it, so a second call on the same manager would enter every
// garment twice.
void Catalogue(ClothesManager& clothes) {
  for (const Garment& g : kGarments) clothes.m_Clothes.push_back(Entry(g));
}

void Build(Workbench& bench, Transform* floor, int32_t index, float groundTop) {
  // Lets the caller run this for each floor; the others simply get nothing.
  if (index != kFashionFloor) return;
  MakeGarment(bench, floor, kGarments[0], {kShirtX, groundTop, 0});
  // Four units left of the shirt, at x = -7.5, which is to the right of the rail's end at -9.
  Costume(bench, floor, {kShirtX - 4, groundTop, 0});
  Rail(bench, floor, groundTop);
  Machine(bench, floor, groundTop);
  CurtainsProp(bench, floor, groundTop);
}

}  // namespace ClothesContent
