/*
 * Drives serialized tweeners against live scene objects and reads the transforms back. A test
 * gives a tweener its target, start, end and ease, then applies a time either directly with
 * applyStateAt or through a timeline that places the tweener at an offset. In both cases the state
 * follows from the time alone, so jumps and steps backwards have to give the same values as
 * playing forwards. The last test takes the same path from JSON scene data instead of setters.
 */
#include <gtest/gtest.h>

#include <memory>

#include "External/Services/Utils/Runtime/FunTween/TweenTimeline.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/manager/FunTweenManagerV2.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/LocalPositionX.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/LocalPositionXY.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/LocalRotationZ.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/PositionBetweenTargets.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/RectLayoutSimpleAnchors.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/ScaleBetweenTargets.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/SerializedTweenerInt.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/RectTransform.hpp"
#include "support/Exceptions.hpp"
#include "tests/External/Services/Utils/Runtime/FunTween/serialization/SerializationScene.hpp"

namespace {

namespace ft = Fablet::engine::Tween::fun_tween;
using namespace ft::serialization::tweeners;
using ft::serialization::eases::SerializedEaseV2;
using ft::serialization::eases::SimpleSerializedEase;
using SerializationSamples::SerializationSceneTest;
using SerializationSamples::Tweener;

// An int tweener that writes into a plain number (its target is only checked for validity).
class IntProbe final : public SerializedTweenerInt<Engine::Transform> {
 public:
  int32_t written = 0;
  IntProbe(int32_t from, int32_t to) {
    _start = from;
    _end = to;
  }
  int32_t get() const override { return written; }
  void set(const int32_t& value) override { written = value; }
};

class StoredTweenersTests : public SerializationSceneTest {
 protected:
  // The pointer belongs to the scene, not to the caller, and dangles once the game object is
  // destroyed.
  Engine::Transform* Object(const char* name, Engine::Vector3 position = {}) {
    auto* t = Engine::GameObject::Create(name)->transform();
    t->set_position(position);
    return t;
  }
};

TEST_F(StoredTweenersTests, IntsTruncateTowardZero) {
  IntProbe up(0, 3), down(0, -3);
  up.applyStateAt(0.5f);
  down.applyStateAt(0.5f);
  // Halfway from 0 to 3 is 1.5, cut to 1; halfway to -3 is -1.5, cut to -1. Rounding down would
  // give -2 and make the two directions uneven.
  EXPECT_EQ(1, up.written);
  EXPECT_EQ(-1, down.written);
  EXPECT_EQ(5, up.add(2, 3));
  EXPECT_EQ(-1, up.subtract(2, 3));
}

TEST_F(StoredTweenersTests, AppliedStatesAreAbsoluteInBothDirectionsAndOvershootWithTheEase) {
  auto tweener = std::make_shared<LocalPositionX>();
  tweener->set_target(Object("Star", {0, 0, 5}));
  tweener->set_end(2);
  tweener->set_ease(SerializedEaseV2(SimpleSerializedEase::BackOut));
  // Placed at 1, the tweener sees timeline time 1.5 as its own time 0.5, and its default length
  // puts its end at 2.
  auto timeline = ft::TweenTimeline::builder()->insert(1, tweener->toTimelineElement()).build();
  timeline->set_timePassed(1.5f);
  const float forwards = tweener->target()->localPosition().x;
  EXPECT_GT(forwards, 2.0f) << "back-out overshoots the end";
  timeline->set_timePassed(2);
  // Coming back from the end must give the value seen on the way forwards, so nothing may be added
  // up from one step to the next.
  timeline->set_timePassed(1.5f);
  EXPECT_FLOAT_EQ(forwards, tweener->target()->localPosition().x);
  // Time 0 lies before the tweener's place at 1. It still has to write its start, or the object
  // would keep the overshot position.
  timeline->set_timePassed(0);
  EXPECT_NEAR(0, tweener->target()->localPosition().x, 1e-5f) << "a jump back over it writes its start";
  EXPECT_FLOAT_EQ(5, tweener->target()->localPosition().z);
  EXPECT_EQ(tweener->cPosition, tweener->editorColor());
}

TEST_F(StoredTweenersTests, AZeroLengthTweenerWritesItsEndFromTimeZeroOn) {
  auto tweener = std::make_shared<LocalRotationZ>();
  tweener->set_target(Object("Star"));
  tweener->set_end(90);
  // With no length there is no ratio of time to duration to compute, so the sign of the time
  // decides: -0.1 leaves the angle at 0, while 0 already gives 90.
  tweener->trySetDuration(0);
  tweener->applyStateAt(-0.1f);
  EXPECT_NEAR(0, tweener->_current(), 1e-3f);
  tweener->applyStateAt(0);
  EXPECT_NEAR(90, tweener->_current(), 1e-3f);
}

TEST_F(StoredTweenersTests, PartialWritesKeepTheOtherComponents) {
  auto xy = std::make_shared<LocalPositionXY>();
  xy->set_target(Object("Star", {0, 0, 7}));
  xy->set_end({4, 2});
  xy->applyStateAt(0.5f);
  // Half of (4, 2) from the default start (0, 0) is (2, 1); z has no part in the tween and stays
  // 7.
  EXPECT_EQ(Engine::Vector3(2, 1, 7), xy->target()->localPosition());

  auto* rect = Engine::GameObject::Create("Panel")->AddComponent<Engine::RectTransform>();
  rect->set_anchorMin({0.1f, 0.2f});
  rect->set_anchorMax({0.9f, 0.8f});
  auto anchors = std::make_shared<RectLayoutSimpleAnchors>();
  anchors->set_target(rect);
  EXPECT_EQ(Engine::Vector2(0.1f, 0.2f), anchors->get()) << "reads the lower corner";
  // Reading looks at the lower corner only, but writing sets both, so a panel stretched from 0.1
  // to 0.9 collapses onto one point.
  anchors->set({0.5f, 0.5f});
  EXPECT_EQ(Engine::Vector2(0.5f, 0.5f), rect->anchorMin());
  EXPECT_EQ(Engine::Vector2(0.5f, 0.5f), rect->anchorMax());
}

TEST_F(StoredTweenersTests, BetweenTargetsFollowsAMovingEnd) {
  auto tweener = std::make_shared<PositionBetweenTargets>();
  tweener->set_target(Object("Star", {0, 0, 9}));
  tweener->set_start(Object("From", {0, 0, 0}));
  auto* end = Object("To", {10, 0, 4});
  tweener->set_end(end);
  tweener->applyStateAt(0.5f);
  EXPECT_EQ(Engine::Vector3(5, 0, 2), tweener->target()->position());
  // The end object's position is read at each apply, not kept from set_end; otherwise the next
  // state would land on x = 10.
  end->set_position({20, 0, 4});
  tweener->applyStateAt(1);
  EXPECT_EQ(Engine::Vector3(20, 0, 4), tweener->target()->position());
  tweener->_ignoreZ = true;
  // The earlier applies left z at 4, the same as the end's. Putting it back to 9 is what makes a
  // kept z visible.
  tweener->target()->set_position({0, 0, 9});
  tweener->applyStateAt(1);
  EXPECT_EQ(Engine::Vector3(20, 0, 9), tweener->target()->position());

  tweener->set_start(nullptr);
  // A true isValid does not promise that applying works: a missing start or end still throws.
  EXPECT_TRUE(tweener->isValid()) << "only the target counts";
  EXPECT_THROW(tweener->applyStateAt(0.5f), Support::MissingReferenceException);
}

TEST_F(StoredTweenersTests, ScaleBetweenTargetsNeedsAParent) {
  auto tweener = std::make_shared<ScaleBetweenTargets>();
  auto* parent = Object("Parent");
  parent->set_localScale({2, 2, 2});
  auto* star = Object("Star");
  star->SetParent(parent, false);
  tweener->set_target(star);
  tweener->set_start(Object("Small"));
  auto* big = Object("Big");
  big->set_localScale({4, 4, 4});
  tweener->set_end(big);
  tweener->applyStateAt(1);
  // The end has scale 4 and the parent 2, so the local scale must be 4 / 2 = 2 for the star to
  // look as large as the end.
  EXPECT_EQ(Engine::Vector3(2, 2, 2), star->localScale());
  star->SetParent(nullptr, true);
  // Without a parent the apply throws; it does not fall back to a parent scale of 1.
  EXPECT_THROW(tweener->applyStateAt(1), Support::MissingReferenceException);
}

TEST_F(StoredTweenersTests, ADestroyedTargetIsInvalidAndReadsAsZero) {
  auto tweener = std::make_shared<LocalPositionX>();
  auto* star = Object("Star", {3, 0, 0});
  tweener->set_target(star);
  EXPECT_TRUE(tweener->isValid());
  EXPECT_FLOAT_EQ(3, tweener->_current());
  // The object dies inside this call, so star must not be used below; the tweener is asked
  // instead.
  Engine::Object::DestroyImmediate(star->gameObject());
  EXPECT_FALSE(tweener->isValid());
  EXPECT_FALSE(tweener->getTarget().alive());
  // Reading a dead target gives zero, while writing to it throws.
  EXPECT_FLOAT_EQ(0, tweener->_current());
  EXPECT_THROW(tweener->applyStateAt(0.5f), Support::MissingReferenceException);
}

TEST_F(StoredTweenersTests, TweenersLoadFromSceneData) {
  // The reference 11 is the id of Star's transform, not of its game object (10), and it points
  // forward to an object that comes later in the data.
  auto* root =
      Load(R"({"id": 1, "name": "Root", "components": [{"id": 2, "type": ")" + SerializationSamples::Manager() +
               R"(", "fields": {"_timeline": {"_elements": [
      {"_startsAt": 0.5, "_timelineChannelIdx": 2, "_element": {"$type": ")" +
               Tweener("LocalPositionXY") +
               R"(", "_target": {"ref": 11}, "_start": {"x": 0, "y": 0}, "_end": {"x": 4, "y": 2},
       "_duration": 2, "_ease": {"_isComplex": false, "_simple": 0}}}]}}}],
    "children": [{"id": 10, "name": "Star", "transform": {"id": 11, "localPosition": {"x": 0, "y": 0, "z": 3}}}]})",
           "Root");
  auto* manager = root->GetComponent<ft::serialization::manager::FunTweenManagerV2>();
  ASSERT_NE(nullptr, manager);
  const auto& placement = manager->serializedTimeline().elements().at(0);
  // The end time is derived, not stored: start 0.5 plus duration 2.
  EXPECT_FLOAT_EQ(2.5f, placement._endTime());
  EXPECT_EQ(2, placement.timelineChannelIdx());
  auto timeline = manager->timeline();
  EXPECT_FLOAT_EQ(2.5f, timeline->duration());
  // Time 1.5 is 1 second into a tween of 2, so half of (4, 2) is written and z keeps the 3 from
  // the scene data.
  timeline->set_timePassed(1.5f);
  EXPECT_EQ(Engine::Vector3(2, 1, 3), root->transform()->GetChild(0)->localPosition());
}

}  // namespace
