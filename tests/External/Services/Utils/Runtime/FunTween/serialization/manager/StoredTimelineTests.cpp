/*
 * Checks how stored placements are turned into a playable timeline, including broken and cyclic
 * ones. A stored timeline builds on the first request, leaves out invalid placements, sorts the
 * rest, and returns the same result until it is invalidated. Managers can nest one another, so the
 * tests cover where a loop is cut and how a nested manager converts time when scaled, stretched or
 * reversed. Tests that change placements do so before asking for the timeline, or invalidate it
 * afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/FunTween/serialization/manager/FunTweenManagerV2.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/manager/NestedTweenManager.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/manager/SerializedTweenTimelineV2.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "tests/External/Services/Utils/Runtime/FunTween/serialization/Probes.hpp"
#include "tests/External/Services/Utils/Runtime/FunTween/serialization/SerializationScene.hpp"

namespace {

namespace ft = Fablet::engine::Tween::fun_tween;
using namespace SerializationSamples;
using manager::FunTweenManagerV2;
using manager::SerializedTweenTimelineV2;

// Asks its owner's timeline for itself while that timeline is being built.
class Asker final : public manager::ISerializedTweenTimelineElementBase {
 public:
  explicit Asker(SerializedTweenTimelineV2& owner) : owner_(&owner) {}
  std::shared_ptr<ft::TweenTimelineElement> toTimelineElement() override {
    // Runs while the owner is still building, so this is a request from inside its own build. The
    // answer is kept for the test to examine.
    got = owner_->timeline(nullptr);
    return got;
  }
  // Zero length, so the asker adds nothing to the timeline's duration.
  float duration() const override { return 0; }
  void trySetDuration(float) override {}
  Engine::Handle<Engine::Object> getTarget() const override { return nullptr; }
  bool isValid() const override { return true; }
  Engine::Color editorColor() const override { return {}; }
  void VisitFields(Engine::FieldVisitor&) override {}

  std::shared_ptr<ft::TweenTimeline> got;

 private:
  SerializedTweenTimelineV2* owner_;
};

class StoredTimelineTests : public SerializationSceneTest {
 protected:
  // Elements may be empty at first: a nested manager needs a pointer to its player, so loops are
  // made by creating the players and setting their elements afterwards.
  FunTweenManagerV2* Player(const char* name, std::vector<SerializedTweenTimelineV2::Element> elements) {
    auto* player = Engine::GameObject::Create(name)->AddComponent<FunTweenManagerV2>();
    player->serializedTimeline().set_elements(std::move(elements));
    return player;
  }
  // Created on first use and shared by the moves of one test. GoogleTest makes a new fixture
  // object for every test, so the pointer starts out null each time.
  Engine::Transform* star() { return star_ ? star_ : star_ = Engine::GameObject::Create("Star")->transform(); }

 private:
  Engine::Transform* star_ = nullptr;
};

TEST_F(StoredTimelineTests, BuildsOnceUntilInvalidated) {
  SerializedTweenTimelineV2 empty;
  EXPECT_FLOAT_EQ(0, empty.timeline(nullptr)->duration());

  SerializedTweenTimelineV2 stored;
  stored.set_elements({At(2, MoveX(star(), 1, 1)), At(0.5f, MoveX(star(), 3, 1))});
  auto built = stored.timeline(nullptr);
  EXPECT_EQ(built, stored.timeline(nullptr));
  // The later placement starts at 2 and lasts 1, so the end is 3, although it was listed first.
  EXPECT_FLOAT_EQ(3, built->duration());
  EXPECT_FLOAT_EQ(0.5f, built->effects().front().startsAt) << "sorted by start";
  stored.invalidate();
  EXPECT_NE(built, stored.timeline(nullptr));
}

TEST_F(StoredTimelineTests, InvalidPlacementsAreLeftOutAndLoggedWhilePlaying) {
  auto destroyed = MoveX(Engine::GameObject::Create("Gone")->transform(), 1, 1);
  // The tweener outlives its target, which makes a placement that has an element but cannot run.
  Engine::Object::DestroyImmediate(destroyed->target()->gameObject());
  SerializedTweenTimelineV2 stored;
  // One null element, one with a destroyed target and one good one: only the last is left in the
  // timeline.
  stored.set_elements({At(0, nullptr), At(0, destroyed), At(1, MoveX(star(), 1, 1))});
  ExpectConsoleError("Element in animation is invalid. Skipping broken element. Parent=none");
  EXPECT_EQ(1u, stored.timeline(nullptr)->effects().size());

  Engine::Application::SetEditMode(true);
  // Without this the cached timeline would be returned and the placements would not be checked
  // again in edit mode.
  stored.invalidate();
  EXPECT_EQ(1u, stored.timeline(nullptr)->effects().size()) << "silently in the editor";
  Engine::Application::SetEditMode(false);
}

TEST_F(StoredTimelineTests, ARequestFromInsideTheBuildGetsAnEmptyTimeline) {
  SerializedTweenTimelineV2 stored;
  auto asker = std::make_shared<Asker>(stored);
  stored.set_elements({At(0, asker), At(0, MoveX(star(), 1, 2))});
  ExpectConsoleError("Cyclical timeline building was detected. Parent=none");
  // The inner request gets an empty timeline of its own, neither null nor the one being built,
  // which stops the recursion. The outer build still finishes with the 2 second move, and the
  // building flag is cleared.
  auto built = stored.timeline(nullptr);
  ASSERT_NE(nullptr, asker->got);
  EXPECT_NE(built, asker->got);
  EXPECT_FLOAT_EQ(0, asker->got->duration());
  EXPECT_FLOAT_EQ(2, built->duration());
  EXPECT_FALSE(stored.buildingTimeline());
}

TEST_F(StoredTimelineTests, NestingThatLeadsBackIsCutWhereItClosesTheLoop) {
  auto* self = Player("Self", {});
  auto nestSelf = std::make_shared<tweeners::NestedTweenManager>();
  nestSelf->set_target(self);
  self->serializedTimeline().set_elements({At(0, nestSelf), At(0, MoveX(star(), 1, 1))});
  ExpectConsoleError("Element in animation is invalid. Skipping broken element. Parent=Self");
  EXPECT_EQ(1u, self->timeline()->effects().size());

  auto* a = Player("A", {});
  auto* b = Player("B", {});
  auto toA = std::make_shared<tweeners::NestedTweenManager>();
  toA->set_target(a);
  auto toB = std::make_shared<tweeners::NestedTweenManager>();
  toB->set_target(b);
  // Building A builds B, and B's placement of A would close the loop, so that one is dropped and
  // the error names B. A keeps its placement of B, and its length of 2 comes from B's move.
  a->serializedTimeline().set_elements({At(0, toB)});
  b->serializedTimeline().set_elements({At(0, toA), At(0, MoveX(star(), 1, 2))});
  ExpectConsoleError("Skipping broken element. Parent=B");
  EXPECT_EQ(1u, a->timeline()->effects().size());
  EXPECT_EQ(1u, b->timeline()->effects().size()) << "B keeps the layout built from inside A";
  EXPECT_FLOAT_EQ(2, a->timeline()->duration());
}

TEST_F(StoredTimelineTests, PlacementsCloneAndMoveTheirEnd) {
  auto tweener = MoveX(star(), 4, 1);
  SerializedTweenTimelineV2::Element placement = At(1, tweener);
  // The start stays at 1 and the length absorbs the change: 0.5 - 1 = -0.5, with no clamping. An
  // end of 3 then makes the length 2.
  placement.set_endTime(0.5f);
  EXPECT_FLOAT_EQ(-0.5f, tweener->duration()) << "a negative length is stored";
  placement.set_endTime(3);
  EXPECT_FLOAT_EQ(3, placement._endTime());

  auto clone = placement.deepClone();
  // The cast also proves that the clone kept its concrete type. The element is a new object, but
  // its target is the same transform, since cloning a placement does not clone the scene.
  auto copied = std::dynamic_pointer_cast<tweeners::LocalPositionX>(clone.element());
  ASSERT_NE(nullptr, copied);
  EXPECT_NE(tweener, copied);
  EXPECT_EQ(tweener->target(), copied->target());
  EXPECT_FLOAT_EQ(4, copied->end());
  EXPECT_FLOAT_EQ(1, clone.startsAt());
  EXPECT_FLOAT_EQ(0, SerializedTweenTimelineV2::Element()._endTime());
}

TEST_F(StoredTimelineTests, ANestedManagerScalesFlipsAndOutlivesNothing) {
  auto* inner = Player("Inner", {At(0, MoveX(star(), 3, 3))});
  auto nested = std::make_shared<tweeners::NestedTweenManager>();
  nested->set_target(inner);
  nested->_timeScale = 2;
  // Three seconds at double speed last 1.5, so outer time 0.75 is inner time 1.5, where the move
  // from 0 to 3 has reached 1.5.
  EXPECT_FLOAT_EQ(1.5f, nested->duration());
  nested->applyStateAt(0.75f);
  EXPECT_FLOAT_EQ(1.5f, star()->localPosition().x);

  nested->_reversed = true;
  // Outer 0.5 is 1 after scaling, and flipped that is 3 - 1 = 2.
  nested->applyStateAt(0.5f);
  EXPECT_FLOAT_EQ(2, star()->localPosition().x);

  nested->_customDuration = true;
  nested->trySetDuration(6);
  EXPECT_FLOAT_EQ(6, nested->duration());
  // The custom length replaces the time scale: 1 * 3 / 6 = 0.5, then flipped, 3 - 0.5 = 2.5.
  EXPECT_FLOAT_EQ(2.5f, nested->convertTime(1)) << "stretched, reversed";
  // There is no ratio to take with a zero length, so time 0 means the nested end, 3. Reversed,
  // that becomes 0.
  nested->trySetDuration(0);
  EXPECT_FLOAT_EQ(0, nested->convertTime(0)) << "a zero length maps to the nested end, flipped";
  nested->_reversed = false;
  EXPECT_FLOAT_EQ(3, nested->convertTime(0));
  nested->_customDuration = false;
  // A scale of zero gives length 0, where dividing 3 by it would give infinity.
  nested->_timeScale = 0;
  EXPECT_FLOAT_EQ(0, nested->duration());

  // With its target gone the nested manager reports itself invalid, but it still answers: length
  // 1, and times passed through unchanged.
  Engine::Object::DestroyImmediate(inner->gameObject());
  EXPECT_FLOAT_EQ(1, nested->duration());
  EXPECT_FALSE(nested->isValid());
  EXPECT_FLOAT_EQ(0.25f, nested->convertTime(0.25f));
}

// Both callbacks sit at 1 in a 2 second inner timeline. The outer move from 0.5 to 1.5 takes the
// inner time from 1.5 down to 0.5, crossing 1 backwards, so only the Backward recorder fires. The
// move to 1 over 2 seconds then stands at 0.5 / 2 = 0.25.
TEST_F(StoredTimelineTests, AReversedNestedManagerPassesCallbacksTheOtherWay) {
  std::vector<std::string> log;
  auto* inner = Player("Inner", {At(1, std::make_shared<Recorder>(log, "fwd", Recorder::InvokeOn::Forward)),
                                 At(1, std::make_shared<Recorder>(log, "back", Recorder::InvokeOn::Backward)),
                                 At(0, MoveX(star(), 1, 2))});
  auto nested = std::make_shared<tweeners::NestedTweenManager>();
  nested->set_target(inner);
  nested->_reversed = true;
  SerializedTweenTimelineV2 outer;
  outer.set_elements({At(0, nested)});
  auto built = outer.timeline(nullptr);
  built->set_timePassed(0.5f);
  EXPECT_TRUE(log.empty()) << "the nested time went from 2 to 1.5";
  built->set_timePassed(1.5f);
  EXPECT_EQ(std::vector<std::string>{"back"}, log);
  EXPECT_FLOAT_EQ(0.25f, star()->localPosition().x);
}

}  // namespace
