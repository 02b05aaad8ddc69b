/*
 * Checks, in a test world, that things tracked on a game object are disposed once when the object
 * goes. AsDisposableTracker finds or adds the object's single tracker component, Track and Untrack
 * change what it holds, and the disposal follows when Step carries out a Destroy. An object that
 * was never active takes another route: tracking on it makes a helper child that carries a tracker
 * of its own. Item counts its disposals, so both a missed and a doubled one show up.
 */
#include "External/Services/Utils/Runtime/Functional/Reactive/SceneObjectDisposeTracker.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Reactive/SceneObjectDisposeTrackerExts.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/testing/WorldTest.hpp"

namespace {

using namespace Fablet::core::reactive;
using SceneObjectDisposeTrackerExts::AsDisposableTracker;

// Counts its disposals; throws on them when told to.
class Item final : public Support::IDisposable {
 public:
  explicit Item(bool throws = false) : throws_(throws) {}
  void Dispose() override {
    // Counted before the throw, so a failing item still shows that its disposal was attempted.
    ++disposals;
    if (throws_) throw std::runtime_error("item broke");
  }
  int disposals = 0;

 private:
  bool throws_;
};

// Tracks an item on its own object's tracker when destroyed: after that tracker's own hook ran.
class LateTracker : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Tests", typeName = "LateTracker";
  // Made with the component, so a test can copy the pointer while the component lives and read the
  // count after it is gone.
  std::shared_ptr<Item> item = std::make_shared<Item>();
  void OnDestroy() override { AsDisposableTracker(this)->Track(item); }
};

class SceneObjectDisposeTrackerTest : public Engine::Testing::WorldTest {
 protected:
  // Looks at direct children only and matches them by name; the result is empty while no helper
  // child exists.
  static std::vector<Engine::GameObject*> HackChildren(Engine::GameObject* go) {
    std::vector<Engine::GameObject*> found;
    for (int32_t i = 0; i < go->transform()->childCount(); ++i) {
      Engine::GameObject* child = go->transform()->GetChild(i)->gameObject();
      if (child->name() == "SceneObjectDisposeTrackerHack") found.push_back(child);
    }
    return found;
  }
};

TEST_F(SceneObjectDisposeTrackerTest, OneTrackerPerObject) {
  auto* go = Engine::GameObject::Create("Owner");
  auto* component = go->AddComponent<LateTracker>();
  std::shared_ptr<ITracker> tracker = AsDisposableTracker(go);
  EXPECT_EQ(tracker, AsDisposableTracker(go));
  // A component leads to the tracker of the object it sits on, so asking through it adds no second
  // one.
  EXPECT_EQ(tracker, AsDisposableTracker(component));
  EXPECT_EQ(1u, go->GetComponents<SceneObjectDisposeTracker>().size());
  EXPECT_TRUE(go->GetComponent<SceneObjectDisposeTracker>()->disposeWillBeCalled());
  Engine::Object::DestroyImmediate(go);
}

TEST_F(SceneObjectDisposeTrackerTest, DestroyingAnActiveObjectDisposesEachItemOnce) {
  auto* go = Engine::GameObject::Create("Owner");
  auto first = std::make_shared<Item>(), second = std::make_shared<Item>(), untracked = std::make_shared<Item>();
  auto tracker = AsDisposableTracker(go);
  tracker->Track(first);
  tracker->Track(second);
  tracker->Track(untracked);
  // Untracking gives the item back without disposing it: its count is still 0 after the object is
  // gone.
  tracker->Untrack(untracked);
  EXPECT_TRUE(HackChildren(go).empty());
  Engine::Object::Destroy(go);
  EXPECT_EQ(0, first->disposals) << "disposed by the destroy sweep at the end of the frame";
  Step();
  EXPECT_EQ(1, first->disposals);
  EXPECT_EQ(1, second->disposals);
  EXPECT_EQ(0, untracked->disposals);
}

TEST_F(SceneObjectDisposeTrackerTest, AnObjectNeverActivatedDisposesThroughOneChild) {
  auto* go = Engine::GameObject::Create("Inactive");
  // Has to come before the tracker is asked for: the component is then added to an inactive
  // object, which is why disposeWillBeCalled starts out false.
  go->SetActive(false);
  auto tracker = AsDisposableTracker(go);
  auto* component = go->GetComponent<SceneObjectDisposeTracker>();
  EXPECT_FALSE(component->disposeWillBeCalled());
  auto first = std::make_shared<Item>(), second = std::make_shared<Item>();
  tracker->Track(first);
  tracker->Track(second);
  EXPECT_TRUE(component->disposeWillBeCalled());
  // Two items were tracked but there is one child, so the helper is shared and not made per item.
  ASSERT_EQ(1u, HackChildren(go).size());
  EXPECT_TRUE(HackChildren(go)[0]->GetComponent<SceneObjectDisposeTracker>()->disposeWillBeCalled());
  Engine::Object::Destroy(go);
  Step();
  EXPECT_EQ(1, first->disposals);
  EXPECT_EQ(1, second->disposals);
}

TEST_F(SceneObjectDisposeTrackerTest, AnObjectActivatedLaterStillDisposesOnce) {
  auto* go = Engine::GameObject::Create("Inactive");
  go->SetActive(false);
  auto item = std::make_shared<Item>();
  AsDisposableTracker(go)->Track(item);
  // From here both the object's own tracker and the helper child made by Track can meet the
  // destruction; the count of 1 shows that the two routes do not dispose the item twice.
  go->SetActive(true);
  Engine::Object::Destroy(go);
  Step();
  EXPECT_EQ(1, item->disposals);
}

TEST_F(SceneObjectDisposeTrackerTest, ItemsTrackedAfterTheDestructionAreDisposedAtOnce) {
  auto* go = Engine::GameObject::Create("Owner");
  auto tracker = AsDisposableTracker(go);
  // Added after the tracker, so its OnDestroy runs later and tracks the item on a tracker that has
  // already finished.
  auto* late = go->AddComponent<LateTracker>();
  // Held separately because the component must not be read once Step has destroyed it.
  std::shared_ptr<Item> lateItem = late->item;
  Engine::Object::Destroy(go);
  Step();
  EXPECT_EQ(1, lateItem->disposals) << "tracked from a destroy hook after the tracker's own";
  auto afterwards = std::make_shared<Item>();
  // The shared pointer keeps the tracker callable after its object is gone. Track then disposes
  // the item at once, since no later destruction would do it.
  tracker->Track(afterwards);
  EXPECT_EQ(1, afterwards->disposals) << "the object is gone";
}

TEST_F(SceneObjectDisposeTrackerTest, AFailingItemIsLoggedAndTheOthersAreDisposed) {
  // The failure is logged and does not leave Step as an exception; the general message and the
  // exception's own text are both expected.
  ExpectConsoleError("Disposing of a tracker which failed with an exception!");
  ExpectConsoleError("item broke");
  auto* go = Engine::GameObject::Create("Owner");
  auto failing = std::make_shared<Item>(true), other = std::make_shared<Item>();
  auto tracker = AsDisposableTracker(go);
  // Tracked first: if items go in tracking order, the other one is reached only when disposal
  // carries on past the exception.
  tracker->Track(failing);
  tracker->Track(other);
  Engine::Object::Destroy(go);
  Step();
  EXPECT_EQ(1, failing->disposals);
  EXPECT_EQ(1, other->disposals);
  EXPECT_TRUE(console().Contains(Engine::ConsoleLevel::Error,
                                 "./External/Services/Utils/Runtime/Functional/Reactive/SceneObjectDisposeTracker:10 in "
                                 "tracker"));
}

}  // namespace
