/*
 * Holds pouring containers over receiving ones and checks how liquid moves between them. A giver
 * inside a receiver's trigger takes it as its m_Glass; held within reach, it tilts toward the
 * receiver, hands over its m_Value and tilts back. Receiver and Giver build the containers, and
 * HoldAt plays the finger. Several checks read the state partway through a pour, so they depend on
 * the seconds stepped before them.
 */
#include "game/FillWaterToGlass.hpp"

#include <gtest/gtest.h>

#include "engine/core/Transform.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "game/FillableMouth.hpp"
#include "game/GravityObject.hpp"
#include "game/HatTrigger.hpp"
#include "game/MountRefactor.hpp"
#include "game/ObjectBottom.hpp"
#include "tests/game/CharacterTestScene.hpp"

namespace GameTesting {
namespace {

using Engine::GameObject;
using Engine::Vector3;

constexpr int32_t kIgnoreRaycastLayer = 2;

// Floor 0 with its ground's top at y 1, an empty glass standing at x 2 whose trigger is 1 wide, and
// a jug holding 0.3 at x −4.
class FillWaterToGlassTest : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    MakeGround("Ground", -20, 20, 1);
    glass = Receiver(GameObject::Create("Glass", scene().floors[0]->transform()), {2, 1.5f, 0});
    jug = MakeStanding<GravityObject>("Jug", {-4, 1.5f, 0});
    pour = Giver(jug->gameObject(), 0.3f);
    Step();
  }
  // A still container with a trigger of 1 × 1 at the position, taking liquid.
  template <class T = FillWaterToGlass>
  T* Receiver(GameObject* object, Vector3 position) {
    // The trigger lets a jug overlap the container without pushing it, and the kinematic body
    // keeps the container where it is put instead of letting it fall.
    object->transform()->set_position(position);
    object->set_layer(kIgnoreRaycastLayer);
    auto* area = object->AddComponent<Engine::BoxCollider2D>();
    area->set_isTrigger(true);
    object->AddComponent<Engine::Rigidbody2D>()->set_bodyType(Engine::RigidbodyType2D::Kinematic);
    if (!object->GetComponent<ObjectBottom>()) object->AddComponent<ObjectBottom>();
    T* container = object->AddComponent<T>();
    container->m_CanOrder = false;
    container->m_CanRecieveWater = true;
    return container;
  }
  static FillWaterToGlass* Giver(GameObject* object, float level, bool canGive = true) {
    auto* container = object->AddComponent<FillWaterToGlass>();
    container->m_CanOrder = false;
    container->m_CanGiveWater = canGive;
    container->m_Value = level;
    return container;
  }
  // Picks the object and holds it at the point (the finger stays down).
  void HoldAt(InteractableObject* object, Vector3 at) {
    auto* moving = object->GetComponent<MovingObject>();
    // The finger goes down on the object and waits 0.3 s for the pick. Adding m_StartDragOffset to
    // the target then brings the object itself, not the finger, to the point.
    Touch(0).Begin(Screen(mainCamera(), object->transform()->position()));
    StepSeconds(0.3f);
    Touch(0).Move(Screen(mainCamera(), at + moving->m_StartDragOffset));
    Step();
  }
  float Tilt(const InteractableObject* object) const {
    // Euler angles are read as 0 to 360, so a tilt of −30 arrives as 330 and is turned back into
    // −30 here.
    float z = object->transform()->eulerAngles().z;
    return z > 180 ? z - 360 : z;
  }

  FillWaterToGlass* glass = nullptr;
  GravityObject* jug = nullptr;
  FillWaterToGlass* pour = nullptr;
};

TEST_F(FillWaterToGlassTest, AJugHeldAboveAGlassTiltsAndPoursWhatItHoldsThenTiltsBack) {
  HoldAt(jug, glass->transform()->position() + Vector3(-0.2f, 0.2f, 0));
  // At 0.15 s the pour is under way, so the sum of both levels is checked and not each level. At
  // 0.25 s the tilt has reached its 30 degrees, and half a second later the jug is empty and
  // upright.
  StepSeconds(0.15f);
  EXPECT_EQ(glass, pour->m_Glass.get());
  EXPECT_TRUE(pour->m_Distance);
  EXPECT_TRUE(pour->m_Source) << "the water sound";
  EXPECT_LT(Tilt(jug), -5) << "toward the glass on its right";
  EXPECT_GT(glass->m_Value, 0);
  EXPECT_NEAR(0.3f, glass->m_Value + pour->m_Value, 1e-5f) << "liquid moves, none appears";
  StepSeconds(0.1f);
  EXPECT_NEAR(-30, Tilt(jug), 1e-3f);
  StepSeconds(0.5f);
  EXPECT_NEAR(0.3f, glass->m_Value, 1e-5f);
  EXPECT_EQ(0, pour->m_Value);
  EXPECT_FALSE(pour->m_Source) << "stopped when empty";
  EXPECT_NEAR(0, Tilt(jug), 1e-3f);
  EXPECT_TRUE(pour->m_Distance) << "until the containers part";
  Touch(0).End();
  Step();
  EXPECT_FALSE(pour->m_Distance);
}

TEST_F(FillWaterToGlassTest, PouringStopsAtAFullGlassOrOutOfReachAndNeverIntoAGlassThatTakesNothing) {
  struct Case {
    const char* name;
    float glassLevel;
    bool receives;
    Vector3 offset;
    float jugAfter;
    float glassAfter;
  };
  const Case cases[] = {
      {"a full glass", 1, true, {-0.2f, 0.2f, 0}, 0.3f, 1},
      {"an almost full glass", 0.9f, true, {-0.2f, 0.2f, 0}, 0.2f, 1},
      {"a glass that takes nothing", 0, false, {-0.2f, 0.2f, 0}, 0.3f, 0},
      {"out of reach in the trigger", 0, true, {0.45f, 0.3f, 0}, 0.3f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both levels are set anew, as the row before has changed them. With 0.9 in the glass there is
    // room for 0.1, so the jug keeps 0.2 of its 0.3.
    pour->m_Value = 0.3f;
    glass->m_Value = c.glassLevel;
    glass->m_CanRecieveWater = c.receives;
    HoldAt(jug, glass->transform()->position() + c.offset);
    StepSeconds(0.8f);
    EXPECT_NEAR(c.jugAfter, pour->m_Value, 1e-5f);
    EXPECT_NEAR(c.glassAfter, glass->m_Value, 1e-5f);
    EXPECT_FALSE(pour->m_Source);
    EXPECT_NEAR(0, Tilt(jug), 1e-3f);
    // Carries the jug out of the trigger, lets go and waits for it to land, so the next row starts
    // with parted containers and a jug at rest.
    Touch(0).Move(Screen(mainCamera(), Vector3(-6, 2, 0) + jug->m_StartDragOffset));
    StepSeconds(0.3f);
    Touch(0).End();
    StepSeconds(1);
  }
}

TEST_F(FillWaterToGlassTest, AGlassThatCannotPourStillGivesADrinkToAMouthThatNeverFills) {
  Character* kid = MakeCharacter("Kid", {-1, 1, 0});
  GameObject* head = kid->transform()->Find("Body1/Spine1/Spine2/Spine3/Head 1")->gameObject();
  head->AddComponent<HatTrigger>()->m_CanOrder = false;
  auto* mouth = Receiver<FillableMouth>(head, {-1, 3, 0});
  mouth->m_CanRecieveWater = false;  // its start-up sets it
  Step();
  EXPECT_TRUE(mouth->m_CanRecieveWater);
  auto* cup = MakeStanding<GravityObject>("Cup", {5, 1.5f, 0});
  FillWaterToGlass* drink = Giver(cup->gameObject(), 0.5f, false);
  Step();
  HoldAt(cup, mouth->transform()->position() + Vector3(0.2f, 0.2f, 0));
  StepSeconds(0.3f);
  EXPECT_EQ(ExpressionType::Drink, kid->m_CurrentEmotion);
  EXPECT_NEAR(30, Tilt(cup), 1e-3f) << "toward the mouth on its left";
  // About 1 unit a second runs out, so 0.3 s leaves about 0.2 of the 0.5; two frames of slack
  // cover the steps around the hold. The mouth's level stays 0, so this liquid is used up and not
  // moved.
  EXPECT_LT(drink->m_Value, 0.5f - 0.2f) << "empties by the frame time";
  EXPECT_GT(drink->m_Value, 0.5f - 0.3f - 2 * kDt);
  EXPECT_EQ(0, mouth->m_Value);
  Touch(0).End();
  Step();
  EXPECT_EQ(ExpressionType::Neutral, kid->m_CurrentEmotion);
}

TEST_F(FillWaterToGlassTest, AWornContainerKeepsItsTiltWhenPouringStops) {
  auto* bottle = MakeStanding<MountRefactor>("Bottle", {-8, 1.5f, 0});
  FillWaterToGlass* worn = Giver(bottle->gameObject(), 0.1f);
  bottle->m_UseGravity = false;
  Step();
  bottle->m_IsMounted = true;
  bottle->transform()->set_position(glass->transform()->position() + Vector3(-0.2f, 0.2f, 0));
  Step();
  ASSERT_EQ(glass, worn->m_Glass.get());
  // No finger holds a worn bottle in this test, so the loop itself calls ActionStay once a frame
  // to keep the pour going. Thirty frames must be enough for the 0.1 it holds.
  for (int frame = 0; frame < 30; ++frame) {
    worn->ActionStay({});
    Step();
  }
  EXPECT_EQ(0, worn->m_Value);
  EXPECT_NEAR(0.1f, glass->m_Value, 1e-5f);
  EXPECT_NEAR(-30, Tilt(bottle), 1e-3f);
}

}  // namespace
}  // namespace GameTesting
