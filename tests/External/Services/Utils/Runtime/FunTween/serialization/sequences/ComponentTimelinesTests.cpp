/*
 * Checks timelines whose elements are separate components, each placed by a rule and an offset
 * instead of a fixed start time. A stored timeline resolves the placements in list order, asks
 * each component for its tween elements and caches the built result until it is invalidated. The
 * tests cover that arithmetic, relative moves on several targets, callback direction, loading from
 * scene data and timelines nested by reference. Broken entries must fail the build with a message
 * that names their index, without leaving anything cached.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/FunTween/EngineTweenMutators.hpp"
#include "External/Services/Utils/Runtime/FunTween/TweenOps.hpp"
#include "External/Services/Utils/Runtime/FunTween/TweenTimeLineExts.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/sequences/FunTweenTimeline.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/sequences/TimelineReference.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tween_callbacks/Callback_EngineEvent.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/SerializedTweener.hpp"
#include "engine/core/GameObject.hpp"
#include "support/Exceptions.hpp"
#include "tests/External/Services/Utils/Runtime/FunTween/serialization/SerializationScene.hpp"

namespace {

namespace ft = Fablet::engine::Tween::fun_tween;
namespace sequences = ft::serialization::sequences;
namespace tweeners = ft::serialization::tweeners;
using ft::serialization::tween_callbacks::Callback_EngineEvent;
using ft::serialization::tween_callbacks::SerializedTweenCallback;
using sequences::SerializedTweenTimeline;
using At = SerializedTweenTimeline::Element::At;
using Mode = tweeners::SerializedTweenerBase::Mode;

// A concrete component-based tweener of local positions, as a project would write one.
class MoveLocal final : public tweeners::SimpleSerializedTweener<Engine::Vector3, Engine::Transform> {
 public:
  // Together these names give "Tests.MoveLocal", the string under which the fixture registers the
  // type and by which the scene data refers to it.
  static constexpr std::string_view typeNamespace = "Tests", typeName = "MoveLocal";
  // Hands the base what is specific to local positions: the vector arithmetic, how to read the
  // current value and how to write a new one.
  MoveLocal()
      : SimpleSerializedTweener(ft::TweenOps::vector3, tweeners::SerializedTweenerOps::Add::vector3,
                                tweeners::SerializedTweenerOps::Extract::localPosition,
                                ft::EngineTweenMutators::localPosition, Engine::Vector3::zero) {}
};

// Supplies a project-defined tweener type and short helpers for making tweeners and their targets.
class ComponentTimelinesTests : public SerializationSamples::SerializationSceneTest {
 protected:
  void RegisterComponents(Engine::ComponentRegistry& registry) override {
    // The base registration has to run as well, since the scene data also uses the built-in
    // timeline and callback components.
    SerializationSceneTest::RegisterComponents(registry);
    registry.Register<MoveLocal>("Tests.MoveLocal");
  }

  // Puts the tweener on an object of its own, apart from the target it moves. The start value is
  // left at its default, which prints as (0.00, 0.00, 0.00).
  MoveLocal* Move(Engine::Vector3 to, float duration, Engine::Transform* target) {
    auto* move = Engine::GameObject::Create("Move")->AddComponent<MoveLocal>();
    move->_mode = Mode::Absolute;
    move->_end = to;
    move->_duration = duration;
    move->_targets = {target};
    return move;
  }
  Engine::Transform* Star(Engine::Vector3 at = {}) {
    auto* t = Engine::GameObject::Create("Star")->transform();
    t->set_localPosition(at);
    return t;
  }
};

// Checks the placement formula by itself first, then a whole list in which each start depends on
// the element before it.
TEST_F(ComponentTimelinesTests, PlacementsFollowThePreviousElement) {
  struct Case {
    At at;
    float offset;
    float expected;
  };
  // at(1, 2) means the previous element starts at 1 and lasts 2. After it with 0.5 gives 1 + 2 +
  // 0.5 = 3.5, with it and -0.5 gives 1 - 0.5 = 0.5, and a specific time ignores both numbers.
  for (const Case& c : std::vector<Case>{
           {At::AfterLastElement, 0.5f, 3.5f}, {At::WithLastElement, -0.5f, 0.5f}, {At::SpecificTime, 0.25f, 0.25f}})
    EXPECT_FLOAT_EQ(c.expected, SerializedTweenTimeline::Element("", c.at, c.offset, nullptr).at(1, 2));

  auto* star = Star();
  SerializedTweenTimeline stored;
  // "Previous" is the one before in the list, not the one that ends last. A runs 0 to 1, B starts
  // at 1 + 0.5 = 1.5, C shares 1.5, D sits at 0.25, and E follows D at 0.25 + 1 = 1.25, ahead of B
  // and C.
  stored.set_elements({{"A", At::AfterLastElement, 0, Move({1, 0, 0}, 1, star)},
                       {"B", At::AfterLastElement, 0.5f, Move({2, 0, 0}, 1, star)},
                       {"C", At::WithLastElement, 0, Move({3, 0, 0}, 1, star)},
                       {"D", At::SpecificTime, 0.25f, Move({4, 0, 0}, 1, star)},
                       {"E", At::AfterLastElement, 0, Move({5, 0, 0}, 1, star)}});
  auto built = stored.timeline();
  std::vector<float> starts;
  // The built effects come out sorted by start time, so this order differs from the stored A to E.
  for (const auto& effect : built->effects()) starts.push_back(effect.startsAt);
  EXPECT_EQ((std::vector<float>{0, 0.25f, 1.25f, 1.5f, 1.5f}), starts);
  // A second call returns the same built timeline, which is why changes to a placed component need
  // an invalidate.
  EXPECT_EQ(built, stored.timeline());
  EXPECT_EQ("Time", SerializedTweenTimeline::Element("", At::SpecificTime, 0, nullptr).timeOffsetDescription());
  EXPECT_EQ("Time Offset", stored.elements()[0].timeOffsetDescription());
  // An element without a component can still be printed; its text simply ends after the placement.
  // A negative offset is shown as a minus sign followed by its size.
  EXPECT_EQ("@ 0.25s: ", SerializedTweenTimeline::Element("", At::SpecificTime, 0.25f, nullptr).ToString());
  EXPECT_EQ("WithLastElement - 0.5s: ",
            SerializedTweenTimeline::Element("", At::WithLastElement, -0.5f, nullptr).ToString());
}

// One tweener with two targets yields one element per target, and each must be offset from its own
// target's position.
TEST_F(ComponentTimelinesTests, RelativeFromCreationStartsFromEachTarget) {
  auto* a = Star({1, 0, 0});
  auto* b = Star({5, 0, 0});
  auto* move = Move({2, 0, 0}, 1, a);
  move->_mode = Mode::RelativeFromCreation;
  move->_targets = {a, b};
  auto timeline = ft::TweenTimeline::builder()->insert(0, move->elements()[0]).insert(0, move->elements()[1]).build();
  EXPECT_EQ("current + ((0.00, 0.00, 0.00) to (2.00, 0.00, 0.00)) over 1s with Linear on 2 targets", move->ToString());
  // Puts both stars at their creation positions again before playing, so the expected ends are 1 +
  // 2 = 3 and 5 + 2 = 7.
  a->set_localPosition({1, 0, 0});
  b->set_localPosition({5, 0, 0});
  timeline->set_timePassed(1);
  EXPECT_EQ(Engine::Vector3(3, 0, 0), a->localPosition());
  EXPECT_EQ(Engine::Vector3(7, 0, 0), b->localPosition());

  // elements() follows a mode changed after an earlier call, so the new elements carry the plain
  // relative tween.
  move->_mode = Mode::Relative;
  auto relative = move->elements();
  EXPECT_EQ("(2.00, 0.00, 0.00) over 1s with Linear on 2 targets", move->ToString());
  // The elements come back through a general interface, so the casts reach the tween inside; the
  // assertion stops the test before a failed cast is dereferenced.
  auto* first = dynamic_cast<ft::Tweener<Engine::Vector3, Engine::Handle<Engine::Transform>>*>(relative[0].get());
  auto* second = dynamic_cast<ft::Tweener<Engine::Vector3, Engine::Handle<Engine::Transform>>*>(relative[1].get());
  ASSERT_TRUE(first && second);
  EXPECT_TRUE(first->tween().isRelative());
  EXPECT_EQ(Engine::Vector3(2, 0, 0), second->tween().end());

  // An empty target slot throws when the elements are requested, not later while playing.
  move->_targets = {nullptr};
  EXPECT_THROW(move->elements(), Support::MissingReferenceException);
}

TEST_F(ComponentTimelinesTests, CallbackDirections) {
  // The second argument is true when time moves forwards, so these three cases all ask about a
  // backward move.
  EXPECT_TRUE(SerializedTweenCallback::shouldInvoke(SerializedTweenCallback::InvokeOn::Both, false));
  EXPECT_FALSE(SerializedTweenCallback::shouldInvoke(SerializedTweenCallback::InvokeOn::Forward, false));
  EXPECT_TRUE(SerializedTweenCallback::shouldInvoke(SerializedTweenCallback::InvokeOn::Backward, false));
  try {
    // 7 is outside the enum. FAIL catches the case where nothing is thrown, and the message must
    // contain the offending number.
    SerializedTweenCallback::shouldInvoke(static_cast<SerializedTweenCallback::InvokeOn>(7), true);
    FAIL();
  } catch (const Support::Exception& e) {
    EXPECT_EQ("Unknown value for InvokeOn: 7", e.Message());
  }
}

TEST_F(ComponentTimelinesTests, BothFormatsLoadAndEventCallbacksFireOnResets) {
  // Here _invokeOn 1 loads as Forward and _at 0 as AfterLastElement, as the printed texts below
  // confirm. The scene data for FunTweenManagerV2 uses 0 for forward callbacks, so numbers can't
  // be copied between the two formats.
  auto* root = Load(R"({"id": 1, "name": "Root", "components": [
      {"id": 2, "type": "Fablet.engine.Tween.fun_tween.serialization.sequences.FunTweenTimeline", "fields": {"_timeline": {"_elements": [
        {"_title": "Slide", "_at": 0, "_timeOffset": 0, "_element": {"ref": 3}},
        {"_at": 0, "_timeOffset": 0.5, "_element": {"ref": 4}}]}}},
      {"id": 3, "type": "Tests.MoveLocal", "fields": {"_mode": 0, "_end": {"x": 2, "y": 0, "z": 0}, "_duration": 1,
                                                      "_ease": {"_simple": 0}, "_targets": [{"ref": 11}]}},
      {"id": 4, "type": "Fablet.engine.Tween.fun_tween.serialization.tween_callbacks.Callback_EngineEvent",
       "fields": {"_invokeOn": 1, "_onEvent": {"persistentCalls": [
         {"target": {"ref": 20}, "methodName": "SetActive", "argumentKind": 1, "boolArgument": true}]}}}]},
    {"id": 10, "name": "Star", "transform": {"id": 11}},
    {"id": 20, "name": "Lamp", "active": false})",
                    "Root");
  auto* holder = root->GetComponent<sequences::FunTweenTimeline>();
  ASSERT_NE(nullptr, holder);
  auto timeline = holder->timeline().timeline();
  // The slide ends at 1 and the callback sits 0.5 after it with no length of its own, giving 1.5.
  EXPECT_FLOAT_EQ(1.5f, timeline->duration());
  auto* lamp = root->scene().GetRootGameObjects().back();
  // The start reset comes first because Lamp is still off; after the end reset has switched it on,
  // a wrongly fired callback would go unnoticed.
  ft::TweenTimeLineExts::resetAllElementsToStart(timeline);
  EXPECT_FALSE(lamp->activeSelf()) << "a forward callback ignores the backward reset";
  ft::TweenTimeLineExts::resetAllElementsToEnd(timeline);
  EXPECT_TRUE(lamp->activeSelf());
  EXPECT_EQ(Engine::Vector3(2, 0, 0), Engine::GameObject::Find("Star")->transform()->localPosition());
  EXPECT_EQ("Slide | AfterLastElement: (0.00, 0.00, 0.00) to (2.00, 0.00, 0.00) over 1s with Linear on 1 targets",
            holder->timeline().elements()[0].ToString());
  EXPECT_EQ("AfterLastElement + 0.5s: EngineEvent(1 calls) on Forward", holder->timeline().elements()[1].ToString());
}

TEST_F(ComponentTimelinesTests, ReferencesPlaceAnotherTimeline) {
  auto* inner = Engine::GameObject::Create("Inner")->AddComponent<sequences::FunTweenTimeline>();
  inner->timeline().set_elements({{"", At::AfterLastElement, 0, Move({1, 0, 0}, 2, Star())}});
  auto* reference = Engine::GameObject::Create("Ref")->AddComponent<sequences::TimelineReference>();
  reference->_timeline = inner;
  SerializedTweenTimeline outer;
  outer.set_elements({{"", At::AfterLastElement, 1, reference}, {"", At::AfterLastElement, 0, reference}});
  auto built = outer.timeline();
  // Inner lasts 2 s. The first placement runs from 1 to 3 and the second from 3 to 5.
  EXPECT_FLOAT_EQ(5, built->duration());
  EXPECT_EQ(built->effects()[0].element, built->effects()[1].element) << "one cached entry";
  // Invalidating the outer timeline has to reach through to the reference, or the rebuild would
  // reuse its old entry.
  outer.invalidate();
  EXPECT_NE(built->effects()[0].element, outer.timeline()->effects()[0].element) << "the reference's cache went too";

  // Inner now places a reference to itself; the build must detect the loop and throw instead of
  // recursing without end.
  inner->timeline().set_elements({{"", At::AfterLastElement, 0, reference}});
  inner->invalidate();
  EXPECT_THROW(inner->timeline().timeline(), Support::InvalidOperationException) << "a timeline that holds itself";
}

// Element numbers in the messages count from 0, so the null component in second place is reported
// as element 1.
TEST_F(ComponentTimelinesTests, AMissingComponentOrTimelineFailsTheBuildNamingThePlacement) {
  SerializedTweenTimeline stored;
  stored.set_elements(
      {{"", At::AfterLastElement, 0, Move({1, 0, 0}, 1, Star())}, {"", At::AfterLastElement, 0, nullptr}});
  try {
    stored.timeline();
    FAIL();
  } catch (const Support::NullReferenceException& e) {
    EXPECT_EQ("Timeline element 1 has no component.", e.Message());
  }
  auto* reference = Engine::GameObject::Create("Ref")->AddComponent<sequences::TimelineReference>();
  stored.set_elements({{"", At::AfterLastElement, 0, reference}});
  try {
    stored.timeline();
    FAIL();
  } catch (const Support::NullReferenceException& e) {
    EXPECT_EQ("Timeline element 0 references no timeline.", e.Message());
  }
  // Completing the reference is enough for the same stored timeline to build, with no invalidate
  // in between. A timeline without elements is valid and lasts 0 s.
  reference->_timeline = Engine::GameObject::Create("Empty")->AddComponent<sequences::FunTweenTimeline>();
  EXPECT_FLOAT_EQ(0, stored.timeline()->duration()) << "nothing was cached by the failed builds";
}

}  // namespace
