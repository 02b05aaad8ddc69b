/*
 * Checks a serialized timeline player end to end: a timeline is loaded from scene data or set in
 * code, then driven by enabling, by actions, by edit-mode previews or by another timeline's
 * callback. The tests read the result back from a moved transform's x, a lamp's active flag, a
 * callback log and the manager's own state. Two routes matter: normal actions play over stepped
 * frames, while edit-mode actions take effect at once. Order counts in several tests, because
 * disabling and destroying show their full effect after the next step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/FunTween/TweenTimeLineExts.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/manager/FunTweenManagerV2.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tween_callbacks/EnableBehaviourCallback.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tween_callbacks/EnableSceneObjectCallback.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tween_callbacks/TweenManagerCallback.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "support/Exceptions.hpp"
#include "tests/External/Services/Utils/Runtime/FunTween/serialization/Probes.hpp"
#include "tests/External/Services/Utils/Runtime/FunTween/serialization/SerializationScene.hpp"

namespace {

namespace ft = Fablet::engine::Tween::fun_tween;
using namespace SerializationSamples;
using manager::FunTweenManagerV2;
using Action = FunTweenManagerV2::Action;

// Root plays Star's x from 0 to 2 over 1 s and, at 1 s going forwards, switches Lamp on; it starts
// itself on every enable.
std::string AutoPlayScene() {
  // The stored numbers are pinned by the auto-play test: _time 2 loads as OnLateUpdate, and
  // _looping with _times 3 and _mode 1 as three YoYo loops. The refs are ids from the same scene,
  // 11 being Star's transform and 20 the Lamp object, so renumbering one means changing the other.
  return R"({"id": 1, "name": "Root", "components": [{"id": 2, "type": ")" + Manager() +
         R"(", "fields": {"_time": 2, "_looping": {"_times": 3, "_mode": 1}, "_autoPlayMode": 1, "_timeline": {"_elements": [
      {"_startsAt": 0, "_element": {"$type": ")" +
         Tweener("LocalPositionX") +
         R"(", "_target": {"ref": 11}, "_start": 0, "_end": 2, "_duration": 1}},
      {"_startsAt": 1, "_element": {"$type": ")" +
         Callback("EnableSceneObjectCallback") +
         R"(", "_invokeOn": 0, "_sceneObject": {"ref": 20}, "_state": true}}]}}}]},
    {"id": 10, "name": "Star", "transform": {"id": 11}},
    {"id": 20, "name": "Lamp", "active": false})";
}

// Keeps the loaded objects as raw pointers that are null until LoadAutoPlay runs; tests that
// create their own objects leave them unset.
class TimelinePlayerTests : public SerializationSceneTest {
 protected:
  void LoadAutoPlay() {
    root = Load(AutoPlayScene(), "Root");
    star = Engine::GameObject::Find("Star")->transform();
    // Lamp is taken as the last root object, so it must stay the last entry in AutoPlayScene.
    lamp = star->gameObject()->scene().GetRootGameObjects().back();
    player = root->GetComponent<FunTweenManagerV2>();
  }
  float x() const { return star->localPosition().x; }

  Engine::GameObject* root = nullptr;
  Engine::Transform* star = nullptr;
  Engine::GameObject* lamp = nullptr;
  FunTweenManagerV2* player = nullptr;
};

// Covers both outcomes of a disable: followed by an enable in the same frame it restarts the
// timeline, left alone it finishes it.
TEST_F(TimelinePlayerTests, AutoPlayStartsOnEveryEnableAndEndsOnDisable) {
  LoadAutoPlay();
  ASSERT_NE(nullptr, player);
  EXPECT_TRUE(player->manager()->isPlaying());
  EXPECT_EQ(ft::TweenTime::OnLateUpdate, player->manager()->time());
  EXPECT_EQ(ft::TweenManager::Loop(3, ft::TweenManager::Loop::Mode::YoYo), player->looping());
  // Moves x clearly away from 0 first, so the later check for 0 proves a restart.
  StepFrames(10);
  EXPECT_GT(x(), 0.1f);

  // Disabling schedules a reset to the end for the end of the frame, and enabling again must
  // cancel it. Otherwise the next step would put x at 2 and switch Lamp on.
  root->SetActive(false);
  root->SetActive(true);
  EXPECT_FLOAT_EQ(0, x()) << "restarted from the start";
  Step();
  EXPECT_LT(x(), 0.1f) << "no end-reset";
  EXPECT_FALSE(lamp->activeSelf());

  // With no enable following, x is still near the start right after the disable; the step then
  // brings it to 2 and fires the forward callback for Lamp.
  root->SetActive(false);
  EXPECT_FALSE(player->manager()->isPlaying());
  EXPECT_LT(x(), 0.1f);
  Step();
  EXPECT_FLOAT_EQ(2, x()) << "every element at its end by the frame's end";
  EXPECT_TRUE(lamp->activeSelf()) << "forward callbacks fire on the end-reset";
}

// The element would move x to 2, so an x of 0 after the toggle and a step shows that the default
// auto-play mode starts nothing.
TEST_F(TimelinePlayerTests, WithoutAutoPlayEnablingChangesNothing) {
  auto* object = Engine::GameObject::Create("Quiet");
  auto* quiet = object->AddComponent<FunTweenManagerV2>();
  quiet->serializedTimeline().set_elements({At(0, MoveX(object->transform(), 2, 1))});
  object->SetActive(false);
  object->SetActive(true);
  Step();
  EXPECT_FLOAT_EQ(0, object->transform()->localPosition().x);
  EXPECT_FALSE(quiet->manager()->isPlaying());
}

// Walks one manager through its actions in sequence, each relying on the state left by the one
// before. The recorder at 0.5 s fires backwards only, which separates actions that fire callbacks
// from those that just write values.
TEST_F(TimelinePlayerTests, ActionsDriveTheManager) {
  std::vector<std::string> log;
  auto* object = Engine::GameObject::Create("Player");
  auto* p = object->AddComponent<FunTweenManagerV2>();
  p->serializedTimeline().set_elements(
      {At(0, MoveX(object->transform(), 2, 1)),
       At(0.5f, std::make_shared<Recorder>(log, "back", Recorder::InvokeOn::Backward))});
  auto x = [&] { return object->transform()->localPosition().x; };

  p->Run(Action::ApplyMaxDurationState);
  EXPECT_FLOAT_EQ(2, x());
  EXPECT_TRUE(log.empty()) << "applying a state skips callbacks";
  p->Run(Action::ApplyZeroState);
  EXPECT_FLOAT_EQ(0, x());

  p->Run(Action::PlayForwards);
  // Thirty frames stay within the 1 s timeline, so the manager is still playing when StopAndRewind
  // arrives.
  StepFrames(30);
  EXPECT_TRUE(p->manager()->isPlaying());
  p->Run(Action::StopAndRewind);
  EXPECT_FALSE(p->manager()->isPlaying());
  EXPECT_FLOAT_EQ(0, p->manager()->timeline()->timePassed());

  p->Run(Action::StopAndResetToEnd);
  EXPECT_FLOAT_EQ(2, x());
  // Drops whatever earlier actions recorded, so the log holds just what the next reset fires while
  // going from the end, past 0.5 s, to the start.
  log.clear();
  p->Run(Action::ResetToStartAndPlayForwards);
  EXPECT_EQ(std::vector<std::string>{"back"}, log) << "the backward reset fires backward callbacks";
  EXPECT_FLOAT_EQ(0, x());
  EXPECT_TRUE(p->manager()->isPlaying());
  EXPECT_TRUE(p->manager()->forwards);

  p->Run(Action::Reverse);
  EXPECT_FALSE(p->manager()->forwards);
  EXPECT_TRUE(p->manager()->isPlaying());
  p->Run(Action::NotUsed);
  p->Run(Action::Stop);
  EXPECT_FALSE(p->manager()->isPlaying());
  // 16 is no declared Action; the cast shows that an unknown value throws instead of being ignored
  // as NotUsed is.
  EXPECT_THROW(p->Run(static_cast<Action>(16)), Support::ExhaustiveMatchException);
}

// No frame is stepped here, so each preview has to write its result immediately: playing forwards
// jumps to the end, and Stop leaves the object where it is.
TEST_F(TimelinePlayerTests, EditModePreviewsResetTheBuiltTimeline) {
  auto* object = Engine::GameObject::Create("Player");
  auto* p = object->AddComponent<FunTweenManagerV2>();
  p->serializedTimeline().set_elements({At(0, MoveX(object->transform(), 2, 1))});
  p->RunEditMode(Action::PlayForwards);
  EXPECT_FLOAT_EQ(2, object->transform()->localPosition().x);
  p->RunEditMode(Action::Stop);
  EXPECT_FLOAT_EQ(2, object->transform()->localPosition().x);
  p->RunEditMode(Action::StopAndRewind);
  EXPECT_FLOAT_EQ(0, object->transform()->localPosition().x);

  // The percentage is a fraction of the whole timeline: 0.25 of 1 s on a move from 0 to 2 gives x
  // = 0.5.
  p->set_setPercentageEditor(0.25f);
  EXPECT_FLOAT_EQ(0.25f, p->setPercentageEditor());
  EXPECT_FLOAT_EQ(0.5f, object->transform()->localPosition().x);
}

// The title starts at the component's own object and climbs through its parents to the root.
TEST_F(TimelinePlayerTests, TheTitleNamesThePathToTheRoot) {
  auto* root = Engine::GameObject::Create("Root");
  auto* row = Engine::GameObject::Create("Row", root->transform());
  auto* star = Engine::GameObject::Create("Star", row->transform());
  EXPECT_EQ("Star < Row < Root", star->AddComponent<FunTweenManagerV2>()->title());
}

TEST_F(TimelinePlayerTests, RecreateBuildsBothAgainAndDestroyDisposes) {
  auto* object = Engine::GameObject::Create("Player");
  auto* p = object->AddComponent<FunTweenManagerV2>();
  auto first = p->manager();
  auto firstTimeline = p->timeline();
  p->recreate();
  EXPECT_NE(first, p->manager());
  EXPECT_NE(firstTimeline, p->timeline());
  p->Run(Action::PlayForwards);
  // The test holds the manager itself, so it can still ask for its state after the component is
  // destroyed.
  auto playing = p->manager();
  Engine::Object::Destroy(object);
  Step();
  EXPECT_FALSE(playing->isPlaying()) << "disposed with the component";
}

TEST_F(TimelinePlayerTests, AManagerCallbackRunsItsAction) {
  auto* object = Engine::GameObject::Create("Target");
  auto* target = object->AddComponent<FunTweenManagerV2>();
  target->serializedTimeline().set_elements({At(0, MoveX(object->transform(), 2, 1))});
  tween_callbacks::TweenManagerCallback callback;
  callback._manager = target;
  callback._action = Action::NotUsed;
  callback.invoke();
  EXPECT_FALSE(target->manager()->isPlaying());
  callback._action = Action::ApplyMaxDurationState;
  callback.invoke();
  EXPECT_FLOAT_EQ(2, object->transform()->localPosition().x);
  // In edit mode the callback has to reach the start without a stepped frame, as RunEditMode does.
  // The flag is application-wide, so it is switched back before the checks.
  Engine::Application::SetEditMode(true);
  callback._action = Action::PlayBackwards;
  callback.invoke();
  Engine::Application::SetEditMode(false);
  EXPECT_FLOAT_EQ(0, object->transform()->localPosition().x);
  EXPECT_TRUE(callback.isValid());
  // A destroyed manager makes the callback invalid, and invoking it throws rather than doing
  // nothing.
  Engine::Object::DestroyImmediate(object);
  EXPECT_FALSE(callback.isValid());
  EXPECT_THROW(callback.invoke(), Support::MissingReferenceException);
}

TEST_F(TimelinePlayerTests, ACallbackWhoseTargetDiedStopsThePlayingManager) {
  auto* object = Engine::GameObject::Create("Player");
  auto* p = object->AddComponent<FunTweenManagerV2>();
  auto callback = std::make_shared<tween_callbacks::EnableBehaviourCallback>();
  auto* other = Engine::GameObject::Create("Other")->AddComponent<FunTweenManagerV2>();
  callback->_behaviour = other;
  p->serializedTimeline().set_elements({At(0.1f, callback), At(0, MoveX(object->transform(), 2, 1))});
  p->Run(Action::PlayForwards);
  // The target must die after playing has begun. A callback that is already invalid when the
  // timeline is built is left out, and then nothing would throw at 0.1 s.
  Engine::Object::DestroyImmediate(other->gameObject());
  // Announced before the frames run, because the error is logged while they do; the manager
  // catches the exception and stops itself.
  ExpectConsoleError("Tween stopped, because it threw an exception.");
  StepFrames(10);
  EXPECT_FALSE(p->manager()->isPlaying());
}

}  // namespace
