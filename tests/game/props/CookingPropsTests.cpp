/*
 * Exercises the kitchen props by moving real objects over them and stepping the scene: dough and
 * rolling pin, pizza toppings, fire and oven, rice, plate, grill, potato bag and potato slot. Each
 * test places its props on the shared ground, far enough apart that they meet when a drag or a set
 * position brings them together, and then reads the props' public state. Where an earlier stage is
 * not under test, its result is written straight into the fields, such as a dough already rolled
 * or an oven already holding a pizza. Objects that a prop may destroy are watched through handles.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/ParticleSystem.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/CanEatFood.hpp"
#include "game/Character.hpp"
#include "game/GravityObject.hpp"
#include "game/Snapper.hpp"
#include "game/SnapperHolder.hpp"
#include "game/props/Dough.hpp"
#include "game/props/FlameResizer.hpp"
#include "game/props/HamburgerOven.hpp"
#include "game/props/ObjectInstanceCreator.hpp"
#include "game/props/PicaBake.hpp"
#include "game/props/PizzaPart.hpp"
#include "game/ObjectBottom.hpp"
#include "game/props/Plate.hpp"
#include "game/props/PotatoBag.hpp"
#include "game/props/PotatoSnapper.hpp"
#include "game/props/Rice.hpp"
#include "game/props/RollingPin.hpp"
#include "packages/propertytween/TweenScale.hpp"
#include "tests/game/props/PropsTestScene.hpp"

namespace GameTesting {
namespace {

using Engine::GameObject;
using Engine::Vector3;

// Floor 0 with its ground's top at y 1.
class CookingPropsTest : public PropsTest {
 protected:
  void SetUp() override {
    PropsTest::SetUp();
    MakeGround("Ground", -20, 20, 1);
  }
  // A dough at (0, 3) with its hidden "Pizza" and "Particle_Puff", taken from its stand or not.
  Dough* MakeDough(bool taken) {
    auto* creator = MakeObject<ObjectInstanceCreator>("Dough", {0, 3, 0});
    creator->m_CanOrder = false;
    creator->m_Dublicated = taken;
    GameObject* dough = creator->gameObject();
    MakeTrigger(dough, {2, 2});
    dough->AddComponent<Engine::SpriteRenderer>();
    // Uneven on purpose, so that the reset to a scale of one after rolling can be seen.
    dough->transform()->set_localScale({1.5f, 0.5f, 1});
    // Both parts start inactive; the rolling test checks that finishing the dough switches them
    // on.
    for (const char* part : {"Pizza", "Particle_Puff"})
      GameObject::Create(part, dough->transform())->SetActive(false);
    return dough->AddComponent<Dough>();
  }
  RollingPin* MakePin() {
    auto* pin = MakeObject<RollingPin>("Pin", {-6, 3, 0});
    // Without gravity the pin stays where Roll puts it and does not drop between frames.
    pin->m_UseGravity = false;
    pin->m_CanOrder = false;
    GameObject::Create("Particle", pin->transform())->AddComponent<Engine::ParticleSystem>();
    return pin;
  }
  // The pin in place over the dough for `frames` frames, moved by `stroke` back and forth.
  void Roll(RollingPin* pin, int32_t frames, float stroke) {
    for (int32_t i = 0; i < frames; ++i) {
      // The x position alternates between 0 and the stroke, so from the second frame on the pin
      // moves by exactly one stroke a frame. The first frame moves it from wherever it was before,
      // which can be a much longer way.
      pin->transform()->set_position({(i % 2) * stroke, 3, 0});
      Step();
    }
  }
};

TEST_F(CookingPropsTest, DoughRollsOnlyAfterMoreThanOnePointThreeSecondsOfRealStrokesAndNeverOnItsStand) {
  Dough* standing = MakeDough(false);
  RollingPin* pin = MakePin();
  Step();
  // 100 frames of 0.02 s are 2 s, well over the time needed, and 0.1 is longer than the 0.06
  // stroke that counts further down. What keeps this dough flat is that it was never taken from
  // its stand.
  Roll(pin, 100, 0.1f);
  EXPECT_FALSE(standing->m_Rolled) << "still on its stand";
  EXPECT_FALSE(pin->m_Particle->emission.enabled);
  // The second dough is made at the same place, so the first must be gone and the pin away before
  // that. Parking the pin at x -6 also causes the one long move that is counted in the next part.
  Engine::Object::Destroy(standing->gameObject());
  pin->transform()->set_position({-6, 3, 0});
  StepFrames(2);

  Dough* dough = MakeDough(true);
  Step();
  // A stroke of 0.04 is too short to count, however long it goes on. The jump from x -6 to 0 in
  // the first frame does count and leaves one frame, 0.02 s, on the timer.
  Roll(pin, 100, 0.04f);
  EXPECT_FALSE(dough->m_Rolled) << "rolled in place";
  EXPECT_TRUE(pin->m_Particle->emission.enabled) << "dust while it touches";
  EXPECT_NEAR(0.02f, dough->m_Timer, 1e-6f) << "only the first frame, from afar, counted";
  // The first of these frames goes from 0.04 back to 0 and is again too short, so 59 frames count:
  // 0.02 + 59 * 0.02 = 1.2 s, still below the limit of 1.3 s. The ten frames that follow carry it
  // over.
  Roll(pin, 60, 0.06f);
  EXPECT_FALSE(dough->m_Rolled);
  Roll(pin, 10, 0.06f);
  EXPECT_TRUE(dough->m_Rolled);
  EXPECT_GT(dough->m_Timer, Dough::kRollSeconds);
  EXPECT_TRUE(dough->transform()->Find("Pizza")->gameObject()->activeSelf());
  EXPECT_TRUE(dough->transform()->Find("Particle_Puff")->gameObject()->activeSelf());
  EXPECT_FALSE(dough->GetComponent<Engine::SpriteRenderer>()->enabled());
  EXPECT_EQ(Vector3::one, dough->transform()->localScale());
  EXPECT_FALSE(pin->m_Particle->emission.enabled);
  EXPECT_EQ("Bling", OneShots().back());
}

TEST_F(CookingPropsTest, ToppingsStickOntoARolledBaseEachInFrontOfTheOnesBefore) {
  Dough* dough = MakeDough(true);
  // Puts the dough into its rolled state without a pin. The scale of one matches what rolling
  // leaves behind and keeps the toppings' local positions in world units.
  dough->m_Rolled = true;
  dough->transform()->set_localScale(Vector3::one);
  Step();
  // Each mounted topping lies 0.005 nearer to the viewer than the one before: -0.001, then -0.006,
  // then -0.011. Equal depths would leave the drawing order of overlapping toppings open.
  const float depths[] = {-0.001f, -0.006f, -0.011f};
  for (int32_t i = 0; i < 3; ++i) {
    auto* topping = MakeObject<PizzaPart>("Topping" + std::to_string(i), {-6.0f - 1.5f * i, 3, 0});
    topping->GetComponent<Engine::BoxCollider2D>()->set_size({0.3f, 0.3f});
    topping->gameObject()->AddComponent<GravityObject>()->m_UseGravity = false;
    Step();
    // The targets are x -0.3, 0 and 0.3, so toppings with colliders 0.3 wide land side by side on
    // the dough.
    DragWorld({topping->transform()->position(), {0.3f * i - 0.3f, 3.2f, 0}}, 10, mainCamera());
    StepSeconds(0.2f);
    ASSERT_TRUE(topping->m_IsMounted) << i;
    EXPECT_EQ(dough->transform(), topping->transform()->parent());
    EXPECT_FLOAT_EQ(depths[i], topping->transform()->localPosition().z) << i;
    EXPECT_FALSE(topping->GetComponent<Engine::BoxCollider2D>()->enabled());
  }
  EXPECT_EQ(3, dough->m_ProductCount);
}

TEST_F(CookingPropsTest, TwoLogsOnASettledFireGiveExactlyOneAndTheThirdLightsAnOvenThatHoldsSomething) {
  auto* fire = MakeObject<InteractableObject>("Fire", {5, 3, 0});
  fire->m_CanOrder = false;
  MakeTrigger(fire->gameObject(), {2, 2});
  GameObject* flame = GameObject::Create("Flame", fire->transform());
  auto* flicker = flame->AddComponent<TweenScale>();
  // The resizer is checked through this tween: it has to rescale the tween's ends, since a scale
  // set on the flame itself would be overwritten by the running tween.
  flicker->from = {0.5f, 0.5f, 1};
  flicker->to = {1, 1, 1};
  flicker->style = PropertyTween::Style::PingPong;
  auto* flames = fire->gameObject()->AddComponent<FlameResizer>();

  auto* oven = MakeObject<SnapperHolder>("Oven", {10, 3, 0});
  oven->m_CanOrder = false;
  auto* bake = oven->gameObject()->AddComponent<PicaBake>();
  bake->m_Flames = flames;
  bake->m_Snapper = oven;
  bake->m_Particle = GameObject::Create("Heat", oven->transform())->AddComponent<Engine::ParticleSystem>();
  // Heat and hum start switched off, so finding them on later shows that the oven did it.
  bake->m_Particle->emission.enabled = false;
  auto* hum = oven->gameObject()->AddComponent<Engine::AudioSource>();
  hum->set_enabled(false);
  // Long enough for the fire to shrink to its minimum, which gives the logs a known starting
  // point.
  StepSeconds(6);
  EXPECT_FLOAT_EQ(FlameResizer::kMin, flames->m_Multiplier) << "settled";
  EXPECT_NEAR(0.1f, flicker->from.y, 1e-4f) << "the flames followed";

  // Drops one tagged log into the fire: the target (5, 3.5) lies inside the fire's 2 × 2 trigger
  // around (5, 3).
  auto feed = [&](const std::string& name) {
    auto* log = MakeObject<GravityObject>(name, {0, 3, 0});
    log->gameObject()->set_tag("Log");
    Step();
    DragWorld({log->transform()->position(), {5, 3.5f, 0}}, 10, mainCamera());
  };
  feed("Log1");
  feed("Log2");
  // Compared exactly, not approximately, because 1.0 is the value that must still leave the oven
  // dark, as the next check shows.
  EXPECT_EQ(1.0f, flames->m_Multiplier);
  auto* pizza = MakeObject<Snapper>("Pizza", {10, 3, 0});
  auto* food = pizza->gameObject()->AddComponent<CanEatFood>();
  food->m_Eatable = false;
  // Set directly instead of dragging the pizza in, since the snapping is not the subject here.
  oven->m_SnapObject = pizza;
  Step();
  EXPECT_FALSE(bake->m_Particle->emission.enabled) << "1.0 does not light it";
  EXPECT_FALSE(hum->enabled());

  feed("Log3");
  EXPECT_FLOAT_EQ(1.4f, flames->m_Multiplier);
  Step();
  EXPECT_TRUE(bake->m_Particle->emission.enabled);
  EXPECT_TRUE(hum->enabled());
  EXPECT_TRUE(food->m_Eatable) << "baked";

  // The fire is still at 1.4 at this point, so the oven going dark can only come from its being
  // empty.
  oven->m_SnapObject = nullptr;
  Step();
  EXPECT_FALSE(bake->m_Particle->emission.enabled) << "an empty oven stays dark";
  EXPECT_FALSE(hum->enabled());
  StepSeconds(3.1f);
  EXPECT_FLOAT_EQ(1.3f, flames->m_Multiplier) << "3 s after the last log it shrinks, at most to 1.3";
  StepSeconds(1);
  EXPECT_FLOAT_EQ(1.2f, flames->m_Multiplier) << "then by 0.1 a second";
}

TEST_F(CookingPropsTest, SushiOnTheRiceShowsCheeseAndAShrimpShowsShrims) {
  auto* dish = MakeObject<InteractableObject>("RiceDish", {5, 3, 0});
  dish->m_CanOrder = false;
  MakeTrigger(dish->gameObject(), {2, 2});
  auto* rice = dish->gameObject()->AddComponent<Rice>();
  // Four toppings although two are expected: if the rice showed a wrong one, its name would turn
  // up in the result of shown.
  for (const char* topping : {"Cheese", "Shrims", "Brocol", "Mushroom"})
    GameObject::Create(topping, dish->transform())->SetActive(false);
  // Joins the names of all active children. The second round therefore also proves that the first
  // topping was hidden again; otherwise the result would be "CheeseShrims".
  auto shown = [&] {
    std::string names;
    for (int32_t i = 0; i < rice->transform()->childCount(); ++i)
      if (GameObject* child = rice->transform()->GetChild(i)->gameObject(); child->activeSelf()) names += child->name();
    return names;
  };
  Step();
  for (const auto& [piece, topping] : {std::pair{"SushiRoll", "Cheese"}, std::pair{"Shrimp", "Shrims"}}) {
    auto* ingredient = MakeObject<GravityObject>(piece, {0, 3, 0});
    // The rice destroys the ingredient. The handle turns false then, whereas the raw pointer must
    // not be used after the drag.
    Engine::Handle<GameObject> used(ingredient->gameObject());
    Step();
    DragWorld({ingredient->transform()->position(), {5, 3.2f, 0}}, 10, mainCamera());
    StepFrames(2);
    EXPECT_FALSE(used) << piece;
    EXPECT_EQ(topping, shown()) << piece;
  }
}

TEST_F(CookingPropsTest, APlateRefusesCharactersAndSpritesAsWideAsItsLimit) {
  auto* plate = MakeObject<Plate>("Plate", {0, 3, 0});
  // Sprites here have 100 pixels to a unit, so a width of 0.5 becomes 50 pixels. The height stays
  // at 20 pixels, or 0.2 units, which the height check at the end relies on.
  auto sized = [&](const std::string& name, float width) {
    GameObject* object = GameObject::Create(name);
    object->AddComponent<Engine::SpriteRenderer>()->set_sprite(
        Engine::Sprite::Create(nullptr, Engine::Rect(0, 0, width * 100, 20), {0.5f, 0.5f}));
    return object;
  };
  EXPECT_TRUE(plate->CanFitInOnPlate(sized("Small", 0.5f)));
  EXPECT_FALSE(plate->CanFitInOnPlate(sized("Wide", 0.55f)));
  GameObject* parent = GameObject::Create("Parent");
  sized("Child", 0.3f)->transform()->SetParent(parent->transform());
  EXPECT_TRUE(plate->CanFitInOnPlate(parent)) << "measured by its first sprite below";
  EXPECT_FALSE(plate->CanFitInOnPlate(GameObject::Create("Plain"))) << "no sprite measures 1";
  // At 0.1 wide the sprite would fit, so the refusal is due to the Character component, and being
  // inactive does not exempt it.
  GameObject* character = sized("Girl", 0.1f);
  character->SetActive(false);
  character->AddComponent<Character>();
  EXPECT_FALSE(plate->CanFitInOnPlate(character));
  // Now the height is measured in place of the width: the sprite is 2 wide but 0.2 high, and fits.
  plate->m_CheckHeight = true;
  EXPECT_TRUE(plate->CanFitInOnPlate(sized("Tall", 2)));
}

TEST_F(CookingPropsTest, TheGrillSizzlesWhileItsFoodExistsAndMakesItEatable) {
  auto* grill = MakeObject<InteractableObject>("Grill", {5, 3, 0});
  grill->m_CanOrder = false;
  MakeTrigger(grill->gameObject(), {2, 2});
  GameObject* sizzle = GameObject::Create("Sizzle", grill->transform());
  auto* emitter = sizzle->AddComponent<Engine::ParticleSystem>();
  emitter->emission.enabled = false;
  auto* oven = grill->gameObject()->AddComponent<HamburgerOven>();
  oven->m_Particle = sizzle;
  Step();
  // Created inside the grill's trigger and without gravity, so it touches the grill without a drag
  // and stays there.
  auto* burger = MakeObject<GravityObject>("Burger", {5, 3, 0});
  burger->m_UseGravity = false;
  burger->gameObject()->set_tag("Food");
  auto* food = burger->gameObject()->AddComponent<CanEatFood>();
  food->m_Eatable = false;
  StepFrames(2);
  EXPECT_TRUE(emitter->emission.enabled);
  EXPECT_TRUE(food->m_Eatable);
  Engine::Object::Destroy(burger->gameObject());
  StepFrames(3);
  EXPECT_FALSE(emitter->emission.enabled) << "gone food keeps it on no longer";
  // The list keeps an entry for food that no longer exists, so its size does not tell whether
  // anything is on the grill; code that walks it must check each entry.
  EXPECT_EQ(1u, oven->m_Hamburgers.size()) << "but stays listed";
}

}  // namespace
}  // namespace GameTesting

namespace GameTesting {
namespace {

TEST_F(CookingPropsTest, AFoodDroppedOnThePlateRidesOnItInFrontAndOneLandingBesideItGoesBackToTheFloor) {
  // The plate's origin lies on the ground, so food landing there lands on it.
  auto* plate = MakeObject<Plate>("Plate", {0, 1, 0});
  plate->m_UseGravity = false;
  // Reaches 0.6 to either side of the plate, so x 0 is on it and x 3, used for the bun, is well
  // off it.
  MakeTrigger(plate->gameObject(), {1.2f, 2});
  auto small = [&](const std::string& name, float x) {
    auto* food = MakeStanding<GravityObject>(name, {x, 1.5f, 0});
    // Collider and sprite are both 0.3 wide, below the 0.5 that the plate is known to accept.
    food->GetComponent<Engine::BoxCollider2D>()->set_size({0.3f, 0.3f});
    food->gameObject()->AddComponent<Engine::SpriteRenderer>()->set_sprite(
        Engine::Sprite::Create(nullptr, Engine::Rect(0, 0, 30, 30), {0.5f, 0.5f}));
    // A body of its own: parented to the plate, its collider would join the plate's body, and the
    // colliders of one body never overlap.
    food->gameObject()->AddComponent<Engine::Rigidbody2D>()->set_bodyType(Engine::RigidbodyType2D::Kinematic);
    return food;
  };
  GravityObject* cake = small("Cake", -5);
  Step();
  DragWorld({cake->transform()->position(), {0, 1.6f, 0}}, 10, mainCamera());
  // Checked right after the drag, before the fall has ended, and once more after the landing: the
  // fall must not take the cake off the plate again.
  EXPECT_EQ(plate->transform(), cake->transform()->parent()) << "caught while dragged";
  ASSERT_TRUE(StepUntil([&] { return !cake->m_IsFalling; }, 100, "the cake lands"));
  StepFrames(2);
  EXPECT_EQ(plate->transform(), cake->transform()->parent());
  EXPECT_LT(cake->transform()->position().z, plate->transform()->position().z - 0.5f) << "drawn in front";

  GravityObject* bun = small("Bun", -5);
  Step();
  DragWorld({bun->transform()->position(), {0, 1.6f, 0}, {3, 1.6f, 0}}, 20, mainCamera());
  EXPECT_EQ(scene().floors[0]->transform(), bun->transform()->parent()) << "dragged off the plate again";
  // Leaving the plate must also leave no landing callback on the bun, or its next landing would
  // still run it.
  EXPECT_FALSE(bun->m_HitGroundDelegate);
}

TEST_F(CookingPropsTest, ThePotatoBagSplashesInOilAndASnappedPotatoCanNoLongerBeTouched) {
  // The oil's top is at 1.2, above the ground's 1, so a bag falling at x 6 meets the oil first.
  GameObject* oil = MakeGround("Oil", 4, 8, 1.2f);
  oil->set_tag("Oil");
  auto* bag = MakeStanding<PotatoBag>("PotatoBag", {-5, 1.5f, 0});
  Step();
  DragWorld({bag->transform()->position(), {6, 4, 0}}, 10, mainCamera());
  ASSERT_TRUE(StepUntil([&] { return !bag->m_IsFalling; }, 100, "the bag lands"));
  EXPECT_EQ("WaterSound", OneShots().back());
  // The same bag is now dropped on plain ground, which shows that the sound depends on the surface
  // and that the splash does not stick to the bag.
  DragWorld({bag->transform()->position(), {-6, 4, 0}}, 10, mainCamera());
  ASSERT_TRUE(StepUntil([&] { return !bag->m_IsFalling; }, 100, "the bag lands"));
  EXPECT_EQ("Drop", OneShots().back());

  auto* slot = MakeObject<PotatoSnapper>("PotatoSlot", {0, 4, 0});
  slot->m_CanOrder = false;
  slot->m_SnapTags = {"Potatoes"};
  MakeTrigger(slot->gameObject(), {1, 1});
  auto* potato = MakeStanding<GravityObject>("Potato", {-3, 1.5f, 0});
  potato->gameObject()->set_tag("Potatoes");
  potato->gameObject()->AddComponent<Snapper>();
  Step();
  // The point (0, 3.8) lies within the slot's 1 × 1 trigger around (0, 4); the half second after
  // it lets the snap finish.
  DragWorld({potato->transform()->position(), {0, 3.8f, 0}}, 10, mainCamera());
  StepSeconds(0.5f);
  EXPECT_EQ(slot->transform(), potato->transform()->parent());
  // With its collider off the potato can no longer be hit by a touch, which is how it becomes
  // fixed.
  EXPECT_FALSE(potato->GetComponent<Engine::BoxCollider2D>()->enabled());
}

}  // namespace
}  // namespace GameTesting
