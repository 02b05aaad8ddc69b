/*
 * Pins down how PropertyTween turns elapsed time into a factor and how the position, rotation,
 * scale and transform tweens apply it. Time adds to mFactor at mAmountPerDelta, whose sign is the
 * direction of play; the factor is then clamped, shaped by the method and passed through the curve
 * before it reaches OnUpdate. A probe tween records what arrives there, while the concrete tweens
 * are judged by the transform they move. Frames last 0.02 s, so the expected values follow from
 * frame counts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/scenes/Instantiate.hpp"
#include "engine/testing/WorldTest.hpp"
#include "packages/propertytween/TweenPosition.hpp"
#include "packages/propertytween/TweenRotation.hpp"
#include "packages/propertytween/TweenScale.hpp"
#include "packages/propertytween/TweenTransform.hpp"

namespace {

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Vector3;
using PropertyTweenTest = Engine::Testing::WorldTest;

// Records the factors it is given.
class Probe : public PropertyTween {
 public:
  static constexpr std::string_view typeNamespace = "Tests", typeName = "Probe";
  std::vector<float> factors;
  bool finished = false;

 protected:
  // Receives the factor after clamping, method and curve, so an empty list means that the tween
  // has not been sampled yet.
  void OnUpdate(float factor, bool isFinished) override {
    factors.push_back(factor);
    finished = isFinished;
  }
};

// Begin hands back the tween already on the object and resets it, so settings from an earlier use
// do not leak into the next. The rate is 1 / duration: 2 s gives 0.5 and 4 s gives 0.25, positive
// again even after PlayReverse().
TEST_F(PropertyTweenTest, BeginRestartsTheTweenFromItsStart) {
  GameObject* object = GameObject::Create("Object");
  Probe* probe = PropertyTween::Begin<Probe>(object, 2);
  EXPECT_EQ(0.5f, probe->amountPerDelta());
  probe->style = PropertyTween::Style::PingPong;
  probe->animationCurve = Engine::AnimationCurve::Linear(0, 0, 1, 3);
  probe->onFinished.AddListener([] {});
  StepFrames(5);
  probe->PlayReverse();
  probe->set_enabled(false);

  EXPECT_EQ(probe, PropertyTween::Begin<Probe>(object, 4));
  EXPECT_EQ(0.0f, probe->mFactor);
  EXPECT_FALSE(probe->mStarted);
  EXPECT_EQ(PropertyTween::Style::Once, probe->style);
  EXPECT_EQ(Engine::AnimationCurve(), probe->animationCurve);
  EXPECT_EQ(0, probe->onFinished.listenerCount());
  EXPECT_TRUE(probe->enabled());
  EXPECT_EQ(4.0f, probe->duration);
  EXPECT_EQ(0.25f, probe->mAmountPerDelta);
  // Without an object there is nothing to attach to, and the result is null.
  EXPECT_EQ(PropertyTween::Begin<Probe>(nullptr, 1), nullptr);
}

TEST_F(PropertyTweenTest, BeginTakesATweenPendingDestroyForAbsent) {
  GameObject* object = GameObject::Create("Object");
  Probe* first = PropertyTween::Begin<Probe>(object, 1);
  // The component stays on the object until the next step, so Begin has to skip it; reusing it
  // would return a tween about to vanish.
  Engine::Object::Destroy(first);
  Probe* fresh = PropertyTween::Begin<Probe>(object, 1);
  EXPECT_NE(first, fresh);
  Step();
  EXPECT_EQ(fresh, object->GetComponent<Probe>());
}

TEST_F(PropertyTweenTest, AOnceTweenEndsDisabledThenRunsItsFinishedActions) {
  Probe* probe = PropertyTween::Begin<Probe>(GameObject::Create("Object"), 0.1f);
  std::vector<bool> enabledWhenFinished;
  int32_t selfRemoving = 0;
  Support::Delegate<void()> once;
  // Removes itself while the finished actions are being run. It captures the delegate by reference
  // because it must pass that same delegate to RemoveListener.
  once = [&] {
    ++selfRemoving;
    probe->onFinished.RemoveListener(once);
  };
  probe->onFinished.AddListener([&] { enabledWhenFinished.push_back(probe->enabled()); });
  probe->onFinished.AddListener(once);
  StepFrames(10);
  // One entry, and it is false: the action ran once, after the tween had been disabled. An action
  // may therefore start the tween again without having it switched off afterwards.
  EXPECT_EQ(std::vector<bool>{false}, enabledWhenFinished);
  EXPECT_TRUE(probe->finished);
  EXPECT_EQ(1.0f, probe->factors.back());
  EXPECT_NEAR(0.2f, probe->factors.front(), 1e-5f);  // 0.02 s of 0.1 s a frame
  // The factor is at 1 after the first run, so it must be put back before the tween can play
  // again. The second run calls the lasting listener again but not the one that removed itself.
  probe->ResetToBeginning();
  probe->PlayForward();
  StepFrames(10);
  EXPECT_EQ(2u, enabledWhenFinished.size());
  EXPECT_EQ(1, selfRemoving);
}

TEST_F(PropertyTweenTest, ReversePlayCountsDownFromTheEnd) {
  Probe* probe = PropertyTween::Begin<Probe>(GameObject::Create("Object"), 1);
  probe->PlayReverse();
  EXPECT_EQ(-1.0f, probe->mAmountPerDelta);
  // The beginning depends on the direction, so PlayReverse() comes first: with a negative rate the
  // factor is set to 1, not 0.
  probe->ResetToBeginning();
  EXPECT_EQ(1.0f, probe->mFactor);
  StepFrames(10);
  // Ten frames take off 10 * 0.02 = 0.2. With the next 45 the run lasts 1.1 s, past the 1 s
  // duration, and the factor stops at exactly 0.
  EXPECT_NEAR(0.8f, probe->factors.back(), 1e-5f);
  StepFrames(45);
  EXPECT_EQ(0.0f, probe->factors.back());
  EXPECT_FALSE(probe->enabled());
}

TEST_F(PropertyTweenTest, TheTimeScaleChoiceDecidesWhetherAPausedGameStopsIt) {
  Probe* real = PropertyTween::Begin<Probe>(GameObject::Create("Real"), 1);
  Probe* scaled = PropertyTween::Begin<Probe>(GameObject::Create("Scaled"), 1);
  scaled->ignoreTimeScale = false;
  // With the scale at 0 only unscaled time goes on. The first probe keeps the default, which is to
  // ignore the scale, and reaches 10 * 0.02 = 0.2.
  Engine::Time::set_timeScale(0);
  StepFrames(10);
  EXPECT_NEAR(0.2f, real->mFactor, 1e-5f);
  EXPECT_EQ(0.0f, scaled->mFactor);
}

TEST_F(PropertyTweenTest, TheDelayIsWaitedOutFirst) {
  Probe* probe = PropertyTween::Begin<Probe>(GameObject::Create("Object"), 1);
  probe->delay = 0.1f;
  // Five frames make up just the 0.1 s delay. During it OnUpdate is not called at all, not even
  // with a factor of 0.
  StepFrames(5);
  EXPECT_TRUE(probe->factors.empty());
  StepFrames(2);
  EXPECT_FALSE(probe->factors.empty());
}

TEST_F(PropertyTweenTest, MethodsShapeTheFactorThenTheCurve) {
  struct Case {
    PropertyTween::Method method;
    float half;
  };
  // Expected values at the halfway point. The two bounces mirror each other, 1 - 0.765625 =
  // 0.234375, as do the two sine eases, about 0.293 and 0.707.
  const float pi = 3.14159265f;
  const std::vector<Case> cases{
      {PropertyTween::Method::Linear, 0.5f},
      {PropertyTween::Method::EaseIn, 1 - std::cos(pi / 4)},
      {PropertyTween::Method::EaseOut, std::sin(pi / 4)},
      {PropertyTween::Method::EaseInOut, 0.5f},
      {PropertyTween::Method::BounceIn, 0.234375f},
      {PropertyTween::Method::BounceOut, 0.765625f},
  };
  Probe* probe = PropertyTween::Begin<Probe>(GameObject::Create("Object"), 1);
  for (const Case& c : cases) {
    probe->method = c.method;
    probe->factors.clear();
    // Calls Sample directly, so no frame runs and the time, rate and style play no part.
    probe->Sample(0, false);
    probe->Sample(0.5f, false);
    probe->Sample(1, false);
    probe->Sample(2, false);  // clamped before shaping
    EXPECT_NEAR(0, probe->factors[0], 1e-6f) << static_cast<int>(c.method);
    EXPECT_NEAR(c.half, probe->factors[1], 1e-5f) << static_cast<int>(c.method);
    EXPECT_NEAR(1, probe->factors[2], 1e-5f) << static_cast<int>(c.method);
    EXPECT_NEAR(1, probe->factors[3], 1e-5f) << static_cast<int>(c.method);
  }
  probe->method = PropertyTween::Method::EaseInOut;
  // The curve takes the eased factor as its input: EaseInOut leaves 0.5 at 0.5, and a line from 0
  // to 2 doubles that to 1.
  probe->animationCurve = Engine::AnimationCurve::Linear(0, 0, 1, 2);
  probe->Sample(0.5f, false);
  EXPECT_NEAR(1, probe->factors.back(), 1e-5f);
}

TEST_F(PropertyTweenTest, LoopStartsOverAndPingPongTurnsRound) {
  Probe* loop = PropertyTween::Begin<Probe>(GameObject::Create("Loop"), 0.1f);
  loop->style = PropertyTween::Style::Loop;
  Probe* pingPong = PropertyTween::Begin<Probe>(GameObject::Create("PingPong"), 0.1f);
  pingPong->style = PropertyTween::Style::PingPong;
  // Each frame adds 0.02 / 0.1 = 0.2, so seven frames make 1.4. Loop keeps the 0.4 beyond the end;
  // PingPong folds it back to 1 - 0.4 = 0.6 and turns its rate negative.
  StepFrames(7);
  EXPECT_NEAR(0.4f, loop->mFactor, 1e-4f);
  EXPECT_NEAR(0.6f, pingPong->mFactor, 1e-4f);
  EXPECT_LT(pingPong->mAmountPerDelta, 0);
  EXPECT_TRUE(loop->enabled());
  EXPECT_TRUE(pingPong->enabled());
}

TEST_F(PropertyTweenTest, APositionTweenMovesLocallyOrInTheWorld) {
  GameObject* parent = GameObject::Create("Parent");
  parent->transform()->set_position({10, 0, 0});
  GameObject* object = GameObject::Create("Object", parent->transform());
  TweenPosition* tween = TweenPosition::Begin(object, 1, {0, 4, 0});
  // Half of the 1 s duration, so y is halfway from 0 to 4.
  StepFrames(25);
  EXPECT_NEAR(2, object->transform()->localPosition().y, 1e-4f);
  EXPECT_FALSE(tween->worldSpace);
  // Begin reuses the same component, so the earlier pointer sees the new settings. The start is
  // taken again from where the object is now, in world space: the parent's x 10 and the y 2
  // reached so far.
  TweenPosition::Begin(object, 1, {0, 0, 0}, true);
  EXPECT_TRUE(tween->worldSpace);
  EXPECT_EQ(Vector3(10, 2, 0), tween->from);
  StepFrames(60);
  EXPECT_EQ(Vector3(0, 0, 0), object->transform()->position());
  EXPECT_FALSE(tween->enabled());

  // A duration of 0 applies the target inside Begin and leaves the tween disabled, with no frame
  // needed.
  TweenPosition::Begin(object, 0, {5, 5, 5}, true);  // at once
  EXPECT_EQ(Vector3(5, 5, 5), object->transform()->position());
  EXPECT_FALSE(tween->enabled());
}

TEST_F(PropertyTweenTest, ScaleAndTransformTweensReachTheirTargets) {
  GameObject* object = GameObject::Create("Object");
  TweenScale* scale = TweenScale::Begin(object, 0.5f, {2, 2, 2});
  StepFrames(30);
  EXPECT_EQ(Vector3(2, 2, 2), object->transform()->localScale());
  EXPECT_FALSE(scale->enabled());

  GameObject* target = GameObject::Create("Target");
  target->transform()->set_position({4, 0, 0});
  target->transform()->set_eulerAngles({0, 0, 90});
  // Blends position, rotation and scale towards the target together. The object still has scale 2
  // from the tween above, so ending at the target's scale of 1 shows that scale is carried too.
  TweenTransform::Begin(object, 1, target->transform());
  StepFrames(25);
  EXPECT_NEAR(2, object->transform()->position().x, 1e-4f);
  EXPECT_NEAR(45, object->transform()->eulerAngles().z, 1e-2f);
  StepFrames(30);
  EXPECT_EQ(Vector3(4, 0, 0), object->transform()->position());
  EXPECT_EQ(Vector3::one, object->transform()->localScale());
}

TEST_F(PropertyTweenTest, ARotationTweenTurnsEachEulerAngleTheLongWayIfNeedBe) {
  GameObject* doors = GameObject::Create("Doors");
  auto* tween = PropertyTween::Begin<TweenRotation>(doors, 1);
  tween->from = {-179, 0, 0};
  tween->to = {0, 0, 0};
  // The angles themselves are interpolated: halfway from -179 to 0 is -89.5, and a quarter of the
  // way is -179 + 44.75 = -134.25.
  tween->Sample(0.5f, false);
  EXPECT_TRUE(doors->transform()->localRotation() == Quaternion::Euler(-89.5f, 0, 0));
  tween->Sample(0.25f, false);
  EXPECT_TRUE(doors->transform()->localRotation() == Quaternion::Euler(-134.25f, 0, 0));
  TweenRotation::Begin(doors, 0, Quaternion::Euler(0, 0, 30));
  EXPECT_NEAR(30, doors->transform()->localEulerAngles().z, 1e-3f);
}

TEST_F(PropertyTweenTest, ACopyKeepsTheStoredSettings) {
  GameObject* original = GameObject::Create("Original");
  auto* tween = original->AddComponent<TweenScale>();
  tween->method = PropertyTween::Method::BounceOut;
  tween->style = PropertyTween::Style::PingPong;
  tween->duration = 3;
  tween->delay = 0.5f;
  // A fresh tween ignores the time scale, so false here would show up if the copy fell back to
  // defaults.
  tween->ignoreTimeScale = false;
  tween->to = {2, 3, 4};
  auto* copy = Engine::Instantiate(original)->GetComponent<TweenScale>();
  EXPECT_EQ(PropertyTween::Method::BounceOut, copy->method);
  EXPECT_EQ(PropertyTween::Style::PingPong, copy->style);
  EXPECT_EQ(3.0f, copy->duration);
  EXPECT_EQ(0.5f, copy->delay);
  EXPECT_FALSE(copy->ignoreTimeScale);
  EXPECT_EQ(Vector3(2, 3, 4), copy->to);
}

}  // namespace
