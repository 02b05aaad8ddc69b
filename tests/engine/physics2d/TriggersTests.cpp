#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/ComponentType.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "engine/physics2d/TriggerPass2D.hpp"
#include "engine/scenes/ProjectSettings.hpp"
#include "engine/testing/TriggerRecorder.hpp"
#include "engine/testing/WorldTest.hpp"
#include "tests/engine/physics2d/Physics2DSamples.hpp"

namespace Engine {
namespace {

using Lines = std::vector<std::string>;
using Physics2DSamples::MakeBox;
using Testing::TriggerRecorder;

// Moves its object along x by `step` at every fixed step.
class Slider : public Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Tests", typeName = "Slider";
  float step = 0.5f;
  void FixedUpdate() override { transform()->Translate(step, 0, 0); }
};

// Throws from every trigger callback.
class Faulty : public Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Tests", typeName = "Faulty";
  void OnTriggerEnter2D(Collider2D*) override { throw std::runtime_error("faulty trigger"); }
};

// Inherits the recorder's trigger hooks without declaring any.
class HeirOfRecorder : public TriggerRecorder {
 public:
  static constexpr std::string_view typeNamespace = "Tests", typeName = "HeirOfRecorder";
};

// Declares the stay hook only.
class StayOnly : public Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Tests", typeName = "StayOnly";
  void OnTriggerStay2D(Collider2D* other) override { TriggerRecorder::log().push_back("StayOnly(" + other->name() + ")"); }
};

class TriggersTest : public Testing::WorldTest {
 protected:
  // A kinematic slot with a trigger box at the origin, and a dynamic solid box at x.
  void SetUp() override {
    WorldTest::SetUp();
    slot_ = MakeBox("Slot", {0, 0, 0}, {2, 2});
    slot_->set_isTrigger(true);
    slot_->gameObject()->AddComponent<Rigidbody2D>()->set_bodyType(RigidbodyType2D::Kinematic);
    slot_->gameObject()->AddComponent<TriggerRecorder>();
    ball_ = MakeBox("Ball", {-5, 0, 0});
    ball_->gameObject()->AddComponent<Rigidbody2D>();
    ball_->gameObject()->AddComponent<TriggerRecorder>();
  }
  // One frame of dt 0.02 is one fixed step.
  Lines StepLog() {
    TriggerRecorder::log().clear();
    Step();
    return TriggerRecorder::log();
  }
  void Place(Collider2D* collider, float x) { collider->transform()->set_position({x, 0, 0}); }

  BoxCollider2D* slot_ = nullptr;
  BoxCollider2D* ball_ = nullptr;
};

TEST_F(TriggersTest, ACrossingColliderEntersOnceStaysEveryStepAndExitsOnceOnBothSides) {
  auto* slider = ball_->gameObject()->AddComponent<Slider>();
  slider->step = 0.5f;
  std::vector<Lines> steps;
  for (int32_t i = 0; i < 16; ++i) steps.push_back(StepLog());
  // The ball's right side touches the slot's left side (-1) at x = -1.5, after the 7th step; its left
  // side leaves the slot's right side after the 14th.
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(Lines{}, steps[i]) << "step " << i + 1;
  EXPECT_EQ((Lines{"Slot.Enter(Ball)", "Ball.Enter(Slot)"}), steps[6]);
  for (size_t i = 7; i <= 12; ++i) EXPECT_EQ((Lines{"Slot.Stay(Ball)", "Ball.Stay(Slot)"}), steps[i]) << "step " << i + 1;
  EXPECT_EQ((Lines{"Slot.Exit(Ball)", "Ball.Exit(Slot)"}), steps[13]);
  EXPECT_EQ(Lines{}, steps[14]);
  EXPECT_EQ(0, TriggerPass2D::current().pairCount());
}

TEST_F(TriggersTest, AFrameWithoutFixedStepsReportsNothingAndStaysStartOnTheNextStep) {
  Place(ball_, 0);
  EXPECT_EQ((Lines{"Slot.Enter(Ball)", "Ball.Enter(Slot)"}), StepLog());
  TriggerRecorder::log().clear();
  Step(0.01f);
  EXPECT_EQ(Lines{}, TriggerRecorder::log());
  Step(0.01f);
  EXPECT_EQ((Lines{"Slot.Stay(Ball)", "Ball.Stay(Slot)"}), TriggerRecorder::log());
}

TEST_F(TriggersTest, ThePairRuleNeedsATriggerAndARealBodyOnDifferentBodies) {
  // A plain collider in the kinematic slot pairs; two solids, two static colliders and colliders of
  // one body do not.
  BoxCollider2D* plain = MakeBox("Plain", {0.5f, 0, 0});
  plain->gameObject()->AddComponent<TriggerRecorder>();
  Place(ball_, 0.2f);
  ball_->set_isTrigger(false);
  BoxCollider2D* ground = MakeBox("Ground", {0, -0.5f, 0}, {4, 1});
  ground->set_isTrigger(true);
  ground->gameObject()->AddComponent<TriggerRecorder>();
  BoxCollider2D* part = MakeBox("Part", {0, 0, 0}, {1, 1}, slot_->transform());
  part->set_isTrigger(true);
  part->gameObject()->AddComponent<TriggerRecorder>();
  Step();
  Lines log = TriggerRecorder::log();
  auto has = [&](const std::string& line) { return std::find(log.begin(), log.end(), line) != log.end(); };
  EXPECT_TRUE(has("Slot.Enter(Plain)"));
  EXPECT_TRUE(has("Plain.Enter(Slot)"));
  EXPECT_TRUE(has("Ground.Enter(Ball)"));   // a static trigger and a dynamic body
  EXPECT_TRUE(has("Slot.Enter(Ball)"));
  EXPECT_FALSE(has("Plain.Enter(Ground)"));  // both on the static ground
  EXPECT_FALSE(has("Ball.Enter(Plain)"));    // no trigger
  EXPECT_FALSE(has("Part.Enter(Slot)"));     // the slot's own body
  // Part's body is the slot's: its callbacks reach the slot's object too, after Part's own.
  EXPECT_TRUE(has("Part.Enter(Ball)"));
  EXPECT_EQ(2, std::count(log.begin(), log.end(), "Slot.Enter(Ball)"));
  EXPECT_EQ(2, std::count(log.begin(), log.end(), "Slot.Enter(Plain)"));
}

TEST_F(TriggersTest, DisableDeactivateDestroyAndALayerChangeEndAPair) {
  Place(ball_, 0);
  Step();
  ball_->set_enabled(false);
  EXPECT_EQ((Lines{"Slot.Exit(Ball)", "Ball.Exit(Slot)"}), StepLog());  // a disabled collider's object still hears
  ball_->set_enabled(true);
  EXPECT_EQ((Lines{"Slot.Enter(Ball)", "Ball.Enter(Slot)"}), StepLog());

  ball_->gameObject()->SetActive(false);
  EXPECT_EQ((Lines{"Slot.Exit(Ball)"}), StepLog());
  ball_->gameObject()->SetActive(true);
  StepLog();

  ball_->gameObject()->set_layer(9);
  EXPECT_EQ((Lines{"Slot.Exit(Ball)", "Ball.Exit(Slot)", "Slot.Enter(Ball)", "Ball.Enter(Slot)"}), StepLog());
  ProjectSettings::current().layerCollisionMatrix = {~(1u << 9)};
  EXPECT_EQ((Lines{"Slot.Exit(Ball)", "Ball.Exit(Slot)"}), StepLog());
  ProjectSettings::current().layerCollisionMatrix.clear();
  StepLog();

  Object::Destroy(ball_->gameObject());
  EXPECT_EQ((Lines{"Slot.Exit(Ball)"}), StepLog());  // pending destroy: no more of its callbacks
  EXPECT_EQ(Lines{}, StepLog());
}

TEST_F(TriggersTest, ADestroyedOtherIsNullInTheExit) {
  Place(ball_, 0);
  Step();
  Object::DestroyImmediate(ball_->gameObject());
  EXPECT_EQ((Lines{"Slot.Exit(null)"}), StepLog());
}

TEST_F(TriggersTest, CallbacksReachDisabledBehavioursAndAThrowingOneStopsNoOther) {
  slot_->gameObject()->GetComponent<TriggerRecorder>()->set_enabled(false);
  ball_->gameObject()->AddComponent<Faulty>();
  ball_->gameObject()->AddComponent<TriggerRecorder>();
  ExpectConsoleError("faulty trigger");
  Place(ball_, 0);
  EXPECT_EQ((Lines{"Slot.Enter(Ball)", "Ball.Enter(Slot)", "Ball.Enter(Slot)"}), StepLog());
}

TEST_F(TriggersTest, EachCallbackReachesTheTypesThatOverrideItDirectlyOrThroughABase) {
  struct Case {
    const ComponentType& type;
    bool enter, stay, exit;
  } cases[] = {
      {ComponentType::Of<TriggerRecorder>(), true, true, true},
      {ComponentType::Of<HeirOfRecorder>(), true, true, true},
      {ComponentType::Of<StayOnly>(), false, true, false},
      {ComponentType::Of<Slider>(), false, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.enter, Has(c.type.frameHooks(), HookFlags::TriggerEnter2D)) << c.type.name();
    EXPECT_EQ(c.stay, Has(c.type.frameHooks(), HookFlags::TriggerStay2D)) << c.type.name();
    EXPECT_EQ(c.exit, Has(c.type.frameHooks(), HookFlags::TriggerExit2D)) << c.type.name();
  }
  ball_->gameObject()->GetComponent<TriggerRecorder>()->set_enabled(false);
  ball_->gameObject()->AddComponent<StayOnly>();
  ball_->gameObject()->AddComponent<HeirOfRecorder>();
  Place(ball_, 0);
  EXPECT_EQ((Lines{"Slot.Enter(Ball)", "Ball.Enter(Slot)", "Ball.Enter(Slot)"}), StepLog());
  EXPECT_EQ((Lines{"Slot.Stay(Ball)", "Ball.Stay(Slot)", "StayOnly(Slot)", "Ball.Stay(Slot)"}), StepLog());
  Place(ball_, 5);
  EXPECT_EQ((Lines{"Slot.Exit(Ball)", "Ball.Exit(Slot)", "Ball.Exit(Slot)"}), StepLog());
}

TEST_F(TriggersTest, TwoTriggersPairOnce) {
  ball_->set_isTrigger(true);
  Place(ball_, 0);
  EXPECT_EQ((Lines{"Slot.Enter(Ball)", "Ball.Enter(Slot)"}), StepLog());
  EXPECT_EQ(1, TriggerPass2D::current().pairCount());
}

}  // namespace
}  // namespace Engine
