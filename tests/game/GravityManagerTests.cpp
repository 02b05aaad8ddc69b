/*
 * Checks how objects fall: how long it takes, where they end up, what is heard and who is told. A
 * typical test stands a crate above a ground, calls ApplyGravity on it, then reads the tween that
 * call adds or steps time until it has run. The manager lists the objects in flight while each
 * crate carries its own falling flag. Callbacks write to the shared journal and sounds are read
 * from the audio log.
 */
#include "game/GravityManager.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "game/GravityObject.hpp"
#include "game/ObjectBottom.hpp"
#include "game/TweenPositionX.hpp"
#include "game/TweenPositionY.hpp"
#include "tests/game/GameTestScene.hpp"

namespace GameTesting {
namespace {

using Engine::GameObject;
using Engine::Vector3;
using Lines = std::vector<std::string>;
using Method = PropertyTween::Method;

// Floor 0 with its ground's top at y 1.
class GravityManagerTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    BuildGame();
    ground = MakeGround("Ground", -20, 20, 1);
    Step();
  }
  GravityManager& gravity() { return *scene().gravity; }
  // A crate whose bottom stands `height` above the ground, not yet started.
  GravityObject* Crate(float x, float height, const std::string& name = "Crate") {
    // The crate is 1 high with its origin in the middle, so 1.5 is the ground's top at 1 plus half
    // a crate. A height of 3 puts the origin at 4.5 and the bottom at 4.
    return MakeStanding<GravityObject>(name, {x, 1.5f + height, 0});
  }
  // The one-shot clips heard, in order.
  Lines OneShots() {
    Lines heard;
    for (const Engine::AudioLogEntry& entry : audioLog().values())
      if (entry.event == Engine::AudioEvent::OneShot) heard.push_back(entry.clip);
    return heard;
  }
  void NoteLandings(GravityObject* crate) {
    crate->m_HitGroundDelegate = [] { Journal().push_back("landed"); };
  }
  GameObject* ground = nullptr;
};

TEST_F(GravityManagerTest, FallsTakeATenthOfTheirDropInSecondsAndBounceInAFifthWithinTheLimits) {
  struct Case {
    float drop;
    Method method;
    float seconds;
  };
  // The duration is the drop divided by 10, or by 5 for BounceIn, then held between 0.1 and 2
  // seconds. A drop of 0.5 with EaseIn gives 0.05 and is raised to 0.1; 30 gives 3 and is cut to
  // 2.
  for (Case c : {Case{0.5f, Method::EaseIn, 0.1f}, Case{10, Method::EaseIn, 1}, Case{30, Method::EaseIn, 2},
                 Case{0.3f, Method::BounceIn, 0.1f}, Case{0.5f, Method::BounceIn, 0.1f}, Case{5, Method::BounceIn, 1},
                 Case{10, Method::BounceIn, 2}, Case{30, Method::Linear, 2}}) {
    SCOPED_TRACE(testing::Message() << c.drop << " " << Support::EnumName(c.method));
    GravityObject* crate = Crate(0, c.drop);
    crate->m_FallMethod = c.method;
    gravity().ApplyGravity(crate, true, Vector3::zero);
    auto* fall = crate->GetComponent<TweenPositionY>();
    ASSERT_TRUE(fall);
    EXPECT_NEAR(c.seconds, fall->duration, 1e-5f);
    EXPECT_EQ(c.method, fall->method);
    EXPECT_NEAR(1.5f, fall->to, 1e-4f) << "the bottom lands on the ground's top";
    EXPECT_TRUE(crate->m_IsFalling);
    EXPECT_TRUE(gravity().IsAlreadyFalling(crate->gameObject()));
    // The next case drops its crate at the same x, so this one has to be gone at once.
    Engine::Object::DestroyImmediate(crate->gameObject());
  }
}

TEST_F(GravityManagerTest, AFallLandsOnTheGroundWithItsDropSoundAndLandingCallbacksInComponentOrder) {
  GravityObject* crate = Crate(0, 3);
  auto* second = crate->gameObject()->AddComponent<GravityObject>();
  crate->m_HitGroundDelegate = [] { Journal().push_back("first"); };
  second->m_HitGroundDelegate = [] { Journal().push_back("second"); };
  gravity().ApplyGravity(crate, true, Vector3::zero);
  gravity().ApplyGravity(crate, true, Vector3::zero);  // falls already: nothing
  EXPECT_EQ(1u, gravity().m_FallingObjects.size());
  EXPECT_TRUE(second->m_IsFalling) << "every GravityObject of the object";
  // A drop of 3 takes 0.3 seconds, so 0.4 covers the whole fall and the landing.
  StepSeconds(0.4f);
  EXPECT_FLOAT_EQ(1.5f, crate->transform()->position().y);
  EXPECT_FALSE(crate->m_IsFalling);
  EXPECT_TRUE(gravity().m_FallingObjects.empty());
  EXPECT_EQ((Lines{"first", "second"}), Journal());
  // Two components land but one sound is heard: it belongs to the object's fall, not to each
  // GravityObject on it.
  EXPECT_EQ(Lines{"Drop"}, OneShots());
}

TEST_F(GravityManagerTest, ABottomWithinATenthOfTheGroundIsPlacedAtOnceAndStillLands) {
  GravityObject* crate = Crate(0, 0.08f);
  NoteLandings(crate);
  // The gap of 0.08 is under the limit, so the landing happens inside this call and no frame is
  // stepped before the checks.
  gravity().ApplyGravity(crate, true, Vector3::zero);
  EXPECT_FALSE(crate->GetComponent<TweenPositionY>());
  Vector3 position = crate->transform()->position();
  EXPECT_FLOAT_EQ(1.58f, position.y) << "ordered where it is";
  EXPECT_FLOAT_EQ(crate->GetOrderedPosition(position, ZLayer::Idle, 0).z + ground->transform()->position().z,
                  position.z);
  EXPECT_EQ(Lines{"landed"}, Journal());
  EXPECT_EQ(Lines{"Drop"}, OneShots());
  EXPECT_FALSE(gravity().IsAlreadyFalling(crate->gameObject()));

  GravityObject* silent = Crate(5, 0);
  gravity().ApplyGravity(silent, false, Vector3::zero);
  EXPECT_EQ(Lines{"Drop"}, OneShots()) << "no sound without useSounds";
}

TEST_F(GravityManagerTest, ABottomPointOverNothingLeavesTheObjectWhereItIsOnlyReordered) {
  Engine::Object::DestroyImmediate(ground);
  MakeGround("Half", -20, 0, 1);
  GravityObject* crate = Crate(0, 4);  // its right side over nothing
  NoteLandings(crate);
  // Starting at z 3 makes the reordering visible, since the expected depth is worked out from a
  // position with z 0.
  crate->transform()->set_position({0, 5.5f, 3});
  gravity().ApplyGravity(crate, true, Vector3::zero);
  StepSeconds(0.5f);
  Vector3 position = crate->transform()->position();
  EXPECT_FLOAT_EQ(5.5f, position.y);
  EXPECT_FLOAT_EQ(0, position.x);
  EXPECT_FLOAT_EQ(crate->GetOrderedPosition({0, 5.5f, 0}, ZLayer::Idle, 0).z, position.z);
  EXPECT_TRUE(OneShots().empty());
  EXPECT_TRUE(Journal().empty());
  EXPECT_FALSE(crate->m_IsFalling);
  // Half still reaches under the left side, yet the result is null: one bottom point without a hit
  // is enough.
  EXPECT_EQ(nullptr, crate->GetGroundObject());
}

TEST_F(GravityManagerTest, AnObjectHalfOverALedgeSlidesFullyOntoIt) {
  MakeGround("Ledge", -20, 0, 3);
  // The crate covers x −0.3 to 0.7 and its bottom starts at 5. The higher top decides the landing,
  // so the drop is 5 − 3 = 2, and the crate moves 0.7 to the left.
  GravityObject* crate = Crate(0.2f, 4);  // left side over the ledge (top 3), right over the ground (top 1)
  gravity().ApplyGravity(crate, true, Vector3::zero);
  auto* slide = crate->GetComponent<TweenPositionX>();
  ASSERT_TRUE(slide);
  EXPECT_EQ(Method::EaseIn, slide->method);
  EXPECT_NEAR(0.2f, slide->duration, 1e-5f) << "a tenth of the fall of 2";
  StepSeconds(0.5f);
  Vector3 position = crate->transform()->position();
  EXPECT_NEAR(-0.5f, position.x, 1e-5f) << "its right side at the ledge's edge";
  EXPECT_FLOAT_EQ(3.5f, position.y);
  EXPECT_EQ("Ledge", crate->GetGroundObject()->name());
}

TEST_F(GravityManagerTest, GroundsThatDifferByLessThanThreeTenthsCauseNoSlide) {
  // The tops are 0.25 apart. The second crate is probed at 10.2 − 10 = 0.2, the same place as the
  // first.
  MakeGround("Step", -20, 0, 1.25f);
  GravityObject* crate = Crate(0.2f, 4);
  gravity().ApplyGravity(crate, true, Vector3::zero);
  EXPECT_FALSE(crate->GetComponent<TweenPositionX>());
  GravityObject* probed = Crate(10.2f, 4, "Probed");
  gravity().ApplyGravity(probed, true, {-10, 0, 0});  // probed over the step's edge, but with an offset
  EXPECT_FALSE(probed->GetComponent<TweenPositionX>());
}

TEST_F(GravityManagerTest, AnObjectLandingInTheCabinRidesInItUntilTouchedThenJoinsTheCurrentFloor) {
  GameObject* cabin = scene().cabin->gameObject();
  cabin->set_layer(kGroundLayer);
  cabin->transform()->set_localPosition({10, 0, 0});
  cabin->GetComponent<Engine::BoxCollider2D>()->set_size({3, 2});  // its top at y 1
  // With the ground gone, the cabin is what the crate finds below it.
  Engine::Object::DestroyImmediate(ground);
  GravityObject* crate = Crate(10, 2);
  gravity().ApplyGravity(crate, true, Vector3::zero);
  StepSeconds(0.5f);
  EXPECT_EQ(cabin->transform(), crate->transform()->parent());
  EXPECT_TRUE(crate->IsKeyExists(ActionType::Down, crate->gameObject()));
  // The crate rests at 1.5 with the cabin at 0, so a cabin at 10.5 takes it to 12 without another
  // gravity call.
  scene().cabin->transform()->set_localPosition({10, 10.5f, 0});  // the ride carries it along
  EXPECT_FLOAT_EQ(12, crate->transform()->position().y);

  scene().camera->m_CurrentFloor = 1;
  // The touch moves the crate to the floor the camera is on and removes the Down entry that the
  // landing added, so this happens once per ride.
  crate->ActionDown({});
  EXPECT_EQ(scene().floors[1]->transform(), crate->transform()->parent());
  EXPECT_FALSE(crate->IsKeyExists(ActionType::Down, crate->gameObject()));
}

TEST_F(GravityManagerTest, TheGroundObjectIsTheNearestHitTheLaterRayOnATie) {
  MakeGround("Left", -20, 0, 2);
  MakeGround("Right", 0, 20, 2);
  // The crate's sides are at −0.5 and 0.5, one over each ground at the same distance. Centre is
  // only 0.2 wide, so neither side is over it and a ray in the middle finds it.
  GravityObject* crate = Crate(0, 3);
  EXPECT_EQ("Right", crate->GetGroundObject()->name());
  MakeGround("Centre", -0.1f, 0.1f, 2.5f);
  EXPECT_EQ("Centre", crate->GetGroundObject()->name());
}

}  // namespace
}  // namespace GameTesting
