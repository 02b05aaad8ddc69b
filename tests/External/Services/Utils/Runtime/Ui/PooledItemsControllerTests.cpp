/*
 * Checks the binding that turns a reactive list into copies of template objects under a parent.
 * Each new list marks the old copies for destruction and makes new ones at once, choosing a
 * template by the first extractor that accepts the item. A setup callback names each copy after
 * its item, so the tests can compare names instead of objects. The shared tracker ends the binding
 * and removes its copies.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Reactive/DisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxRef.hpp"
#include "External/Services/Utils/Runtime/Ui/PooledItemsController.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/testing/WorldTest.hpp"
#include "engine/ui/RectTransform.hpp"
#include "support/ArrayTypeName.hpp"

namespace {

namespace Pools = Quillon::Services::Utils::Ui::PooledItemsController;
using Engine::GameObject;
using Engine::RectTransform;
using Fablet::core::reactive::DisposableTracker;
using Fablet::core::reactive::RxRef;
using Quillon::Services::Functional::None;
using Quillon::Services::Functional::Option;
using Tracker = std::shared_ptr<Fablet::core::reactive::ITracker>;
using Items = std::shared_ptr<const std::vector<int>>;

// The list is const, so a test changes the items by setting a new list on the RxRef, which is what
// triggers a rebuild.
Items List(std::vector<int> items) { return std::make_shared<const std::vector<int>>(std::move(items)); }

class PooledItemsControllerTest : public Engine::Testing::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    parent = GameObject::Create("List")->AddComponent<RectTransform>();
    // Both templates live under the same parent as their copies, so each child count below
    // includes two objects that are not copies.
    evenTemplate = GameObject::Create("Even", parent)->AddComponent<RectTransform>();
    tripleTemplate = GameObject::Create("Triple", parent)->AddComponent<RectTransform>();
  }
  void TearDown() override {
    // The binding ends while the world and its objects still exist. One test has already disposed
    // the tracker by then, so a second call must do no harm.
    tracker->Dispose();
    WorldTest::TearDown();
  }
  // The copies under the list, as "name:value" of the items they were made for.
  std::vector<std::string> Shown() {
    std::vector<std::string> shown;
    for (int32_t i = 0; i < parent->childCount(); ++i) {
      GameObject* child = parent->GetChild(i)->gameObject();
      // Templates are recognised by identity. Copies of an earlier list stay children until the
      // frame ends, so without the check for pending destruction they would appear beside the new
      // ones.
      bool isTemplate = child == evenTemplate->gameObject() || child == tripleTemplate->gameObject();
      if (!isTemplate && !child->isPendingDestroy()) shown.push_back(child->name());
    }
    return shown;
  }
  // Names each copy after its template and item.
  template <class T>
  Pools::EntryData<T> Entry(RectTransform* templ, std::string kind) {
    return Pools::TemplateEntrySameParent(T{}, templ, [kind](const T& item, RectTransform* copy, const Tracker&) {
      copy->gameObject()->set_name(kind + ":" + Support::Text(item));
    });
  }

  std::shared_ptr<DisposableTracker> tracker = DisposableTracker::New();
  RectTransform* parent = nullptr;
  RectTransform* evenTemplate = nullptr;
  RectTransform* tripleTemplate = nullptr;
};

TEST_F(PooledItemsControllerTest, EveryListChangeRebuildsAllCopies) {
  auto items = RxRef<>::A(List({1, 2, 3}));
  std::vector<size_t> additional;
  Pools::SetupSimpleItemsPoolOf1(items, Entry<int>(evenTemplate, "item"), tracker,
                                 [&](const Items& list, const Tracker&) { additional.push_back(list->size()); });
  EXPECT_EQ((std::vector<std::string>{"item:1", "item:2", "item:3"}), Shown());
  // The binding switches the template off, so only its copies are visible.
  EXPECT_FALSE(evenTemplate->gameObject()->activeSelf());
  items->set_value(List({1, 2, 3, 4}));
  EXPECT_EQ((std::vector<std::string>{"item:1", "item:2", "item:3", "item:4"}), Shown());
  EXPECT_EQ(2 + 3 + 4, parent->childCount());  // the first three are destroyed at the end of the frame
  items->set_value(List({}));
  EXPECT_TRUE(Shown().empty());
  // The callback ran for the initial list during setup and once for each change, the empty list
  // included.
  EXPECT_EQ((std::vector<size_t>{3, 4, 0}), additional);
  Step();
  EXPECT_EQ(2, parent->childCount());
}

TEST_F(PooledItemsControllerTest, TwoKindsTakeTheFirstExtractorAndLogTheRest) {
  // The number 6 passes both tests and goes to the even template because that extractor comes
  // first. The number 5 passes neither, so it is logged and gets no copy, while the others are
  // still made.
  auto items = RxRef<>::A(List({2, 3, 6, 5}));
  auto even = [](const int& v) { return v % 2 == 0 ? Option<int>::Some(v) : Option<int>(None::_); };
  auto triple = [](const int& v) {
    return v % 3 == 0 ? Option<std::string>::Some(std::to_string(v)) : Option<std::string>(None::_);
  };
  // The message is announced before the setup call because that call already works through the
  // first list.
  ExpectConsoleError("Unexpected data type: `5`, should be: `Int32` or `String`");
  Pools::SetupSimpleItemsPoolOf2(items, even, triple, Entry<int>(evenTemplate, "even"),
                                 Entry<std::string>(tripleTemplate, "triple"), tracker);
  EXPECT_EQ((std::vector<std::string>{"even:2", "triple:3", "even:6"}), Shown());
  EXPECT_FALSE(tripleTemplate->gameObject()->activeSelf());
  tracker->Dispose();
  Step();
  // Only the two templates are left, so disposing the tracker has also destroyed the three copies.
  EXPECT_EQ(2, parent->childCount());
  items->set_value(List({4}));
  EXPECT_TRUE(Shown().empty());  // the binding ended with the tracker
}

TEST_F(PooledItemsControllerTest, FourKindsAreTriedInOrder) {
  auto items = RxRef<>::A(List({1, 7}));
  auto is = [](int wanted) {
    return [wanted](const int& v) { return v == wanted ? Option<int>::Some(v) : Option<int>(None::_); };
  };
  ExpectConsoleError("Unexpected data type: `7`, should be: `Int32` or `Int32` or `Int32` or `Int32`");
  // The item 1 fails the first extractor and fits both the second and the third. The second wins,
  // which gives "b:1" and no "c:1".
  Pools::SetupSimpleItemsPoolOf4(items, is(4), is(1), is(1), is(2), Entry<int>(evenTemplate, "a"),
                                 Entry<int>(evenTemplate, "b"), Entry<int>(tripleTemplate, "c"),
                                 Entry<int>(tripleTemplate, "d"), tracker);
  EXPECT_EQ((std::vector<std::string>{"b:1"}), Shown());
}

TEST_F(PooledItemsControllerTest, AFailingSetupStopsThatListAndKeepsTheCopiesMade) {
  // The binding starts with an empty list, so the failure happens when a later value is delivered
  // and not inside the setup call.
  auto items = RxRef<>::A(List({}));
  auto entry = Pools::TemplateEntry(0, evenTemplate, parent, [](const int& v, RectTransform* copy, const Tracker&) {
    // The throw comes before the renaming, so the copy for item 2 already exists and keeps its
    // default name, "Even(Clone)". Item 3 is never reached.
    if (v == 2) throw std::runtime_error("no two");
    copy->gameObject()->set_name("item:" + std::to_string(v));
  });
  ExpectConsoleError("no two");
  Pools::SetupSimpleItemsPoolOf1(items, entry, tracker);
  items->set_value(List({1, 2, 3}));  // the failure reaches the value's delivery, which logs it
  EXPECT_EQ((std::vector<std::string>{"item:1", "Even(Clone)"}), Shown());
}

}  // namespace
