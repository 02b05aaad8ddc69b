/*
 * Runs tweens on live scene objects and plain variables, stepping the test world by hand. Each
 * tween case starts its tweens, steps some frames and then reads the result, either the end value
 * or the fact that the tween has stopped. The last case is about event subscriptions instead,
 * ended from inside their own handler.
 */
#include <gtest/gtest.h>

#include <vector>

#include "External/Services/Utils/Runtime/AsyncTaskExts.hpp"
#include "External/Services/Utils/Runtime/TweenTo_tamo.hpp"
#include "engine/async/AsyncEvent.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "engine/testing/WorldTest.hpp"
#include "tests/External/Services/Utils/Runtime/NearVectors.hpp"

namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;

using TweenGlueTest = Engine::Testing::WorldTest;

TEST_F(TweenGlueTest, TransformTweensReachTheirEnds) {
  Transform* parent = GameObject::Create("Parent")->transform();
  parent->set_position({10, 0, 0});
  Transform* t = GameObject::Create("T", parent)->transform();
  // The parent sits at x = 10, so the local end (1, 2, 3) is a different place from the same
  // numbers in world space.
  auto local = AsyncTaskExts::TweenLocalMove_tamo(t, {1, 2, 3}, 0.1f, true);
  auto scale = AsyncTaskExts::TweenScale_tamo(t, 2.0f, 0.1f);
  EXPECT_TRUE(local->snapping());
  EXPECT_EQ(t, local->target().get());
  StepFrames(6);
  ExpectNear({1, 2, 3}, t->localPosition());
  ExpectNear({2, 2, 2}, t->localScale());

  auto world = AsyncTaskExts::TweenMove_tamo(t, {0, 0, 0}, 0.1f);
  StepFrames(6);
  ExpectNear(Vector3::zero, t->position());
  EXPECT_FALSE(world->IsActive());
}

TEST_F(TweenGlueTest, ABodyMovableMovesTheBodyAndTheTransformFollowsInZ) {
  GameObject* object = GameObject::Create("Body");
  object->transform()->set_position({0, 0, 1});
  auto* body = object->AddComponent<Engine::Rigidbody2D>();
  // The body's position has two dimensions and takes (4, 2); the z of 3 has to reach the
  // transform, which started at 1.
  auto tween = AsyncTaskExts::TweenMove_tamo(MovableAbstraction(body), {4, 2, 3}, 0.1f);
  EXPECT_EQ(body, tween->target().get());
  StepFrames(6);
  EXPECT_EQ(Vector2(4, 2), body->position());
  ExpectNear({4, 2, 3}, object->transform()->position());
}

TEST_F(TweenGlueTest, ATweenWhoseTargetIsDestroyedStops) {
  GameObject* object = GameObject::Create("Gone");
  // Ten times the duration of the other cases, so the tween should still be running when its
  // target goes.
  auto tween = AsyncTaskExts::TweenMove_tamo(MovableAbstraction(object->transform()), {4, 0, 0}, 1);
  Step();
  Engine::Object::Destroy(object);
  StepFrames(3);
  EXPECT_FALSE(tween->IsActive());
}

TEST_F(TweenGlueTest, TypedPositionTweensWrapTheirVectors) {
  LocalPosition2D local(0, 0);
  WorldPosition3D world(0, 0, 0);
  WorldPosition2D world2(1, 1);
  // The lambdas hold the locals by reference, so the tweens must be done before this scope ends. A
  // getter and a setter name no object, hence the empty target below.
  auto a = TweenTo_tamo::To([&] { return local; }, [&](LocalPosition2D p) { local = p; }, LocalPosition2D(2, 4), 0.1f);
  auto b = TweenTo_tamo::To([&] { return world; }, [&](WorldPosition3D p) { world = p; }, WorldPosition3D(1, 2, 3), 0.1f);
  auto c = TweenTo_tamo::To([&] { return world2; }, [&](WorldPosition2D p) { world2 = p; }, WorldPosition2D(3, 3), 0.1f);
  EXPECT_FALSE(a->target());
  StepFrames(6);
  EXPECT_EQ(LocalPosition2D(2, 4), local);
  EXPECT_EQ(WorldPosition3D(1, 2, 3), world);
  EXPECT_EQ(WorldPosition2D(3, 3), world2);
}

TEST_F(TweenGlueTest, SubscribeWithCancellationLetsTheActionEndIt) {
  Engine::AsyncEvent<int> source;
  std::vector<int> seen;
  AsyncTaskExts::SubscribeWithCancellation(source, [&](int value, const Engine::CancellationSource& cancellation) {
    seen.push_back(value);
    // The value is stored before the cancel, so 2 stays in the list while 3, sent after a step,
    // does not arrive.
    if (value == 2) cancellation.Cancel();
  });
  source.Invoke(1);
  source.Invoke(2);
  Step();
  source.Invoke(3);
  EXPECT_EQ((std::vector<int>{1, 2}), seen);
}

}  // namespace
