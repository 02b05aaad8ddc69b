/*
 * Builds the game scene as an object tree in memory and adds it to the content set as scene text.
 * Build passes a Parts record through the steps, and later steps read what earlier ones stored
 * there: the camera comes first, then the managers that refer to it, then the floors, which
 * register themselves with the camera control, then the elevator and the gifts. Within a floor,
 * the local furniture and the content of the other namespaces are placed from one shared ground
 * height. Prefabs, clips and materials are loaded by resource path, so these must be available
 * before Build runs.
 */
#include "tools/content/GameSceneBuilder.hpp"

#include <array>
#include <string>
#include <utility>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/cameras/Camera.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scenes/Resources.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/EventTrigger.hpp"
#include "engine/ui/GraphicRaycaster.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/AngleDependingOnGround.hpp"
#include "game/App.hpp"
#include "game/CameraAlign.hpp"
#include "game/CameraControll.hpp"
#include "game/CharRepositioning.hpp"
#include "game/Floor.hpp"
#include "game/ClothesManager.hpp"
#include "game/GravityManager.hpp"
#include "game/GravityObject.hpp"
#include "game/InertableObject.hpp"
#include "game/InputProcess.hpp"
#include "game/MainCamera.hpp"
#include "game/MaterialOffsetAnimation.hpp"
#include "game/ObjectBottom.hpp"
#include "game/Particles.hpp"
#include "game/Rotate.hpp"
#include "game/SoundManager.hpp"
#include "game/TweenAnchorPosition.hpp"
#include "game/UITip.hpp"
#include "game/XmasGiftsEvent.hpp"
#include "game/Zorder.hpp"
#include "packages/propertytween/TweenPosition.hpp"
#include "packages/propertytween/TweenScale.hpp"
#include "support/EnumTraits.hpp"
#include "tools/content/BuildingContent.hpp"
#include "tools/content/CharacterScene.hpp"
#include "tools/content/ContentSet.hpp"
#include "tools/content/DrinksContent.hpp"
#include "tools/content/CookingContent.hpp"
#include "tools/content/EatingContent.hpp"
#include "tools/content/GameManifests.hpp"
#include "tools/content/GameTemplates.hpp"
#include "tools/content/GiftPropsContent.hpp"
#include "tools/content/GiftTemplates.hpp"
#include "tools/content/GroundShapes.hpp"
#include "tools/content/ClothesContent.hpp"
#include "tools/content/HoldingContent.hpp"
#include "tools/content/KitchenContent.hpp"
#include "tools/content/MountContent.hpp"
#include "tools/content/MusicAndSportContent.hpp"
#include "tools/content/PhotoCornerContent.hpp"
#include "tools/content/ProjectBuilder.hpp"
#include "tools/content/ShopContent.hpp"
#include "tools/content/SmallPropsContent.hpp"
#include "tools/content/SalonContent.hpp"
#include "tools/content/TouchContent.hpp"
#include "tools/content/Workbench.hpp"

namespace GameSceneBuilder {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;

// An orthographic size is half the visible height, so the view is exactly one kFloorHeight tall.
constexpr float kCameraSize = kFloorHeight / 2;
constexpr float kCameraZ = -10;
// Negative on purpose: from a camera at z -10 the view already starts at z -60.
constexpr float kCameraNear = -50;
constexpr float kSoftOffset = 1;
// The elevator stands near the right end of the building.
constexpr float kShaftX = 16.5f;
constexpr float kShaftWidth = 3;
// Two leaves of 1.5 close the shaft's width of 3.
constexpr float kDoorWidth = kShaftWidth / 2;
constexpr float kDoorSeconds = 0.5f;
constexpr float kCabinSeconds = 1;
constexpr float kCrateSize = 1;
constexpr float kBallX = -7.5f;
constexpr float kToyX = -17.5f;
// The toy leans back on the slope at the left end of each floor.
constexpr float kSlopeLeft = -20, kSlopeRight = -15.5f, kSlopeHeight = 0.4f;
constexpr float kToyLean = 20;
// The shop's ceiling fan and the kitchen's belt.
constexpr int32_t kFanFloor = 0, kBeltFloor = 3;
constexpr float kFanDegreesPerSecond = 180;
constexpr float kBeltSpeed = 0.5f;
// The pointer hint beside the character panel's button: it pops up, then bobs.
constexpr float kTipSize = 60;
constexpr float kTipPopSeconds = 0.3f;
constexpr float kTipBobSeconds = 0.5f;
constexpr float kButtonSize = 110;
constexpr float kPressSeconds = 0.1f;

// A raised part of the ground: from x `left` to `right`, `height` above the floor's ground.
struct Ledge {
  float left;
  float right;
  float height;
};

// Two ledges of unequal heights on every floor, clear of the crates.
constexpr std::array<Ledge, 2> kLedges{{{-1.5f, 1.5f, 1.5f}, {11, 14, 0.8f}}};

// What differs between floors in looks and crate places; the rest of the furniture stands at the
// same x on every floor.
struct FloorLook {
  const char* name;
  Color wall;
  Color ground;
  std::array<float, 2> crates;  // x of the crates
};

// The position in this array is the floor index, so kFanFloor 0 is the Shop and kBeltFloor 3 the
// Kitchen. A larger kFloors still compiles without new rows, but leaves entries with a null name.
// Crates are one unit wide and centred on their x: the one at 9 ends at 9.5, clear of the ledge
// that starts at 11.
const std::array<FloorLook, kFloors> kLooks{{
    {"Shop", Color(0.95f, 0.85f, 0.6f, 1), Color(0.55f, 0.4f, 0.25f, 1), {-12, -4}},
    {"Fashion", Color(0.95f, 0.75f, 0.85f, 1), Color(0.6f, 0.35f, 0.45f, 1), {-9, 3}},
    {"MusicAndSport", Color(0.7f, 0.85f, 0.95f, 1), Color(0.3f, 0.45f, 0.6f, 1), {-14, 6}},
    {"Kitchen", Color(0.8f, 0.95f, 0.7f, 1), Color(0.4f, 0.55f, 0.3f, 1), {-6, 9}},
}};

// The scene's parts that reference each other, filled while the tree is made.
struct Parts {
  App* app = nullptr;
  // The "Game" object under App; camera, managers, floors, elevator and panel all hang from it.
  GameObject* root = nullptr;
  // Set by MainCamera and read by Managers, which must therefore run later.
  Engine::Camera* camera = nullptr;
  // Set by Managers; Floors, Elevator and SeasonalGifts dereference it without a check.
  CameraControll* cameraControll = nullptr;
  ContentSet* set = nullptr;
};

// Size and offset are in the object's local units. The flat sprite is one unit square and gets
// scaled, so {1, 1} covers a whole picture of any size, while an unscaled object such as the
// elevator's cabin needs its real measures.
void Collider(GameObject* object, Vector2 size, Vector2 offset = {}) {
  auto* collider = object->AddComponent<Engine::BoxCollider2D>();
  collider->set_size(size);
  collider->set_offset(offset);
}

// A dock button at the anchor: an image that takes clicks, the event trigger App adds its press
// feedback to, and the scale tween of that feedback (off until a press).
void Button(Workbench& bench, const char* name, Transform* parent, Vector2 anchor, Vector2 at, bool active,
            Color color) {
  GameObject* button = bench.Rect(name, parent, anchor, at, {kButtonSize, kButtonSize})->gameObject();
  button->SetActive(active);
  button->AddComponent<Engine::Image>()->set_color(color);
  button->AddComponent<Engine::Button>();
  button->AddComponent<Engine::EventTrigger>();
  auto* press = button->AddComponent<TweenScale>();
  press->duration = kPressSeconds;
  press->ignoreTimeScale = false;
  press->set_enabled(false);
}

// An image that only shows, in the middle of its dock: the deactivated twin of a button.
void Twin(Workbench& bench, const char* name, Transform* parent, bool active) {
  GameObject* twin = bench.Rect(name, parent, {0.5f, 0.5f}, {}, {kButtonSize, kButtonSize})->gameObject();
  twin->SetActive(active);
  twin->AddComponent<Engine::Image>()->set_color(Color(0.6f, 0.6f, 0.6f, 0.6f));
}

// A rect over the whole parent.
Transform* Stretched(Workbench& bench, const char* name, Transform* parent) {
  // The anchors end up at opposite corners, so the zero size means no margin and the rect follows
  // its parent's size.
  Engine::RectTransform* rect = bench.Rect(name, parent, {0, 0}, {}, {});
  rect->set_anchorMax({1, 1});
  return rect;
}

// The hint "Tip" over the button: hidden until its UITip shows it (image and both tweens off), it
// takes no touches.
void Tip(Workbench& bench, Transform* button) {
  const Vector2 at{kTipSize, kTipSize};
  GameObject* tip = bench.Rect("Tip", button, {0.5f, 0.5f}, at, {kTipSize, kTipSize})->gameObject();
  auto* image = tip->AddComponent<Engine::Image>();
  image->set_color(Color(1, 1, 1, 0.9f));
  // Without this the hint would catch touches meant for the button beneath it.
  image->set_raycastTarget(false);
  image->set_enabled(false);
  auto* bob = tip->AddComponent<TweenAnchorPosition>();
  bob->from = {at.x, at.y, 0};
  // The bob runs from (60, 60) to (75, 75) off the button's middle and back, a quarter of the
  // tip's size each way.
  bob->to = {at.x + kTipSize / 4, at.y + kTipSize / 4, 0};
  bob->style = PropertyTween::Style::PingPong;
  bob->duration = kTipBobSeconds;
  bob->ignoreTimeScale = false;
  bob->set_enabled(false);
  auto* pop = tip->AddComponent<TweenScale>();
  pop->from = Vector3::zero;
  // Ends at double scale, so the 60 unit rect shows 120 wide, slightly more than the 110 unit
  // button.
  pop->to = {2, 2, 2};
  pop->duration = kTipPopSeconds;
  pop->ignoreTimeScale = false;
  pop->set_enabled(false);
  tip->AddComponent<UITip>();
}

// The docks as on floor 0: home at the top left, the character panel's button at the bottom left,
// floor up and down at the bottom right (down shown by its deactivated twin).
void Docks(Workbench& bench, Transform* app) {
  GameObject* gui = bench.Object("GUI", app);
  gui->AddComponent<Engine::Canvas>();
  gui->AddComponent<Engine::GraphicRaycaster>();
  const Color green(0.4f, 0.8f, 0.4f, 1);
  // Offsets count from the anchor with y upwards: at the top left corner, 94.5 goes right and
  // -87.5 goes down.
  Button(bench, "Home", Stretched(bench, "Dock", gui->transform()), {0, 1}, {94.5f, -87.5f}, true,
         Color(1, 0.8f, 0.3f, 1));
  Transform* ud = Stretched(bench, "Dock", Stretched(bench, "UD", gui->transform()));
  // Up and Down are plain holders, 122 apart in height, which leaves 12 between buttons 110 tall.
  // Each holds a live button and its grey twin on the same spot, with exactly one of the two
  // active at the start.
  Transform* up = bench.Rect("Up", ud, {1, 0}, {-80, 216}, {kButtonSize, kButtonSize})->transform();
  Button(bench, "Up", up, {0.5f, 0.5f}, {}, true, green);
  Twin(bench, "Up_Deactivated", up, false);
  Transform* down = bench.Rect("Down", ud, {1, 0}, {-80, 94}, {kButtonSize, kButtonSize})->transform();
  Button(bench, "Down", down, {0.5f, 0.5f}, {}, false, green);
  Twin(bench, "Down_Deactivated", down, true);
  Transform* selection = Stretched(bench, "Dock", Stretched(bench, "Selection", gui->transform()));
  Button(bench, "Button", selection, {0, 0}, {94.5f, 87.5f}, true, Color(0.5f, 0.7f, 1, 1));
  // Button returns nothing, so the new object is looked up by name; the name here must match the
  // one passed just above.
  Tip(bench, selection->Find("Button"));
}

void MainCamera(Workbench& bench, Parts& parts) {
  // At half a floor's height, the view runs from y 0 to kFloorHeight at the start.
  GameObject* camera = bench.Object("Main Camera", parts.root->transform(), {0, kCameraSize, kCameraZ});
  camera->set_tag("MainCamera");
  parts.camera = camera->AddComponent<Engine::Camera>();
  // The global qualifier is needed because this function has the same name as the component class
  // and hides it.
  camera->AddComponent<::MainCamera>();
  parts.camera->set_orthographic(true);
  parts.camera->set_orthographicSize(kCameraSize);
  // The depths of the floors reach below the camera's own z.
  parts.camera->set_nearClipPlane(kCameraNear);
  parts.camera->set_backgroundColor(Color(0.55f, 0.75f, 0.9f, 1));
  // Only prepared here, without end points or duration, and left disabled. Managers fetches this
  // tween from the camera object and hands it to CameraControll.
  auto* ride = camera->AddComponent<TweenPosition>();
  ride->worldSpace = true;
  ride->ignoreTimeScale = false;
  ride->method = PropertyTween::Method::EaseInOut;
  ride->set_enabled(false);
}

// Makes one door leaf and returns its opening tween, disabled so that the door starts closed. The
// side is -1 for left and 1 for right: the right leaf's centre goes from x 0.75 to 2.25, a full
// leaf width, which takes it just outside the shaft's half width of 1.5. Positions are relative to
// the Doors object.
TweenPosition* Door(Workbench& bench, const char* name, Transform* doors, float side) {
  Vector3 closed{side * kDoorWidth / 2, 0, 0};
  GameObject* door = bench.Flat(name, doors, closed, {kDoorWidth, 3.5f}, Color(0.75f, 0.75f, 0.8f, 1));
  auto* tween = door->AddComponent<TweenPosition>();
  tween->from = closed;
  tween->to = {side * kDoorWidth * 1.5f, 0, 0};
  tween->duration = kDoorSeconds;
  tween->ignoreTimeScale = false;
  tween->set_enabled(false);
  return tween;
}

// A ground collider on the ground layer (or the slope's), its top at `top`.
GameObject* Ground(Workbench& bench, Transform* floor, const std::string& name, float left, float right, float top,
                   float height, Color color, int32_t layer = ProjectBuilder::kGroundLayer) {
  // Turns edges into a centre and a size, growing downwards from `top`: the slope, from -20 to
  // -15.5, becomes 4.5 wide around x -17.75. Its depth of 0.5 lies between the wall at 1 and the
  // props at 0.
  GameObject* ground =
      bench.Flat(name, floor, {(left + right) / 2, top - height / 2, 0.5f}, {right - left, height}, color);
  ground->set_layer(layer);
  Collider(ground, {1, 1});
  return ground;
}

// A one-unit object on the floor whose bottom is its lower edge: it falls onto the ground below at
// start.
template <class T>
T* Prop(Workbench& bench, Transform* floor, const std::string& name, float x, float y, int32_t index, Color color) {
  // The given y is the lower edge, so the centre goes half a crate higher. T must be a component
  // with an m_PFloor member; it is returned typed so that callers can set its own fields.
  GameObject* prop = bench.Flat(name, floor, {x, y + kCrateSize / 2, 0}, {kCrateSize, kCrateSize}, color);
  Collider(prop, {1, 1});
  auto* bottom = prop->AddComponent<ObjectBottom>();
  // In local units, the middle of the lower edge. It must follow kCrateSize, or the prop would
  // rest above or inside the ground.
  bottom->m_Center = {0, -kCrateSize / 2, 0};
  bottom->m_Width = kCrateSize;
  T* component = prop->AddComponent<T>();
  component->m_PFloor = index;
  return component;
}

void Crate(Workbench& bench, Transform* floor, const std::string& name, float x, float groundTop, int32_t index) {
  auto* crate = Prop<GravityObject>(bench, floor, name, x, groundTop, index, Color(0.8f, 0.55f, 0.3f, 1));
  crate->m_PickSound = SoundType::PickWood;
  crate->m_DropSound = SoundType::DropWood;
}

// A ball that glides on after a flick, with its looping slide sound.
void Ball(Workbench& bench, Transform* floor, float groundTop, int32_t index) {
  auto* ball = Prop<InertableObject>(bench, floor, "Ball", kBallX, groundTop, index, Color(0.9f, 0.3f, 0.3f, 1));
  ball->m_PickSound = SoundType::Ball1;
  ball->m_DropSound = SoundType::Ball2;
  ball->m_FallMethod = PropertyTween::Method::BounceOut;
  ball->m_CanSlide = true;
  auto* slide = ball->gameObject()->AddComponent<Engine::AudioSource>();
  // The source stays silent at load; the ball gets it through m_Source, and because the clip
  // loops, whoever starts it also has to stop it.
  slide->playOnAwake = false;
  slide->loop = true;
  slide->clip = Engine::Resources::Load<Engine::AudioClip>(GameManifests::SoundPath(SoundType::CircleSpin));
  ball->m_Source = slide;
}

// A toy standing upright on the ground and leaning back on the slope.
void Toy(Workbench& bench, Transform* floor, float groundTop, int32_t index) {
  // The toy's x of -17.5 lies within the slope's range, so its starting height is the slope's top
  // rather than the bare ground's.
  auto* toy = Prop<AngleDependingOnGround>(bench, floor, "Toy", kToyX, groundTop + kSlopeHeight, index,
                                           Color(0.4f, 0.5f, 0.9f, 1));
  constexpr uint32_t kGroundBit = 1u << ProjectBuilder::kGroundLayer, kSlopeBit = 1u << ProjectBuilder::kSlopeLayer;
  // The mask holds both layers that have an entry in m_Rotations below; a further surface needs
  // its bit here as well as an entry there.
  toy->m_Mask = static_cast<int32_t>(kGroundBit | kSlopeBit);
  const Vector3 bottom{0, -kCrateSize / 2, 0};
  // Each entry pairs one layer bit with a rotation, a bottom point and a width. The ground entry
  // repeats the bottom that Prop set up; the slope entry turns the toy 20 degrees about z and
  // narrows the bottom to 0.8.
  toy->m_Rotations = {{static_cast<int32_t>(kGroundBit), Vector3::zero, bottom, kCrateSize},
                      {static_cast<int32_t>(kSlopeBit), {0, 0, kToyLean}, bottom, kCrateSize * 0.8f}};
}

// The ledges, the slope and the props on them.
void Furniture(Workbench& bench, Transform* floor, const FloorLook& look, float groundTop, int32_t index) {
  for (size_t i = 0; i < kLedges.size(); ++i) {
    const Ledge& ledge = kLedges[i];
    // Passing the ledge's height both as the rise of its top and as its thickness puts its
    // underside exactly at groundTop, so no gap is left below it.
    Ground(bench, floor, "Ledge" + std::to_string(i + 1), ledge.left, ledge.right, groundTop + ledge.height,
           ledge.height, look.ground);
  }
  // Made as an unrotated box like the ledges; its own layer is what lets the toy tell it from the
  // ground and lean.
  Ground(bench, floor, "Slope", kSlopeLeft, kSlopeRight, groundTop + kSlopeHeight, kSlopeHeight, look.ground,
         ProjectBuilder::kSlopeLayer);
  for (size_t i = 0; i < look.crates.size(); ++i)
    Crate(bench, floor, "Crate" + std::to_string(i + 1), look.crates[i], groundTop, index);
  Ball(bench, floor, groundTop, index);
  Toy(bench, floor, groundTop, index);
}

void Fan(Workbench& bench, Transform* floor, const Engine::Rect& rect) {
  GameObject* fan = bench.Flat("Fan", floor, {0, rect.yMax() - 1, 0.9f}, {3, 0.3f}, Color(0.5f, 0.5f, 0.55f, 1));
  auto* rotate = fan->AddComponent<Rotate>();
  rotate->m_SpeedY = 0;
  // Turns about z alone, in the picture's plane, at one full turn in two seconds.
  rotate->m_SpeedZ = kFanDegreesPerSecond;
}

// Hangs 2.5 above the ground and spans x 3 to 9. The material is replaced because the flat
// picture's own is not the one whose texture offset scrolls.
void Belt(Workbench& bench, Transform* floor, float groundTop) {
  GameObject* belt = bench.Flat("Belt", floor, {6, groundTop + 2.5f, 0.9f}, {6, 0.4f}, Color(0.35f, 0.35f, 0.35f, 1));
  belt->GetComponent<Engine::SpriteRenderer>()->set_sharedMaterial(
      Engine::Resources::Load<Engine::Material>(GameManifests::kBeltMaterial));
  belt->AddComponent<MaterialOffsetAnimation>()->m_XSpeed = kBeltSpeed;
}

// Builds the floors in index order. Needs parts.cameraControll, so Managers has to run first.
void Floors(Workbench& bench, Parts& parts) {
  for (int32_t index = 0; index < kFloors; ++index) {
    const FloorLook& look = kLooks[static_cast<size_t>(index)];
    Engine::Rect rect = FloorRect(index);
    // The floor object is given no position of its own; the heights of its children come from
    // FloorRect, which is why groundTop is passed on everywhere.
    GameObject* floor = bench.Object(look.name, parts.root->transform());
    auto* component = floor->AddComponent<Floor>();
    Vector2 centre = rect.center();
    bench.Flat("Background", floor->transform(), {centre.x, centre.y, 1}, rect.size(), look.wall)
        ->AddComponent<CameraAlign>();
    float groundTop = rect.yMin() + kGroundHeight;
    Ground(bench, floor->transform(), "Ground", rect.xMin(), rect.xMax(), groundTop, kGroundHeight, look.ground);
    // Raised by half of the 3.5 tall leaves so that they stand on the ground, and at z -0.1 just
    // in front of the props at 0.
    GameObject* doors = bench.Object("Doors", floor->transform(), {kShaftX, groundTop + 1.75f, -0.1f});
    CameraControll::DoorTweens tweens{Door(bench, "Door1", doors->transform(), -1),
                                      Door(bench, "Door2", doors->transform(), 1)};
    Furniture(bench, floor->transform(), look, groundTop, index);
    // These calls are made for every floor and the callee decides by index what to add;
    // EatingContent, for one, returns unless the index is 3.
    GroundShapes::Build(bench, *parts.set, floor->transform(), look.name, look.ground);
    HoldingContent::Build(bench, floor->transform(), index, groundTop);
    MountContent::Build(bench, floor->transform(), index, groundTop);
    EatingContent::Build(bench, floor->transform(), index, groundTop);
    TouchContent::Build(bench, floor->transform(), index, groundTop);
    ClothesContent::Build(bench, floor->transform(), index, groundTop);
    ShopContent::Build(bench, floor->transform(), index, groundTop);
    DrinksContent::Build(bench, floor->transform(), index, groundTop);
    BuildingContent::Build(bench, floor->transform(), index, groundTop, kFloors);
    KitchenContent::Build(bench, floor->transform(), index, groundTop);
    CookingContent::Build(bench, floor->transform(), index, groundTop);
    SmallPropsContent::Build(bench, floor->transform(), index, groundTop);
    SalonContent::Build(bench, floor->transform(), index, groundTop);
    GiftPropsContent::Build(bench, floor->transform(), index, groundTop);
    PhotoCornerContent::Build(bench, floor->transform(), index, groundTop);
    MusicAndSportContent::Build(bench, floor->transform(), index, groundTop);
    if (index == kFanFloor) Fan(bench, floor->transform(), rect);
    if (index == kBeltFloor) Belt(bench, floor->transform(), groundTop);
    CharacterScene::OnFloor(floor->transform(), index, groundTop);
    CameraControll& camera = *parts.cameraControll;
    // The three lists grow together, once per floor, so that the same index means the same floor
    // in each of them. SeasonalGifts relies on this when it looks floors up.
    camera.m_FloorRects.push_back(rect);
    camera.m_FloorObjects.emplace_back(component);
    camera.m_DoorTweens.push_back(tweens);
  }
}

void Elevator(Workbench& bench, Parts& parts) {
  GameObject* elevator = bench.Object("Elevator", parts.root->transform(), {kShaftX, 0, 0});
  // Counts a gap for each floor, the last included. The shaft's centre is at half this height, so
  // it starts at y 0 and reaches past the top floor.
  float height = static_cast<float>(kFloors) * (kFloorHeight + kFloorGap);
  bench.Flat("Shaft", elevator->transform(), {0, height / 2, 0.9f}, {kShaftWidth, height}, Color(0.3f, 0.3f, 0.35f, 1));
  GameObject* cabin = bench.Object("ElevatorCollider", elevator->transform());
  cabin->set_layer(ProjectBuilder::kGroundLayer);
  // Shifted up by half its height, the collider has its bottom at the cabin's origin and its top
  // kGroundHeight above it, the same rise a floor's ground has above its rect. Moving the cabin to
  // a floor's lower edge thus makes the two level.
  Collider(cabin, {kShaftWidth, kGroundHeight}, {0, kGroundHeight / 2});
  // Stands on the collider's top, and at z 0.8 is drawn in front of the shaft at 0.9.
  bench.Flat("Cabin", cabin->transform(), {0, kGroundHeight + 1.75f, 0.8f}, {kShaftWidth, 3.5f},
             Color(0.9f, 0.9f, 0.6f, 1));
  auto* ride = cabin->AddComponent<TweenPosition>();
  ride->duration = kCabinSeconds;
  ride->ignoreTimeScale = false;
  ride->set_enabled(false);
  parts.cameraControll->m_ElevatorCollider = ride;
}

// Creates the manager objects and wires them into App. It must follow MainCamera, whose camera and
// tween it reads, and precede Floors and Elevator, which fill in the rest of the camera control.
void Managers(Workbench& bench, Parts& parts) {
  Transform* managers = bench.Object("Managers", parts.root->transform())->transform();
  auto manager = [&](const char* name) { return bench.Object(name, managers); };
  parts.app->m_Inputs = manager("Inputs")->AddComponent<InputProcess>();
  parts.cameraControll = manager("Camera")->AddComponent<CameraControll>();
  parts.app->m_Camera = parts.cameraControll;
  parts.cameraControll->m_Camera = parts.camera;
  parts.cameraControll->m_Tween = parts.camera->GetComponent<TweenPosition>();
  // The limits are symmetric because the building is centred on x 0.
  parts.cameraControll->m_MinX = -kFloorWidth / 2;
  parts.cameraControll->m_MaxX = kFloorWidth / 2;
  parts.cameraControll->m_SoftOffset = kSoftOffset;
  parts.app->m_Zorder = manager("Zorder")->AddComponent<Zorder>();
  GameObject* sounds = manager("Sounds");
  sounds->AddComponent<Engine::AudioSource>()->playOnAwake = false;
  auto* soundManager = sounds->AddComponent<SoundManager>();
  // Goes through the same table from which GameManifests writes the clips, so list and manifests
  // stay in step and a new sound type needs no change here.
  for (const auto& [type, name] : Support::EnumTraits<SoundType>::members)
    soundManager->m_Sounds.emplace_back(Engine::Resources::Load<Engine::AudioClip>(GameManifests::SoundPath(type)));
  soundManager->m_AudioShot = Engine::Resources::Load<GameObject>(GameTemplates::kAudioShot);
  parts.app->m_Sounds = soundManager;
  auto* particles = manager("Particles")->AddComponent<Particles>();
  for (std::string_view particle : {GameTemplates::kClothesWear, GameTemplates::kGiftOpen})
    particles->m_Particles.emplace_back(Engine::Resources::Load<GameObject>(particle));
  parts.app->m_Particles = particles;
  parts.app->m_Reposition = manager("Reposition")->AddComponent<CharRepositioning>();
  parts.app->m_Gravity = manager("Gravity")->AddComponent<GravityManager>();
  parts.app->m_Clothes = manager("Clothes")->AddComponent<ClothesManager>();
  // Runs once the clothes manager exists, as it is handed that manager by reference.
  ClothesContent::Catalogue(*parts.app->m_Clothes);
}

// The seasonal gifts: the event's settings among the managers, the points in front of the camera
// where the first gifts fall from (they move to the camera) and three points high on each floor.
void SeasonalGifts(Workbench& bench, Parts& parts) {
  // Finds "Managers" by name, so Managers must have run and the name there must stay as it is.
  GameObject* gifts = bench.Object("XmasGifts", parts.root->transform()->Find("Managers"));
  auto* event = gifts->AddComponent<XmasGiftsEvent>();
  for (std::string_view gift : GiftTemplates::kGifts)
    event->_gifts.emplace_back(Engine::Resources::Load<GameObject>(gift)->transform());
  Transform* inFront = bench.Object("GiftCameraPositions", parts.root->transform())->transform();
  event->_giftCameraPositionsParent = inFront;
  // Four points side by side, 3 above their parent. Their local z of 10 cancels the camera's -10,
  // so once the parent is at the camera the points lie at z 0, the depth of the props.
  for (float x : {-5.0f, -2.0f, 2.0f, 5.0f})
    event->_giftCameraPositions.emplace_back(bench.Object("GiftPoint", inFront, {x, 3, -kCameraZ})->transform());
  for (int32_t index = 0; index < kFloors; ++index) {
    // Reads the entries Floors pushed, so it cannot run before Floors.
    Floor& floor = *parts.cameraControll->m_FloorObjects[static_cast<size_t>(index)];
    // Three points 10 apart, 2 below the top edge of the floor's rect.
    for (float x : {-10.0f, 0.0f, 10.0f})
      floor._xmasGiftsPositions.emplace_back(
          bench.Object("GiftPoint", floor.transform(), {x, FloorRect(index).yMax() - 2, 0})->transform());
  }
  parts.app->_xmasGiftsEvent = event;
}

}  // namespace

// The order of the calls is part of the design, since Parts holds null pointers until the step
// that fills each one has run. Docks comes before DockTweens, which works on the same App tree.
void Build(ContentSet& set) {
  Workbench bench;
  Parts parts;
  parts.set = &set;
  GameObject* app = bench.Object("App");
  parts.app = app->AddComponent<App>();
  Docks(bench, app->transform());
  parts.root = bench.Object("Game", app->transform());
  parts.app->m_RootSceneObject = parts.root;
  MainCamera(bench, parts);
  Managers(bench, parts);
  Floors(bench, parts);
  Elevator(bench, parts);
  SeasonalGifts(bench, parts);
  CharacterScene::Panel(bench, parts.root->transform());
  CharacterScene::DockTweens(app->transform());
  // A second root beside App, so it has to be named in the list given to SceneText.
  GameObject* events = bench.Object("EventSystem");
  events->AddComponent<Engine::EventSystem>();
  // Writes the tree as it stands at this moment; anything added to the bench later would be absent
  // from the scene.
  set.Add("Scenes/Game.scene.json", Workbench::SceneText({app, events}));
}

}  // namespace GameSceneBuilder
