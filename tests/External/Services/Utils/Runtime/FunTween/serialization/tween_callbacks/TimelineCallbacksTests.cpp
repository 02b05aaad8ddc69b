/*
 * Checks when timeline callbacks fire and what the individual callback types do to their targets.
 * Recorders placed at one moment of a real timeline show which directions fire, in what order, and
 * that landing exactly on the moment does not fire twice. The remaining tests invoke callbacks
 * directly and look at their validity, their findings and their behaviour with missing targets.
 * The last one loads callbacks from scene data, where an invalid entry is reported and dropped
 * while the others stay.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/FunTween/TweenTimeLineExts.hpp"
#include "External/Services/Utils/Runtime/FunTween/TweenTimeline.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/manager/FunTweenManagerV2.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tween_callbacks/EnableSceneObjectCallback.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tween_callbacks/ParticlesPlay.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tween_callbacks/RandomNumberInRangeText3DCallback.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tween_callbacks/RandomNumberInRangeTextCallback.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tween_callbacks/RandomSpriteInImageCallback.hpp"
#include "engine/animation/ParticleSystem.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/Text3D.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "support/Exceptions.hpp"
#include "tests/External/Services/Utils/Runtime/FunTween/serialization/Probes.hpp"
#include "tests/External/Services/Utils/Runtime/FunTween/serialization/SerializationScene.hpp"

namespace {

namespace ft = Fablet::engine::Tween::fun_tween;
using namespace SerializationSamples;
using InvokeOn = tween_callbacks::CallbackBase::InvokeOn;
using Log = std::vector<std::string>;

class TimelineCallbacksTests : public SerializationSceneTest {
 protected:
  // A 2 s timeline with forward, backward and both-ways recorders at 1 s.
  std::shared_ptr<ft::TweenTimeline> Timeline(Log& log) {
    // Insertion order matters to the tests: going forwards the log reads F then 2, going backwards
    // 2 then B, the reverse of insertion. The move carries on to 2 s, which leaves room to step
    // past the callbacks at 1 s.
    return ft::TweenTimeline::builder()
        ->insert(1, std::make_shared<Recorder>(log, "F", InvokeOn::Forward))
        .insert(1, std::make_shared<Recorder>(log, "B", InvokeOn::Backward))
        .insert(1, std::make_shared<Recorder>(log, "2", InvokeOn::Both))
        .insert(0, MoveX(Engine::GameObject::Create("Star")->transform(), 1, 2))
        .build();
  }
};

// Moves time by hand across 1 s: 0 to 1.5 fires forwards and 1.5 to 0.5 fires backwards.
TEST_F(TimelineCallbacksTests, CallbacksFireByTheCrossingRule) {
  Log log;
  auto timeline = Timeline(log);
  timeline->set_timePassed(1.5f);
  EXPECT_EQ((Log{"F", "2"}), log);
  log.clear();
  timeline->set_timePassed(0.5f);
  EXPECT_EQ((Log{"2", "B"}), log);
  log.clear();
  // Stops exactly on 1 s and then moves on. The log is read after both moves, so a callback that
  // fired on arrival and again on leaving would appear twice.
  timeline->set_timePassed(1);
  timeline->set_timePassed(1.5f);
  EXPECT_EQ((Log{"F", "2"}), log) << "ending on the time fires once";
  log.clear();
  // Going backwards, arriving exactly on 1 s is already enough to fire.
  timeline->set_timePassed(1);
  EXPECT_EQ((Log{"2", "B"}), log);
}

TEST_F(TimelineCallbacksTests, ResetsFireTheirDirection) {
  Log log;
  auto timeline = Timeline(log);
  ft::TweenTimeLineExts::resetAllElementsToEnd(timeline);
  EXPECT_EQ((Log{"F", "2"}), log);
  log.clear();
  ft::TweenTimeLineExts::resetAllElementsToStart(timeline);
  EXPECT_EQ((Log{"2", "B"}), log);
  // A callback offers no state applier, which fits with state-applying actions leaving callbacks
  // alone.
  ft::IApplyStateAt* applier = nullptr;
  EXPECT_FALSE(std::make_shared<Recorder>(log, "x", InvokeOn::Both)->asApplyStateAt(applier));
  EXPECT_EQ(nullptr, applier);
}

TEST_F(TimelineCallbacksTests, EnablingASceneObjectChangesOnlyADifferentState) {
  auto* lamp = Engine::GameObject::Create("Lamp");
  tween_callbacks::EnableSceneObjectCallback off(lamp, false);
  off.invoke();
  EXPECT_FALSE(lamp->activeSelf());
  tween_callbacks::EnableSceneObjectCallback on(lamp, true);
  on.invoke();
  EXPECT_TRUE(lamp->activeSelf());
  Engine::Object::DestroyImmediate(lamp);
  EXPECT_FALSE(on.isValid());
  // Unlike TweenManagerCallback, which throws for a destroyed target, this callback quietly does
  // nothing.
  on.invoke();  // gone: nothing
}

TEST_F(TimelineCallbacksTests, RandomNumbersStayBelowTheMaximum) {
  auto* label = Engine::GameObject::Create("Label")->AddComponent<Engine::RichTextLabel>();
  // The maximum is exclusive, so 1 to 4 yields 1, 2 or 3. Given even odds, 200 draws miss one of
  // them with a chance of about 3 * (2/3)^200, which is practically zero, so comparing the exact
  // set is stable.
  tween_callbacks::RandomNumberInRangeTextCallback callback(label, MinMaxInt(1, 4));
  callback._template = "x{0}";
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    callback.invoke();
    seen.insert(label->text());
  }
  EXPECT_EQ((std::set<std::string>{"x1", "x2", "x3"}), seen);

  auto* text3d = Engine::GameObject::Create("Text")->AddComponent<Engine::Text3D>();
  // Equal bounds are a case of their own: 5 to 5 gives 5 although the maximum is otherwise
  // excluded. The default template prints the bare number.
  tween_callbacks::RandomNumberInRangeText3DCallback three(text3d, MinMaxInt(5, 5));
  three.invoke();
  EXPECT_EQ("5", text3d->text());
  // One value is passed to the template, so {0} is the sole valid index; the bad one shows up on
  // invoke, not on assignment.
  three._template = "{1}";
  EXPECT_THROW(three.invoke(), Support::FormatException);
}

TEST_F(TimelineCallbacksTests, AnEmptySpriteListIsInvalidAndReported) {
  auto* image = Engine::GameObject::Create("Image")->AddComponent<Engine::Image>();
  tween_callbacks::RandomSpriteInImageCallback callback;
  // With the image set, the empty sprite list is the single problem left, so exactly one finding
  // is expected, pointing at the image.
  callback._renderer = image;
  EXPECT_FALSE(callback.isValid());
  auto findings = callback.Validate().ToVector();
  ASSERT_EQ(1u, findings.size());
  EXPECT_EQ("No sprites defined!", findings[0].message);
  EXPECT_EQ(image, findings[0].context);
  EXPECT_EQ(ErrorCategory::Critical_EmptyCollection, findings[0].category);
  callback.invoke();  // nothing to pick
}

// A new callback starts with one empty slot rather than an empty list, and both of these count as
// invalid.
TEST_F(TimelineCallbacksTests, ParticleCallbacksNeedEveryEmitter) {
  tween_callbacks::ParticlesPlay play;
  EXPECT_FALSE(play.isValid()) << "one empty slot";
  EXPECT_FALSE(play.getTarget().alive());
  auto* emitter = Engine::GameObject::Create("Sparks")->AddComponent<Engine::ParticleSystem>();
  play._particles = {emitter};
  EXPECT_TRUE(play.isValid());
  play.invoke();
  EXPECT_TRUE(emitter->isPlaying());
  play._particles.clear();
  EXPECT_FALSE(play.isValid());
}

TEST_F(TimelineCallbacksTests, CallbacksLoadFromSceneDataAndInvalidOnesAreLeftOut) {
  // ParticlesPlay is stored without fields, so it keeps its empty slot and is invalid. The second
  // callback targets Root itself through ref 1, and its _invokeOn 2 loads as Both.
  auto* root = Load(R"({"id": 1, "name": "Root", "components": [{"id": 2, "type": ")" + Manager() +
                        R"(", "fields": {"_timeline": {"_elements": [
      {"_startsAt": 0.5, "_element": {"$type": ")" +
                        Callback("ParticlesPlay") + R"("}},
      {"_startsAt": 0.5, "_element": {"$type": ")" +
                        Callback("EnableSceneObjectCallback") +
                        R"(", "_invokeOn": 2, "_sceneObject": {"ref": 1}, "_state": true}}]}}}]})",
                    "Root");
  auto* player = root->GetComponent<manager::FunTweenManagerV2>();
  // Expected before timeline() is called, because building the timeline is what reports the
  // skipped element.
  ExpectConsoleError("Element in animation is invalid. Skipping broken element. Parent=Root");
  auto timeline = player->timeline();
  ASSERT_EQ(1u, timeline->effects().size());
  auto* callback = dynamic_cast<tween_callbacks::EnableSceneObjectCallback*>(timeline->effects()[0].element.get());
  ASSERT_NE(nullptr, callback);
  EXPECT_EQ(InvokeOn::Both, callback->_invokeOn);
}

}  // namespace
