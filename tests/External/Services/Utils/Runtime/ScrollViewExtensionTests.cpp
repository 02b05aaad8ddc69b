/*
 * Checks a scroll view nested in other drag handlers, which must decide at the start of each drag
 * who gets it. A drag mostly across the view's own axis is passed to the handlers on its
 * ancestors, while one along the axis or equal on both scrolls the content. DragBy plays the
 * events of a drag directly on the view, and recorders on the ancestors write their calls to a
 * shared log that the tests compare with the expected order.
 */
#include "External/Services/Utils/Runtime/ScrollViewExtension.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/testing/WorldTest.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"

namespace {

using Engine::GameObject;
using Engine::PointerEventData;
using Engine::RectTransform;
using Engine::Vector2;
using Exts::ScrollViewExtension;

// Shared by the handlers of one test in call order; SetUp empties it so nothing carries over.
std::vector<std::string> g_calls;

// Writes "<object>:<event>" for each drag event it gets.
class DragRecorder : public Engine::Behaviour,
                     public Engine::IInitializePotentialDragHandler,
                     public Engine::IBeginDragHandler,
                     public Engine::IDragHandler,
                     public Engine::IEndDragHandler {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "DragRecorder";
  void OnInitializePotentialDrag(PointerEventData&) override { Record("potential"); }
  void OnBeginDrag(PointerEventData&) override { Record("begin"); }
  void OnDrag(PointerEventData&) override { Record("drag"); }
  void OnEndDrag(PointerEventData&) override { Record("end"); }

 private:
  void Record(const char* event) { g_calls.push_back(gameObject()->name() + ":" + event); }
};

// Destroys a victim component when a drag begins.
class DestroyingBeginHandler : public Engine::Behaviour, public Engine::IBeginDragHandler {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "DestroyingBeginHandler";
  Engine::Component* victim = nullptr;
  void OnBeginDrag(PointerEventData&) override {
    g_calls.emplace_back("destroy");
    // Immediate, so the component is gone while the walk over the handlers is still under way; an
    // ordinary Destroy would leave it until later.
    Engine::Object::DestroyImmediate(victim);
  }
};

// A horizontally scrolling 200 × 200 list at the screen's centre, over a 600 wide content, inside
// a page and a pager that both record drags.
class ScrollViewExtensionTests : public Engine::Testing::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    g_calls.clear();
    GameObject* pager = GameObject::Create("Pager");
    pager->AddComponent<Engine::Canvas>();
    pager->AddComponent<DragRecorder>();
    GameObject* page = GameObject::Create("Page", pager->transform());
    page->AddComponent<RectTransform>()->set_sizeDelta({1280, 720});
    page->AddComponent<DragRecorder>();
    GameObject* list = GameObject::Create("List", page->transform());
    list->AddComponent<RectTransform>()->set_sizeDelta({200, 200});
    view = list->AddComponent<ScrollViewExtension>();
    content = GameObject::Create("Content", list->transform())->AddComponent<RectTransform>();
    content->set_sizeDelta({600, 200});
    // Anchors and pivot on the left edge make anchored x = 0 the start of the content, so a drag's
    // distance reads straight off it.
    content->set_anchorMin({0, 0.5f});
    content->set_anchorMax({0, 0.5f});
    content->set_pivot({0, 0.5f});
    content->set_anchoredPosition({0, 0});
    view->set_content(content);
    view->vertical = false;
    // Without inertia or limits the content moves by exactly the dragged distance, with no later
    // drift or pull back at the edges.
    view->inertia = false;
    view->movementType = Engine::ScrollRect::MovementType::Unrestricted;
  }

  // A drag from the screen's centre through the moves, the first one being the drag start's delta.
  void DragBy(const std::vector<Vector2>& moves) {
    PointerEventData e;
    e.position = e.pressPosition = kCentre;
    view->OnInitializePotentialDrag(e);
    for (size_t i = 0; i < moves.size(); ++i) {
      e.delta = moves[i];
      e.position += moves[i];
      if (i == 0) {
        e.dragging = true;
        view->OnBeginDrag(e);
        // Read here because the end of the drag resets the flag.
        beganForParents = view->routeToParent;
      }
      view->OnDrag(e);
    }
    view->OnEndDrag(e);
  }

  static constexpr Vector2 kCentre{640, 360};
  ScrollViewExtension* view = nullptr;
  RectTransform* content = nullptr;
  bool beganForParents = false;
};

TEST_F(ScrollViewExtensionTests, CrossAxisDragGoesToEveryParentNearestFirstAndTheListStaysStill) {
  // 10 is more than 2, so the drag counts as vertical and the horizontal list gives it away.
  DragBy({{2, 10}, {-3, 40}});
  EXPECT_TRUE(beganForParents);
  EXPECT_FALSE(view->routeToParent);
  const std::vector<std::string> expected{"Page:potential", "Pager:potential", "Page:begin", "Pager:begin",
                                          "Page:drag",      "Pager:drag",      "Page:drag",  "Pager:drag",
                                          "Page:end",       "Pager:end"};
  EXPECT_EQ(g_calls, expected);
  EXPECT_EQ(content->anchoredPosition(), Vector2(0, 0));
}

TEST_F(ScrollViewExtensionTests, EqualMovementOnBothAxesStaysWithTheViewAndScrolls) {
  DragBy({{10, 10}, {-30, -30}});
  EXPECT_FALSE(beganForParents);
  // The potential-drag event goes up even here, as the direction isn't known yet.
  const std::vector<std::string> expected{"Page:potential", "Pager:potential"};
  EXPECT_EQ(g_calls, expected);
  // 10 - 30 = -20: the move that started the drag counts too. y stays at 0 since vertical
  // scrolling is off.
  EXPECT_FLOAT_EQ(content->anchoredPosition().x, -20);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
}

TEST_F(ScrollViewExtensionTests, AlongAxisDragScrollsAndAVerticalOnlyViewRoutesSidewaysDrags) {
  DragBy({{-10, 2}, {-50, 0}});
  EXPECT_FLOAT_EQ(content->anchoredPosition().x, -60);
  g_calls.clear();
  view->horizontal = false;
  view->vertical = true;
  // Now 10 sideways beats 2 upwards on a view that scrolls only vertically, so the parents get the
  // drag.
  DragBy({{10, 2}});
  EXPECT_TRUE(beganForParents);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
  EXPECT_EQ(g_calls.back(), "Pager:end");
}

TEST_F(ScrollViewExtensionTests, WalkCallsEveryComponentInOrderAndSkipsOnesDestroyedOnTheWay) {
  GameObject* page = view->transform()->parent()->gameObject();
  auto* destroyer = page->AddComponent<DestroyingBeginHandler>();
  // Added after the destroyer, so it hears the potential-drag event, which gives the second
  // Page:potential, but is destroyed before its turn at begin.
  auto* victim = page->AddComponent<DragRecorder>();
  destroyer->victim = victim;
  DragBy({{0, 10}});
  const std::vector<std::string> expected{"Page:potential", "Page:potential", "Pager:potential", "Page:begin",
                                          "destroy",        "Pager:begin",    "Page:drag",       "Pager:drag",
                                          "Page:end",       "Pager:end"};
  EXPECT_EQ(g_calls, expected);
}

}  // namespace
