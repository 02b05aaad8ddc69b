/*
 * Runs tweens made with To and LocalRotate through the world's steps and checks their values,
 * their end and their callbacks. A tween reads its start through a getter, writes through a setter
 * on each advance, and leaves the active set once it completes or is killed. Getters and setters
 * capture test locals by reference, so those must outlive the running tween.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/testing/WorldTest.hpp"
#include "packages/tweening/TweenRunner.hpp"
#include "packages/tweening/Tweens.hpp"

namespace Tweening {
namespace {

using Engine::Vector2;
using Engine::Vector3;
using TweenTest = Engine::Testing::WorldTest;

TEST_F(TweenTest, FloatTweenReadsStartLazilyEasesAndEndsExactly) {
  float value = 0;
  int completed = 0;
  auto tween = To([&] { return value; }, [&](float v) { value = v; }, 10, 0.5f);
  tween->OnComplete([&] { ++completed; });
  value = 2;  // read at the first advance, not at creation
  Step(0.25f);
  // The default ease is OutQuad, 1 - (1 - t)², which gives 0.75 at half time: 2 + 8 * 0.75 = 8.
  EXPECT_FLOAT_EQ(2 + 8 * 0.75f, value);  // OutQuad at half time
  EXPECT_TRUE(tween->IsActive());
  // Overshoots the 0.5 s duration by 0.05 s; the value still lands on 10.
  Step(0.3f);
  EXPECT_FLOAT_EQ(10, value);
  EXPECT_FALSE(tween->IsActive());
  Step(0.5f);
  EXPECT_EQ(1, completed);
  EXPECT_EQ(0, TweenRunner::Current().activeCount());
}

TEST_F(TweenTest, VectorTweensInterpolateAndSnap) {
  Vector2 v2{0, 0};
  Vector3 v3{0, 0, 0};
  auto a = To([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2(4, 8), 1.0f);
  a->SetEase(Ease::Linear);
  auto b = To([&] { return v3; }, [&](Vector3 v) { v3 = v; }, Vector3(1, 3, -3), 1.0f);
  b->SetSnapping(true).SetEase(Ease::Linear);
  Step(0.25f);
  EXPECT_EQ(Vector2(1, 2), v2);
  EXPECT_EQ(Vector3(0, 1, -1), v3);  // 0.25, 0.75, -0.75 rounded
}

TEST_F(TweenTest, KillStopsOrCompletes) {
  float a = 0, b = 0;
  bool aDone = false, bDone = false;
  auto ta = To([&] { return a; }, [&](float v) { a = v; }, 1, 1.0f);
  ta->OnComplete([&] { aDone = true; });
  auto tb = To([&] { return b; }, [&](float v) { b = v; }, 1, 1.0f);
  tb->OnComplete([&] { bDone = true; });
  Step(0.1f);
  // A plain Kill leaves the value where it is and skips the completion callback. Kill(true) jumps
  // to the end value and calls it.
  ta->Kill();
  tb->Kill(true);
  float aAtKill = a;
  Step(0.1f);
  EXPECT_FALSE(ta->IsActive());
  EXPECT_FALSE(aDone);
  EXPECT_EQ(aAtKill, a);
  EXPECT_TRUE(bDone);
  EXPECT_EQ(1, b);
}

TEST_F(TweenTest, TweenOfADestroyedTargetIsKilled) {
  Engine::GameObject* object = Engine::GameObject::Create("Moved");
  Engine::Transform* t = object->transform();
  bool done = false;
  auto tween = To([t] { return t->position(); }, [t](Vector3 p) { t->set_position(p); }, Vector3(5, 0, 0), 1.0f);
  // The lambdas hold a raw pointer that dangles once the object is gone. Setting the target is
  // what ties the tween to its lifetime, so it is killed without completing.
  tween->SetTarget(t).OnComplete([&] { done = true; });
  Step(0.1f);
  Engine::Object::Destroy(object);
  StepFrames(20);
  EXPECT_FALSE(tween->IsActive());
  EXPECT_FALSE(done);
}

TEST_F(TweenTest, LocalRotateTakesTheShortestWay) {
  Engine::Transform* t = Engine::GameObject::Create("Turned")->transform();
  t->set_localEulerAngles({0, 0, 350});
  auto tween = LocalRotate(*t, {0, 0, 10}, 0.5f);
  tween->SetEase(Ease::Linear);
  EXPECT_EQ(t, tween->target().get());
  Step(0.25f);
  // From 350 to 10 the short way is 20 degrees forwards, so halfway is 360. The shift by 180 maps
  // readings just under 360 and just over 0 to values near 0.
  EXPECT_NEAR(0, std::fmod(t->localEulerAngles().z + 180, 360) - 180, 1e-3);
  Step(0.25f);
  EXPECT_NEAR(10, t->localEulerAngles().z, 1e-3);
  EXPECT_FALSE(tween->IsActive());
}

TEST_F(TweenTest, CompletionMayStartTheNextTween) {
  float value = 0;
  std::shared_ptr<TweenerCore<float>> second;
  auto first = To([&] { return value; }, [&](float v) { value = v; }, 1, 0.0f);
  // Starts a tween while the runner is advancing the first one. The new tween waits for the next
  // step, which is why the value is still 1 after this one.
  first->OnComplete([&] { second = To([&] { return value; }, [&](float v) { value = v; }, 3, 0.0f); });
  Step(0.1f);
  EXPECT_EQ(1, value);
  ASSERT_TRUE(second);
  Step(0.1f);
  EXPECT_EQ(3, value);
}

TEST_F(TweenTest, ATweenIgnoringTheTimeScaleRunsOnUnscaledTime) {
  float scaled = 0, unscaled = 0;
  auto follows = To([&] { return scaled; }, [&](float v) { scaled = v; }, 1, 0.5f);
  follows->SetEase(Ease::Linear);
  auto ignores = To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1, 0.5f);
  ignores->SetEase(Ease::Linear).SetIgnoreTimeScale(true);
  EXPECT_FALSE(follows->ignoreTimeScale());
  EXPECT_TRUE(ignores->ignoreTimeScale());
  Engine::Time::set_timeScale(0.5f);
  // The scaled tween gets 0.125 s of its 0.5 s, a quarter, while the other gets the full 0.25 s, a
  // half.
  Step(0.25f);
  EXPECT_FLOAT_EQ(0.25f, scaled);
  EXPECT_FLOAT_EQ(0.5f, unscaled);
  Engine::Time::set_timeScale(0);
  Step(0.25f);
  EXPECT_FLOAT_EQ(0.25f, scaled) << "stands still at time scale 0";
  EXPECT_FLOAT_EQ(1, unscaled);
  EXPECT_FALSE(ignores->IsActive());
}

}  // namespace
}  // namespace Tweening
