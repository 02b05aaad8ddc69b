/*
 * Checks how a dragged object follows a finger, how it is lifted while picked, and what stays out
 * of a drag. Most tests send a touch through the scene and step it; one calls the press and stay
 * actions directly with screen points. The object's position is the finger's point less a start
 * offset, and a tween changes that offset to raise the object. A crate with gravity adds its own
 * first lift and falls back after the release.
 */
#include "game/MovingObject.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.hpp"
#include "game/GravityObject.hpp"
#include "game/TweenStartDragOffset.hpp"
#include "tests/game/GameTestScene.hpp"

namespace GameTesting {
namespace {

using Engine::Vector2;
using Engine::Vector3;

class MovingObjectTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    BuildGame();
    MakeGround("Ground", -20, 20, 1);
  }
  Vector2 On(Vector3 world) { return Vector2(mainCamera().WorldToScreenPoint(world)); }
  // The screen point goes in with depth 0, so callers use just the x and y of the result.
  Vector3 Finger(Vector2 screen) { return mainCamera().ScreenToWorldPoint({screen.x, screen.y, 0}); }
  static float Depth(const OrderedObject& object, ZLayer layer) {
    // The cast is needed because GetOrderedPosition is not const: it can store the floor it finds
    // in the object.
    return const_cast<OrderedObject&>(object).GetOrderedPosition(object.transform()->position(), layer, 0).z;
  }
};

TEST_F(MovingObjectTest, ADraggedObjectFollowsTheFingerInFrontAndRisesByThePickOffset) {
  auto* box = MakeObject<MovingObject>("Box", {0, 5, 0});
  Step();
  // The touch lands 0.3 right of and 0.1 above the centre. With the finger at (4.3, 6.1) the
  // object belongs at (4, 6), and the lift of 0.2 makes its y 6.2.
  Vector2 grab = On({0.3f, 5.1f, 0});
  Touch(0).Begin(grab);
  Step();
  EXPECT_TRUE(box->m_IsDraggable);
  Vector3 offset = Finger(grab) - Vector3(0, 5, box->transform()->position().z);
  EXPECT_NEAR(offset.x, box->m_StartDragOffset.x, 1e-4f);
  Touch(0).Move(On({4.3f, 6.1f, 0}));
  // Longer than the 0.2 s of the lift, so the tween is over before the position is read.
  StepSeconds(0.3f);
  Vector3 position = box->transform()->position();
  EXPECT_NEAR(4, position.x, 1e-3f) << "grabbed where it was touched";
  EXPECT_NEAR(6.2f, position.y, 1e-3f) << "lifted by the pick offset over 0.2 s";
  EXPECT_FLOAT_EQ(Depth(*box, ZLayer::Selected), position.z);
  Touch(0).End();
  Step();
  EXPECT_FALSE(box->m_IsDraggable);
  EXPECT_EQ(Vector3::zero, box->m_StartDragOffset);
  EXPECT_FLOAT_EQ(Depth(*box, ZLayer::Idle), box->transform()->position().z);
}

TEST_F(MovingObjectTest, AGravityObjectRisesAtOnceThenAgainDuringThePick) {
  auto* crate = MakeStanding<GravityObject>("Crate", {0, 1.5f, 0});
  Step();
  Vector2 grab = On({0, 1.5f, 0});
  Touch(0).Begin(grab);
  Step();
  // The crate gains 0.2 within the step of the touch, from 1.5 to 1.7. The pick tween then adds
  // another 0.2, which gives the 1.9 below.
  EXPECT_NEAR(1.7f, crate->transform()->position().y, 1e-4f) << "ApplyDownOffset";
  Touch(0).Hold();
  StepSeconds(0.3f);
  EXPECT_NEAR(1.9f, crate->transform()->position().y, 1e-3f);
  Touch(0).End();
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(1.5f, crate->transform()->position().y) << "back on the ground";
}

TEST_F(MovingObjectTest, ALockedPickSitsAtThePickOffsetBelowTheFinger) {
  auto* box = MakeObject<MovingObject>("Box", {0, 5, 0});
  box->m_LockPickPosition = true;
  box->m_PickOffset = {0, -0.5f, 0};
  Step();
  // The touch is off centre by 0.4 and 0.3, but a locked pick ignores that. The start offset
  // becomes the pick offset, and the finger less −0.5 puts the object half a unit above it.
  Vector2 grab = On({0.4f, 5.3f, 0});
  Touch(0).Begin(grab);
  Step();
  Touch(0).Hold();
  StepSeconds(0.3f);
  EXPECT_NEAR(-0.5f, box->m_StartDragOffset.y, 1e-5f);
  Vector3 finger = Finger(grab);
  EXPECT_NEAR(finger.x, box->transform()->position().x, 1e-4f);
  EXPECT_NEAR(finger.y + 0.5f, box->transform()->position().y, 1e-4f);
}

TEST_F(MovingObjectTest, AnObjectThatCannotDragStaysAndOrderingCanBeLeftOff) {
  auto* fixed = MakeObject<MovingObject>("Fixed", {-5, 5, 0});
  fixed->m_CanDrag = false;
  auto* free = MakeObject<MovingObject>("Free", {5, 5, 0});
  free->m_CanOrderWhileDragging = false;
  // With nothing to lift by, the press must not add a tween component.
  free->m_PickOffset = Vector3::zero;
  Step();
  fixed->ActionDown(Vector3(On({-4, 5, 0})));
  fixed->ActionStay(Vector3(On({-2, 7, 0})));
  EXPECT_FALSE(fixed->m_IsDraggable);
  EXPECT_EQ(Vector3(-5, 5, fixed->transform()->position().z), fixed->transform()->position());
  free->ActionDown(Vector3(On({5, 5, 0})));
  EXPECT_FALSE(free->GetComponent<TweenStartDragOffset>()) << "no lift to tween";
  // x 30 lies beyond the floor's edge at 20. Ordering is what clamps to the floor, so without it
  // the object goes all the way.
  free->ActionStay(Vector3(On({30, 5, 0})));
  EXPECT_NEAR(30, free->transform()->position().x, 1e-3f) << "not kept inside the floor";
}

TEST_F(MovingObjectTest, TheDragOffsetTweenMovesEveryMovingObjectOfItsObject) {
  auto* first = MakeObject<MovingObject>("Pair", {0, 5, 0});
  auto* second = first->gameObject()->AddComponent<MovingObject>();
  first->m_StartDragOffset = {1, 1, 0};
  // A duration of 0 applies the end value at once and leaves the tween disabled. No start value is
  // passed, so it is read from the first component.
  auto* tween = TweenStartDragOffset::Begin(first->gameObject(), 0, {3, 0, 0});
  EXPECT_EQ(Vector3(1, 1, 0), tween->from);
  EXPECT_FALSE(tween->enabled());
  EXPECT_EQ(Vector3(3, 0, 0), second->m_StartDragOffset);
  EXPECT_EQ(PropertyTween::Method::EaseOut, TweenStartDragOffset::Begin(first->gameObject(), 1, {}, {})->method);
  // Without a MovingObject there is no offset to read, and the start value is zero.
  EXPECT_EQ(Vector3::zero, TweenStartDragOffset::Begin(Engine::GameObject::Create("Bare"), 1, {2, 2, 2})->from);
  first->EnableDraggingByTriggers(false);
  EXPECT_FALSE(second->m_CanBeDraggingByTriggers);
}

}  // namespace
}  // namespace GameTesting
