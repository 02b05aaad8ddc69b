/*
 * Furnishes the shop floor with wall machines, stocked shelves, priced goods and a delivery car,
 * and writes the controller and clips the machines use. Manifests and the machine helpers share
 * resource names, so the manifests have to be written before Build loads them. The machines that
 * hand something out keep a finished but inactive object among their children, with position,
 * sounds and any tween already set. Wall props sit at fixed heights in the floor's space; only the
 * goods by the register and the car follow groundTop.
 */
#include "tools/content/ShopContent.hpp"

#include <nlohmann/json.hpp>

#include <string>

#include "engine/animation/Animation.hpp"
#include "engine/animation/AnimationClip.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorController.hpp"
#include "engine/animation/ParticleSystem.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/render/Text3D.hpp"
#include "engine/scenes/Resources.hpp"
#include "game/GravityObject.hpp"
#include "game/InteractableObject.hpp"
#include "game/ObjectColor.hpp"
#include "game/PriceObject.hpp"
#include "game/TweenLocalPosition.hpp"
#include "game/props/ATM.hpp"
#include "game/props/CarBackdoors.hpp"
#include "game/props/Cash.hpp"
#include "game/props/CashDrawer.hpp"
#include "game/props/CoffeBoxButton.hpp"
#include "game/props/DrinkBoxGroup.hpp"
#include "game/props/FillableWaterGlass.hpp"
#include "game/props/ObjectInstanceCreator.hpp"
#include "game/props/ObjectInstanceLimiter.hpp"
#include "game/props/SweetsBox.hpp"
#include "packages/propertytween/TweenRotation.hpp"
#include "packages/propertytween/TweenScale.hpp"
#include "tools/content/ContentManifests.hpp"
#include "tools/content/DrinksContent.hpp"
#include "tools/content/GameManifests.hpp"
#include "tools/content/MountContent.hpp"
#include "tools/content/ProjectBuilder.hpp"
#include "tools/content/PropParts.hpp"
#include "tools/content/Workbench.hpp"

namespace ShopContent {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;

// Build compares its index with this, and the helpers pass it on as the floor of the objects they
// make.
constexpr int32_t kShopFloor = 0;
// The machines hang on the wall above the goods, in the view as the floor is entered from the left.
constexpr float kWallY = 4;
// Centres of the machines from left to right, 3.5 to 4 apart. The widest is 1.6, so a wider one
// still has some room before it meets its neighbour.
constexpr float kAtmX = -14, kCashX = -10.5f, kCoffeeX = -6.5f, kDrinksX = -3, kSweetsX = 0.5f;
// Both shelves share this centre and width, so they span 2.3 to 4.7 one above the other.
constexpr float kShelvesX = 3.5f, kShelfWidth = 2.4f;
constexpr float kGoodsX = -11.3f, kGoodsGap = 0.6f;
// The delivery car stands on the second ledge.
constexpr float kCarX = 12.5f, kLedgeHeight = 0.8f;
// Added to z, which points away from the viewer, so a pressed button sinks into the machine.
constexpr float kPressDepth = 0.03f;
// Used for both the button and the spout, so what is poured matches the button that was pressed.
const Color kCoffee(0.45f, 0.25f, 0.1f, 1);

// The text is centred on the given point, so a longer or shorter text grows evenly to both sides
// and needs no new position.
Engine::Text3D* Label(Workbench& bench, Transform* parent, Vector3 at, int32_t fontSize) {
  auto* label = bench.Object("Text", parent, at)->AddComponent<Engine::Text3D>();
  label->set_fontSize(fontSize);
  label->set_characterSize(0.05f);
  label->set_anchor(Engine::TextAnchor::MiddleCenter);
  return label;
}

// Makes a box with a T on it at the common wall depth of 0.2. T must have an m_CanOrder field; the
// caller sets everything else on the pointer it gets back.
template <class T>
T* WallProp(Workbench& bench, Transform* floor, const std::string& name, float x, float y, Vector2 size, Color color) {
  T* prop = PropParts::BoxOf<T>(bench, floor, name, {x, y, 0.2f}, size, color, kShopFloor);
  prop->m_CanOrder = false;  // it keeps its place on the wall
  return prop;
}

// The cash machine: its text above the slot and the note it copies, which falls to the ground.
void CashMachine(Workbench& bench, Transform* floor) {
  auto* atm = WallProp<ATM>(bench, floor, "ATM", kAtmX, kWallY, {1.2f, 1.6f}, Color(0.4f, 0.45f, 0.5f, 1));
  atm->m_Sound = SoundType::ATM;
  Label(bench, atm->transform(), {0, 0.4f, -0.05f}, ATM::kFontSize);
  // At 0.8 below the centre the note sits on the lower edge of a machine 1.6 high.
  GameObject* money = MountContent::Note(bench, atm->transform(), "Money", {0, -0.8f, -0.1f});
  // A copy takes this setting with it and so falls at once; the note here does not, because it is
  // switched off on the next line.
  money->GetComponent<GravityObject>()->m_DontUseGravityOnStart = false;
  money->SetActive(false);
}

// The register and, below it, its drawer, which slides out toward the shop; the goods priced at it.
void Register(Workbench& bench, Transform* floor, float groundTop) {
  auto* cash = WallProp<Cash>(bench, floor, "Cash", kCashX, kWallY + 0.5f, {1.6f, 0.9f}, Color(0.3f, 0.3f, 0.35f, 1));
  PropParts::KinematicTrigger(cash->gameObject(), {1.6f, 0.9f});
  Label(bench, cash->transform(), {0, 0.1f, -0.05f}, 30);
  GameObject* light = bench.Flat("Light", cash->transform(), {0.6f, 0.3f, -0.05f}, {0.2f, 0.2f}, Color(1, 0.2f, 0.2f, 1));
  // The tween itself stays enabled and the object is switched off instead, so activating the light
  // also lets it pulse between its normal size and one and a half times that.
  auto* flash = light->AddComponent<TweenScale>();
  flash->from = {0.2f, 0.2f, 1};
  flash->to = {0.3f, 0.3f, 1};
  flash->duration = 0.3f;
  flash->ignoreTimeScale = false;
  light->SetActive(false);

  Vector3 shut{kCashX, kWallY, 0.15f};
  auto* drawer = WallProp<CashDrawer>(bench, floor, "CashDrawer", shut.x, shut.y, {1.4f, 0.4f}, Color(0.5f, 0.5f, 0.55f, 1));
  PropParts::KinematicTrigger(drawer->gameObject(), {1.4f, 0.4f});
  GameObject* reference = bench.Object("Reference", drawer->transform(), {0, 0, -0.05f});
  reference->transform()->set_localScale({0.6f, 0.6f, 1});
  // The start is read from the drawer instead of being written again, so the slide still fits if
  // the drawer is moved. It opens 0.35 down and 0.1 toward the viewer, and stays disabled so the
  // drawer begins shut.
  auto* slide = drawer->gameObject()->AddComponent<TweenLocalPosition>();
  slide->from = drawer->transform()->localPosition();
  slide->to = slide->from + Vector3(0, -0.35f, -0.1f);
  slide->duration = 0.3f;
  slide->ignoreTimeScale = false;
  slide->set_enabled(false);
  // The register reaches its drawer through this pointer, so it can be set only after both have
  // been made.
  cash->m_CashDrawer = drawer;

  struct Good {
    const char* name;
    float price;
    Color color;
  };
  const Good goods[] = {{"Milk", 1.99f, Color(0.95f, 0.95f, 1, 1)}, {"Chocolate", 2.49f, Color(0.4f, 0.2f, 0.1f, 1)}};
  // Goods stand on the ground in table order: the milk at -11.3 and the chocolate at -10.7.
  // Another entry in the table would take the next place to the right without further change.
  float x = kGoodsX;
  for (const Good& good : goods) {
    auto* item = PropParts::Standing<GravityObject>(bench, floor, good.name, {x, groundTop, 0}, {0.35f, 0.5f},
                                                    good.color, kShopFloor);
    item->m_PickSound = SoundType::PickPlastic;
    item->m_DropSound = SoundType::DropPlastic;
    item->gameObject()->AddComponent<PriceObject>()->m_Price = good.price;
    x += kGoodsGap;
  }
}

// The coffee machine: its button, its spout and the cup it serves, which slides in under the spout.
void CoffeeMachine(Workbench& bench, Transform* floor) {
  GameObject* machine = bench.Object("CoffeMashine", floor, {kCoffeeX, kWallY + 0.8f, 0.2f});
  bench.Flat("Look", machine->transform(), {}, {1.4f, 1.6f}, Color(0.25f, 0.25f, 0.25f, 1));
  // The animation is on the machine's root, so button, spout and cup move along with the casing
  // when it shakes. Automatic play is off, or it would shake as soon as the floor loads.
  auto* shake = machine->AddComponent<Engine::Animation>();
  shake->set_clip(Engine::Resources::Load<Engine::AnimationClip>(kCoffeeShakeClip));
  shake->set_playAutomatically(false);
  auto* button = PropParts::BoxOf<CoffeBoxButton>(bench, machine->transform(), "CoffeButton", {0.45f, 0.2f, -0.1f},
                                                  {0.3f, 0.3f}, Color(0.2f, 0.8f, 0.3f, 1), kShopFloor);
  button->m_CanOrder = false;
  button->m_Color = kCoffee;
  // A mask with the single bit of the water layer, not the layer's number.
  button->m_MaskWater = 1 << ProjectBuilder::kWaterLayer;
  // Taken from the button's own resting place, so it can be moved without working out the pressed
  // position again.
  button->m_OnPosition = button->transform()->localPosition() + Vector3(0, 0, kPressDepth);
  PropParts::Spout(bench, machine->transform(), "Particle", {-0.15f, -0.1f, -0.1f}, kCoffee);
  // The spout's ray reaches 0.6 below it: the served cup's rim stands there.
  FillableWaterGlass* cup =
      DrinksContent::Glass(bench, machine->transform(), "CoffeCupReference", {-0.15f, -0.75f, -0.15f}, {0.35f, 0.4f},
                           Color(1, 1, 1, 1), kShopFloor);
  GameObject* own = cup->gameObject();
  // The glass comes with its GravityObject, which is fetched here and not added a second time.
  auto* gravity = own->GetComponent<GravityObject>();
  gravity->m_CanDrag = false;  // until it is full
  gravity->m_CanOrder = false;
  // The end is where the cup was placed, under the spout, and the start is 0.5 to the left of it,
  // so the end has to be set first. The tween is left enabled because the cup is inactive: it
  // slides in when it is shown.
  auto* slideIn = own->AddComponent<TweenLocalPosition>();
  slideIn->to = own->transform()->localPosition();
  slideIn->from = slideIn->to + Vector3(-0.5f, 0, 0);
  slideIn->duration = 0.4f;
  slideIn->ignoreTimeScale = false;
  own->SetActive(false);
}

// Used for the visible row and for the hidden reference alike, so a can made from the reference
// looks and sounds like the ones it joins. The position is relative to the drink box.
GravityObject* Can(Workbench& bench, Transform* box, const std::string& name, Vector3 at) {
  auto* can = PropParts::Standing<GravityObject>(bench, box, name, at, {0.25f, 0.4f}, Color(0.9f, 0.1f, 0.1f, 1),
                                                 kShopFloor);
  can->m_PickSound = SoundType::PickBottle1;
  can->m_DropSound = SoundType::DropBottle1;
  // In the row the machine takes the touches; a can's collider works once it has dropped.
  can->gameObject()->GetComponent<Engine::BoxCollider2D>()->set_enabled(false);
  return can;
}

// The drink machine: a row of three cans behind its window, the tray they drop onto and its sparkles.
void DrinkMachine(Workbench& bench, Transform* floor) {
  GameObject* machine = bench.Object("DrinkMachine", floor, {kDrinksX, kWallY + 1, 0.2f});
  // Loads the controller that Manifests registers under the same constant.
  machine->AddComponent<Engine::Animator>()->set_runtimeAnimatorController(
      Engine::Resources::Load<Engine::AnimatorController>(kDrinkMachineController));
  auto* box = PropParts::BoxOf<DrinkBoxGroup>(bench, machine->transform(), "DrinkBox", {0, -0.6f, 0}, {1.4f, 1.6f},
                                              Color(0.2f, 0.4f, 0.8f, 1), kShopFloor);
  box->m_CanOrder = false;
  box->m_Sound = SoundType::DrinkMashine;
  // The cans stand at -0.4, 0 and 0.4, and enter m_Drinks from left to right.
  for (int32_t i = 0; i < 3; ++i)
    box->m_Drinks.emplace_back(
        Can(bench, box->transform(), "Can" + std::to_string(i + 1), {-0.4f + 0.4f * static_cast<float>(i), 0.1f, -0.1f})
            ->gameObject());
  // Stands in the same spot as the third can but is inactive, so it is not seen there.
  Can(bench, box->transform(), "DrinkReference", {0.4f, 0.1f, -0.1f})->gameObject()->SetActive(false);
  // A child of the machine, not of the box, so its position is counted from a different origin
  // than those of the cans.
  bench.Object("DropTarget", machine->transform(), {0, -0.5f, -0.2f});
  // Index 8 is the digit after the eight letters of "Particle", so the first goes 0.3 to the left
  // and the second 0.3 to the right. Both are hidden until needed.
  for (const char* name : {"Particle1", "Particle2"})
    bench.Flat(name, machine->transform(), {name[8] == '1' ? -0.3f : 0.3f, -0.4f, -0.25f}, {0.15f, 0.15f},
               Color(1, 1, 0.6f, 1))
        ->SetActive(false);
}

// The sweets box: each tap pushes a bag out below it.
void Sweets(Workbench& bench, Transform* floor) {
  auto* box = WallProp<SweetsBox>(bench, floor, "SweetsBox", kSweetsX, kWallY, {1, 1.2f}, Color(0.9f, 0.5f, 0.7f, 1));
  // The depth of 0.05 puts the bag behind the box, where it is hidden until it is pushed out.
  auto* bag = PropParts::Standing<GravityObject>(bench, box->transform(), "SweetsReference", {0, 0.1f, 0.05f},
                                                 {0.35f, 0.4f}, Color(1, 0.8f, 0.2f, 1), kShopFloor);
  bag->m_CanOrder = false;  // ordered once pushed out
  bag->m_PickSound = SoundType::ChipsPick;
  bag->m_DropSound = SoundType::ChipsDrop;
  GameObject* own = bag->gameObject();
  // The same tag the snack shelf gives its items, so a bag from the box counts as the same kind of
  // thing.
  own->set_tag("Food");
  // Moves the bag 0.8 down and from a depth of 0.05 to -0.15, so it passes from behind the box to
  // in front of it. The tween stays enabled and runs once an active bag carries it.
  auto* push = own->AddComponent<TweenLocalPosition>();
  push->from = own->transform()->localPosition();
  push->to = push->from + Vector3(0, -0.8f, -0.2f);
  push->duration = 0.3f;
  push->ignoreTimeScale = false;
  auto* wobble = own->AddComponent<Engine::Animation>();
  wobble->set_clip(Engine::Resources::Load<Engine::AnimationClip>(kSweetsBagClip));
  // The wobble has to be started by a call; only the push begins by itself.
  wobble->set_playAutomatically(false);
  own->SetActive(false);
}

// A shelf whose items leave a copy in place when taken; it destroys the oldest taken beyond ten.
void Shelf(Workbench& bench, Transform* floor, const std::string& name, float y, const char* tag,
           const std::initializer_list<std::pair<const char*, Color>>& items) {
  GameObject* shelf = bench.Object(name, floor, {kShelvesX, y, 0.3f});
  bench.Flat("Board", shelf->transform(), {0, -0.05f, 0.05f}, {kShelfWidth, 0.1f}, Color(0.6f, 0.45f, 0.3f, 1));
  // Each shelf has its own limiter, so things taken from one do not use up the allowance of the
  // other.
  shelf->AddComponent<ObjectInstanceLimiter>();
  // Counted from the shelf's middle: -1.2 + 0.4 = -0.8 for the first item, then -0.25 and 0.3. A
  // fourth would still fit at 0.85, but a fifth at 1.4 would hang past the edge at 1.2.
  float x = -kShelfWidth / 2 + 0.4f;
  for (const auto& [item, color] : items) {
    // The creator comes first, so that it copies the item before the gravity object lifts it.
    auto* creator = PropParts::Standing<ObjectInstanceCreator>(bench, shelf->transform(), item, {x, 0, -0.05f},
                                                               {0.35f, 0.35f}, color, kShopFloor);
    creator->m_CanOrder = false;
    creator->m_ResetRotation = true;
    GameObject* own = creator->gameObject();
    own->set_tag(tag);
    // Records the colour the item is drawn in, so other code can read it without looking at the
    // picture.
    own->AddComponent<ObjectColor>()->m_Color = color;
    own->AddComponent<PriceObject>();
    auto* gravity = own->AddComponent<GravityObject>();
    // Set by hand because this component is added directly, while Standing is given the floor as
    // an argument.
    gravity->m_PFloor = kShopFloor;
    gravity->m_UseGravity = false;  // it stays on the shelf until taken
    // The item has two components with this flag, the creator and the gravity object, and it is
    // cleared on both so that neither moves the item from its place in the row.
    gravity->m_CanOrder = false;
    gravity->m_PickSound = SoundType::PickPlastic;
    x += 0.55f;
  }
}

// The delivery car: tapped, its back doors swing open and the load space inside takes things.
void DeliveryCar(Workbench& bench, Transform* floor, float groundTop) {
  auto* car = PropParts::BoxOf<CarBackdoors>(bench, floor, "DeliveryCar", {kCarX, groundTop + kLedgeHeight, 0.1f},
                                             {3, 1.5f}, Color(0.95f, 0.95f, 0.95f, 1), kShopFloor);
  // One source serves both door sounds, which is why it gets no clip here: the two clips are kept
  // on the car.
  auto* source = car->gameObject()->AddComponent<Engine::AudioSource>();
  source->playOnAwake = false;
  car->m_OpenSound = Engine::Resources::Load<Engine::AudioClip>(GameManifests::SoundPath(SoundType::Doors1));
  car->m_CloseSound = Engine::Resources::Load<Engine::AudioClip>(GameManifests::SoundPath(SoundType::Doors2));
  auto* doors = PropParts::BoxOf<InteractableObject>(bench, car->transform(), "BackDoors", {1.4f, -0.7f, -0.1f},
                                                     {0.3f, 1.3f}, Color(0.8f, 0.8f, 0.8f, 1), kShopFloor);
  doors->m_CanOrder = false;
  auto* swing = doors->gameObject()->AddComponent<TweenRotation>();
  // The swing starts from the closed angle about the x axis. The tween is disabled below so that
  // the doors stay shut until it is switched on.
  swing->from = {CarBackdoors::kClosedDegrees, 0, 0};
  swing->duration = 0.4f;
  swing->ignoreTimeScale = false;
  swing->set_enabled(false);
  // A flat strip 2 wide and 0.1 thick inside the car. On the ground layer it acts as a floor, so
  // things put in rest on it instead of falling through to the ledge.
  GameObject* load = bench.Object("Collider", car->transform(), {0.3f, -0.45f, 0});
  load->set_layer(ProjectBuilder::kGroundLayer);
  load->AddComponent<Engine::BoxCollider2D>()->set_size({2, 0.1f});
}

}  // namespace

// Writes one controller and two clips under the constants the helpers load them by. Both clips
// have wrap mode Once, so each call to play gives one shake or wobble and then stops.
void Manifests(ContentSet& set) {
  ContentManifests::Add(set, kDrinkMachineController, "controller",
                        ContentManifests::MachineController("DrinksMashine", 0.8f, false));
  ContentManifests::Add(set, kCoffeeShakeClip, "anim", {{"length", 0.5f}, {"wrapMode", "Once"}});
  ContentManifests::Add(set, kSweetsBagClip, "anim", {{"length", 0.4f}, {"wrapMode", "Once"}});
}

// May be called for every floor; any index but the shop's returns with nothing added.
void Build(Workbench& bench, Transform* floor, int32_t index, float groundTop) {
  if (index != kShopFloor) return;
  CashMachine(bench, floor);
  Register(bench, floor, groundTop);
  CoffeeMachine(bench, floor);
  DrinkMachine(bench, floor);
  Sweets(bench, floor);
  // The two shelves hang 1.5 apart, at 4.5 and 6, well clear of items 0.35 high. They differ only
  // in height, contents and tag, and the tag is what tells fruit from other food.
  Shelf(bench, floor, "FruitShelf", kWallY + 0.5f, "Fruit",
        {{"Banana", Color(1, 0.9f, 0.2f, 1)}, {"Orange", Color(1, 0.55f, 0.1f, 1)}, {"Pear", Color(0.6f, 0.8f, 0.2f, 1)}});
  Shelf(bench, floor, "SnackShelf", kWallY + 2, "Food",
        {{"Chips", Color(0.9f, 0.2f, 0.2f, 1)}, {"Cookie", Color(0.8f, 0.6f, 0.3f, 1)}, {"Muffin", Color(0.7f, 0.4f, 0.6f, 1)}});
  DeliveryCar(bench, floor, groundTop);
}

}  // namespace ShopContent
