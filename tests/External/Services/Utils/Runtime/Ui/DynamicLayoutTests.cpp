/*
 * Drives a whole layout inside a scroll view: entries go in, a pass places them, and visuals exist
 * only for those touching the window. The fixture builds the view and remembers every row copy
 * made, so a test can count which visuals were created and which are still alive. Passes run
 * either directly through UpdateEntries or in the next Step once something has marked the layout
 * dirty. Further cases cover pooling, sorting, position searches and loading a layout from a
 * stored scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "DynamicLayoutTestEntries.hpp"
#include "External/Services/Utils/Runtime/Ui/DynamicLayout.IPlacementLogic.PackRects.hpp"
#include "External/Services/Utils/Runtime/Ui/DynamicLayout.IPlacementLogic.Simple.hpp"
#include "External/Services/Utils/Runtime/Ui/DynamicLayout.Spacing.hpp"
#include "External/Services/Utils/Runtime/Ui/DynamicLayout.WrappedItemFactory.hpp"
#include "External/Services/Utils/Runtime/Ui/DynamicLayout.WrappedItemTesting.hpp"
#include "External/Services/Utils/Runtime/Ui/RegisterListsAndLinks.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/scenes/Content.hpp"
#include "engine/scenes/SceneLoading.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/scenes/Instantiate.hpp"
#include "engine/testing/WorldTest.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"

namespace {

using namespace DynamicLayoutTesting;
namespace Functional = Quillon::Services::Functional;
using Engine::GameObject;
using Engine::Handle;
using Engine::Rect;
using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector3;
using Factory = DynamicLayout::WrappedItemFactory;
using Pool = DynamicLayout::WrappedPooledItem<int, RectTransform>::Pool;
using Tracker = std::shared_ptr<Fablet::core::reactive::ITracker>;

// Counts the passes of the logic it wraps.
class CountingLogic final : public DynamicLayout::IPlacementLogic {
 public:
  // Counts vertical and horizontal passes together; tests read it to see whether a frame did any
  // layout work.
  int32_t passes = 0;
  float PlaceVertical(const DynamicLayout& l, Vector2 size, const std::vector<DynamicLayout::EntryPair>& items,
                      std::vector<DynamicLayout::EntryPair>& list) override {
    ++passes;
    return simple_.PlaceVertical(l, size, items, list);
  }
  float PlaceHorizontal(const DynamicLayout& l, Vector2 size, const std::vector<DynamicLayout::EntryPair>& items,
                        std::vector<DynamicLayout::EntryPair>& list) override {
    ++passes;
    return simple_.PlaceHorizontal(l, size, items, list);
  }

 private:
  DynamicLayout::IPlacementLogic::Simple simple_;
};

class DynamicLayoutTest : public Engine::Testing::WorldTest {
 protected:
  // The World ends without destroy hooks, so the scene objects' trackers are ended here first.
  void TearDown() override {
    // The handle is empty when a test built no view. Destruction is carried out by the Step after
    // it, so both must come before the base class ends the world.
    if (canvas) Engine::Object::Destroy(canvas->gameObject());
    Step();
    WorldTest::TearDown();
  }

  // A view of the size whose content hangs from its top-left corner, and the layout beside it.
  void MakeView(Vector2 viewSize, bool horizontal, bool vertical) {
    canvas = GameObject::Create("Canvas")->AddComponent<Engine::Canvas>();
    auto* view = GameObject::Create("Scroll", canvas->transform())->AddComponent<RectTransform>();
    view->set_sizeDelta(viewSize);
    // The view stays inactive while its parts are joined, so the layout first becomes active with
    // its scroll view already set.
    view->gameObject()->SetActive(false);
    scroll = view->gameObject()->AddComponent<Engine::ScrollRect>();
    content = GameObject::Create("Content", view)->AddComponent<RectTransform>();
    // Anchors and pivot in the top-left corner make that corner the origin: placed visuals have
    // positive x and negative y.
    content->set_anchorMin({0, 1});
    content->set_anchorMax({0, 1});
    content->set_pivot({0, 1});
    content->set_sizeDelta(viewSize);
    scroll->set_content(content);
    scroll->horizontal = horizontal;
    scroll->vertical = vertical;
    // Unrestricted movement keeps the scroll view from pulling the content back by itself, so the
    // window stays where a test puts it.
    scroll->movementType = Engine::ScrollRect::MovementType::Unrestricted;
    layout = view->gameObject()->AddComponent<DynamicLayout>();
    layout->set_scrollView(scroll);
    view->gameObject()->SetActive(true);
    // The template lives beside the view, not in the content, so it does not count among the
    // content's children.
    rowTemplate = GameObject::Create("Row", canvas->transform())->AddComponent<RectTransform>();
    rowTemplate->set_sizeDelta({100, 50});
  }

  // An entry showing a copy of the row template; every copy made is remembered.
  std::shared_ptr<DynamicLayout::IEntry> Row(int value) {
    // The setup callback runs when a visual is made, not when the entry is, so the recorded values
    // give the order in which visuals appeared. It captures the fixture, which has to outlive the
    // entry.
    return Factory::A(value, rowTemplate, [this](const int& v, RectTransform* copy, const Tracker&) {
      made.push_back(v);
      copies.emplace_back(copy);
    });
  }
  int32_t LiveCopies() const {
    int32_t live = 0;
    // A destroyed object can still be reached until the frame ends, so a set handle alone does not
    // mean a living copy; the pending mark is checked too.
    for (const auto& copy : copies) live += copy && !copy->gameObject()->isPendingDestroy() ? 1 : 0;
    return live;
  }
  // Looks the record up by entry equality, so an equal entry finds it as well. The entry must be
  // in the layout, and the reference should not be kept across an Add that replaces the record.
  const DynamicLayout::Entry& RecordOf(const std::shared_ptr<DynamicLayout::IEntry>& entry) const {
    return *layout->Entries()[entry];
  }

  // A handle, not a raw pointer, so that teardown can tell whether the canvas was made and still
  // exists.
  Handle<Engine::Canvas> canvas;
  Engine::ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  DynamicLayout* layout = nullptr;
  RectTransform* rowTemplate = nullptr;
  std::vector<int> made;
  std::vector<Handle<RectTransform>> copies;
};

TEST_F(DynamicLayoutTest, OnlyEntriesTouchingTheWindowGetVisuals) {
  MakeView({120, 100}, false, true);
  std::vector<std::shared_ptr<DynamicLayout::IEntry>> rows;
  // Two rows of 100 cannot share a width of 120, so each gets a line of its own and the content is
  // 10 × 50 = 500 high.
  for (int i = 0; i < 10; ++i) layout->Add(rows.emplace_back(Row(i)));
  layout->UpdateEntries();
  EXPECT_EQ(500, content->rect().height());
  EXPECT_EQ((std::vector<int>{0, 1, 2}), made);  // the third row touches the window's bottom edge
  // The position is the centre of the row, measured down from the content's corner: 50 + 25 = 75.
  EXPECT_EQ(Vector3(50, -75, 0), copies[1]->localPosition());
  EXPECT_TRUE(RecordOf(rows[2]).maybeVisible.isSome());
  EXPECT_TRUE(RecordOf(rows[3]).maybeVisible.isNone());

  made.clear();
  // Zero is the bottom, so the window covers 400 to 500. Row 7 ends at 400 and counts because it
  // touches the edge.
  scroll->set_verticalNormalizedPosition(0);
  Step();  // the scroll notice marks the layout dirty; the pass runs in the late phase
  EXPECT_EQ((std::vector<int>{7, 8, 9}), made);
  EXPECT_TRUE(RecordOf(rows[0]).maybeVisible.isNone());
  EXPECT_EQ(3, LiveCopies());  // the first three copies are destroyed

  made.clear();
  scroll->set_verticalNormalizedPosition(1);
  Step();
  EXPECT_EQ((std::vector<int>{0, 1, 2}), made);  // fresh copies for entries coming back
  EXPECT_EQ(3, LiveCopies());
}

TEST_F(DynamicLayoutTest, PooledVisualsGoBackWhenTheyLeaveOrTheirSetupFails) {
  MakeView({120, 100}, false, true);
  int32_t created = 0;
  // Only creation is given an action, so a rise of the counter means that the pool had no free
  // visual to hand out.
  auto pool = std::make_shared<Pool>(Pool::Settings{
      .createFunc =
          [this, &created] {
            ++created;
            return Handle<RectTransform>(Engine::Instantiate(rowTemplate, content));
          },
      .actionOnGet = {},
      .actionOnRelease = {},
      .actionOnDestroy = {}});
  std::vector<std::shared_ptr<DynamicLayout::IEntry>> rows;
  for (int i = 0; i < 6; ++i)
    layout->Add(rows.emplace_back(Factory::A(i, rowTemplate, pool, [](const int& v, RectTransform*, const Tracker&) {
      // Fails for one visible row, to show that an exception from user setup is logged and does
      // not stop the pass for the others.
      if (v == 1) throw std::runtime_error("setup failed");
    })));
  ExpectConsoleError("setup failed");
  layout->UpdateEntries();
  EXPECT_TRUE(RecordOf(rows[1]).maybeVisible.unsafeGet().first);  // the visual is still returned
  EXPECT_EQ(3, created);
  // Six rows are 300 high, so the window moves to 200 to 300 and shows rows 3, 4 and 5, the first
  // of them by its edge. Three visuals leave as three are needed; with the counter still at 3, the
  // leaving ones must be returned before new ones are taken.
  scroll->set_verticalNormalizedPosition(0);
  Step();
  // The three leaving visuals, the one whose setup failed included, went back and were taken again.
  EXPECT_EQ(3, created);
  EXPECT_EQ(0, pool->countInactive());
  EXPECT_TRUE(RecordOf(rows[1]).maybeVisible.isNone());
  // Destroying the layout also ends the visuals still on show, which gives the pool all three
  // back.
  Engine::Object::Destroy(layout->gameObject());
  Step();
  EXPECT_EQ(3, pool->countInactive());
}

TEST_F(DynamicLayoutTest, TemplateCopiesEndWithTheLayoutAndAFailedSetupKeepsTheCopy) {
  MakeView({120, 100}, false, true);
  layout->Add(Row(0));
  // Made without Row, so this copy is not remembered in copies; the child count below is what
  // shows that it was kept.
  layout->Add(Factory::A(1, rowTemplate, [](const int&, RectTransform*, const Tracker&) {
    throw std::runtime_error("copy setup failed");
  }));
  ExpectConsoleError("copy setup failed");
  layout->UpdateEntries();
  EXPECT_EQ(2, content->childCount());
  Engine::Object::Destroy(layout->gameObject());
  Step();
  EXPECT_FALSE(copies[0]);
}

// With both directions enabled the horizontal form wins. The height of 60 holds one 50-high row
// per column, so three rows make the content 300 wide.
TEST_F(DynamicLayoutTest, BothScrollFlagsPlaceHorizontally) {
  MakeView({100, 60}, true, true);
  auto first = Row(0), second = Row(1), third = Row(2);
  for (const auto& row : {first, second, third}) layout->Add(row);
  layout->UpdateEntries();
  EXPECT_EQ(300, content->rect().width());
  EXPECT_EQ(Rect(100, 0, 100, 50), RecordOf(second).rect);
  EXPECT_EQ((std::vector<int>{0, 1}), made);  // the second touches the window's right edge
  EXPECT_EQ(Vector3(150, -25, 0), copies[1]->localPosition());
}

TEST_F(DynamicLayoutTest, ExtendingVisualsTakeTheAvailableWidthAndSpacingsAreNeverPlaced) {
  MakeView({200, 300}, false, true);
  layout->SetPaddings(10, 30, 5, 0);
  // Anchors that span the width make the row an extending entry, so its own width of 100 no longer
  // matters.
  rowTemplate->set_anchorMin({0, 0.5f});
  rowTemplate->set_anchorMax({1, 0.5f});
  auto row = Row(0);
  auto gap = std::make_shared<DynamicLayout::Spacing>(Vector2(20, 20));
  layout->Add(gap);
  layout->Add(row);
  layout->UpdateEntries();
  const DynamicLayout::Entry& gapRecord = RecordOf(gap);
  // Being in the window and having a visual are separate facts: the spacing has a visible state,
  // but the handle in it is empty.
  ASSERT_TRUE(gapRecord.maybeVisible.isSome());
  EXPECT_FALSE(gapRecord.maybeVisible.unsafeGet().first);
  // Paddings of 10 and 30 leave 200 - 40 = 160. The row cannot share a line, so it starts below
  // the top padding of 5 and the 20-high gap.
  EXPECT_EQ(Rect(10, 5 + 20, 160, rowTemplate->rect().height()), RecordOf(row).rect);
  EXPECT_EQ(160, copies[0]->rect().width());
  // The centre of the row: 10 + 160 / 2 = 90.
  EXPECT_EQ(90, copies[0]->localPosition().x);
}

TEST_F(DynamicLayoutTest, AddingAnEqualEntryReplacesItsRecordAndEndsItsVisual) {
  MakeView({120, 100}, false, true);
  layout->Add(Row(4));
  layout->UpdateEntries();
  ASSERT_EQ(1, LiveCopies());
  // A new object, but equal to the first by its value and template, so it takes the place of the
  // old entry instead of adding a second.
  auto again = Row(4);
  layout->Add(again);
  EXPECT_EQ(1, layout->Entries().Count());
  EXPECT_TRUE(RecordOf(again).maybeVisible.isNone());
  // The new record has not been through a pass, so its rect is still the default one.
  EXPECT_EQ(Rect(), RecordOf(again).rect);
  // No Step has run: the old copy counts as gone as soon as it is marked for destruction.
  EXPECT_EQ(0, LiveCopies());
  layout->Remove(again);
  EXPECT_EQ(0, layout->Entries().Count());
}

TEST_F(DynamicLayoutTest, OnlyRealChangesMarkTheLayoutDirty) {
  MakeView({120, 100}, false, true);
  auto logic = std::make_shared<CountingLogic>();
  layout->set_placementLogic(logic);
  Step();
  EXPECT_EQ(1, logic->passes);
  // Removing an entry that is not there and clearing an empty layout change nothing, so the next
  // frame runs no pass.
  layout->Remove(Row(1));
  layout->Clear();
  Step();
  EXPECT_EQ(1, logic->passes);
  // The setter does not compare: writing the value it already has still marks the layout dirty and
  // costs one pass.
  layout->set_spacingX(layout->spacingX());
  Step();
  EXPECT_EQ(2, logic->passes);
  layout->Add(Row(1));
  layout->SetDirty();
  Step();
  EXPECT_EQ(3, logic->passes);  // any number of marks in a frame make one pass
  layout->Clear();
  Step();
  EXPECT_EQ(4, logic->passes);
}

TEST_F(DynamicLayoutTest, SortingOrdersThePlacementAndTheSearchesFindPositions) {
  MakeView({100, 60}, true, false);
  auto first = Row(0), second = Row(1);
  layout->Add(first);
  layout->Add(second);
  // The difference is taken as b minus a, which sorts downwards, so value 1 is placed before value
  // 0 although it was added later.
  layout->maybeSorting = Functional::Option<DynamicLayout::Comparer>::Some([](const auto& a, const auto& b) {
    return std::any_cast<int>(b.valueUntyped()) - std::any_cast<int>(a.valueUntyped());
  });
  auto isValue = [](int v) { return [v](const DynamicLayout::IEntry& e) { return std::any_cast<int>(e.valueUntyped()) == v; }; };
  // No pass has run yet, so the search has to place the entries itself before it can answer. Value
  // 0 then lies at x = 100 in a content of 200, and a window of 100 must scroll fully to the right
  // to show it.
  EXPECT_EQ(Functional::Option<float>::Some(1), layout->FindNormalizedHorizontalPosition(isValue(0)));
  EXPECT_EQ(Rect(0, 0, 100, 50), RecordOf(second).rect);
  EXPECT_EQ(Functional::Option<float>::Some(0), layout->FindNormalizedHorizontalPosition(isValue(1)));
  EXPECT_TRUE(layout->FindNormalizedHorizontalPosition(isValue(7)).isNone());
  layout->Remove(second);
  // A single entry of 100 fills the window, so there is nothing left to scroll; the search still
  // finds it and answers 1.
  EXPECT_EQ(Functional::Option<float>::Some(1), layout->FindNormalizedHorizontalPosition(isValue(0)));
}

TEST_F(DynamicLayoutTest, VerticalSearchCentresOrKeepsTheFirstScreen) {
  MakeView({120, 100}, false, true);
  for (int i = 0; i < 10; ++i) layout->Add(Row(i));
  auto isValue = [](int v) { return [v](const DynamicLayout::IEntry& e) { return std::any_cast<int>(e.valueUntyped()) == v; }; };
  // The content is 500 high and the window 100, which leaves 400 to scroll. Row 2 has its centre
  // at 125, so the window should start at 125 - 50 = 75, and counted from the bottom that is 1 -
  // 75 / 400 = 0.8125.
  EXPECT_EQ(Functional::Option<float>::Some(0.8125f), layout->FindNormalizedVerticalPosition(isValue(2), false));
  // Centring the first row would start the window at -25 and the last at 425, so both answers are
  // held to the ends of the range.
  EXPECT_EQ(Functional::Option<float>::Some(1), layout->FindNormalizedVerticalPosition(isValue(0), false));
  EXPECT_EQ(Functional::Option<float>::Some(0), layout->FindNormalizedVerticalPosition(isValue(9), false));
  // The rect ends at 40 + 55 = 95, inside the first 100, so with the flag set the view stays at
  // the top. Without it the centre at 67.5 gives 1 - 17.5 / 400 = 0.95625.
  EXPECT_EQ(Functional::Option<float>::Some(1), layout->FindNormalizedVerticalPosition(Rect(0, 40, 10, 55), true));
  EXPECT_FLOAT_EQ(0.95625f, layout->FindNormalizedVerticalPosition(Rect(0, 40, 10, 55), false).unsafeGet());
  EXPECT_TRUE(layout->FindNormalizedVerticalPosition(isValue(11), true).isNone());
}

TEST_F(DynamicLayoutTest, InPlaceItemsAndThePreview) {
  MakeView({120, 100}, false, true);
  auto item = std::make_shared<DynamicLayout::WrappedItemTesting<RectTransform>>(rowTemplate);
  layout->Add(item);
  // Equal to the item before it because both wrap the same template, so the count stays at one.
  layout->Add(std::make_shared<DynamicLayout::WrappedItemTesting<RectTransform>>(rowTemplate));
  EXPECT_EQ(1, layout->Entries().Count());
  layout->UpdateEntries();
  // This kind of item shows the template itself and makes no copy, so the layout moves the
  // original object.
  EXPECT_EQ(Handle<RectTransform>(rowTemplate), RecordOf(item).maybeVisible.unsafeGet().first);
  EXPECT_EQ(Vector3(50, -25, 0), rowTemplate->localPosition());
  EXPECT_EQ("width=120\ntotal=1\n(x:0.00, y:0.00, width:100.00, height:50.00)", layout->editor_preview());
  auto* bare = GameObject::Create("Bare")->AddComponent<DynamicLayout>();
  bare->Add(Row(1));
  bare->UpdateEntries();  // without a scroll view there is no window to fill
  EXPECT_EQ(Vector2::zero, bare->normalizedPosition());
  // The predicate accepts any entry, so the empty answer comes from the lack of a scroll view and
  // not from a failed match.
  EXPECT_TRUE(bare->FindNormalizedHorizontalPosition([](const auto&) { return true; }).isNone());
  layout->Clear();
  EXPECT_TRUE(rowTemplate->gameObject()->activeSelf());  // never destroyed by the layout
}

}  // namespace

namespace {

// Lets the world know the list and link components by name, which the scene loader needs to turn a
// stored type string into a component.
class DynamicLayoutSceneTest : public Engine::Testing::WorldTest {
 protected:
  void RegisterComponents(Engine::ComponentRegistry& registry) override {
    Quillon::Services::Utils::Ui::RegisterListsAndLinks(registry);
  }
};

TEST_F(DynamicLayoutSceneTest, LoadsItsStoredFieldsAndPlacementLogic) {
  // The scene is an in-memory file. The adjacent raw strings join into one JSON text, in which the
  // type tag of the placement logic picks the class to create.
  Engine::Content::current().AddFile(
      "Scenes/Layout.scene.json",
      R"({"format": 1, "objects": [{"id": 1, "name": "List", "components": [{"id": 2, "type": "Quillon.Services.Utils.Ui.DynamicLayout",)"
      R"( "fields": {"_placementLogic": {"$type": "DynamicLayout.IPlacementLogic.PackRects",)"
      R"( "_changeOrderToBestFitItems": true, "_centeringType": 2}, "_spacingX": 4, "_paddingTop": 3}}]}]})");
  Engine::SceneManager::LoadSceneAsync("Layout", Engine::LoadSceneMode::Additive);
  // The load is asynchronous, so a frame has to pass before the scene's root objects can be read.
  Step();
  auto roots = Engine::SceneManager::GetSceneByName("Layout").GetRootGameObjects();
  auto* layout = roots.front()->GetComponent<DynamicLayout>();
  ASSERT_NE(nullptr, layout);
  EXPECT_EQ(4, layout->spacingX());
  EXPECT_EQ(3, layout->paddingTop());
  // The cast succeeds only if the loader created the tagged class and not some default logic.
  auto pack = std::dynamic_pointer_cast<DynamicLayout::IPlacementLogic::PackRects>(layout->placementLogic());
  ASSERT_NE(nullptr, pack);
  // This fixture has no teardown of its own, so the layout is ended here while the world still
  // runs destroy hooks.
  Engine::Object::Destroy(layout->gameObject());
  Step();
}

}  // namespace
