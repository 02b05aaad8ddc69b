/*
 * Sends simulated touches and mouse input through the event system and checks which object gets
 * which event, and in what order. A pointer position is turned into a sorted list of hits, the
 * first hit decides the target, and the event climbs from there to the nearest object that handles
 * it. Probe components write what they receive to one shared log, which the fixture clears before
 * each test. Input is only set by Touch() and input(); the events follow in the next Step().
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/cameras/Camera.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/EventTrigger.hpp"
#include "engine/ui/ExecuteEvents.hpp"
#include "engine/ui/GraphicRaycaster.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/Physics2DRaycaster.hpp"
#include "tests/engine/ui/UiTestSupport.hpp"

namespace Engine {
namespace {

using UiTestSupport::MakeRect;

// A static inside a function, shared by the components and the tests. It outlives each test, so
// SetUp has to empty it.
std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

// Logs "Name.Event" for every pointer event it gets.
class Probe : public Behaviour,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler,
              public IPointerEnterHandler,
              public IPointerExitHandler,
              public IBeginDragHandler,
              public IDragHandler,
              public IEndDragHandler,
              public IDropHandler {
 public:
  static constexpr std::string_view typeNamespace = "Tests", typeName = "Probe";
  void OnPointerDown(PointerEventData&) override { Note("Down"); }
  void OnPointerUp(PointerEventData&) override { Note("Up"); }
  // Adds the click count to the name, so a double click shows up as "Click2".
  void OnPointerClick(PointerEventData& e) override { Note("Click" + std::to_string(e.clickCount)); }
  void OnPointerEnter(PointerEventData&) override { Note("Enter"); }
  void OnPointerExit(PointerEventData&) override { Note("Exit"); }
  void OnBeginDrag(PointerEventData&) override { Note("BeginDrag"); }
  void OnDrag(PointerEventData&) override { Note("Drag"); }
  void OnEndDrag(PointerEventData&) override { Note("EndDrag"); }
  void OnDrop(PointerEventData&) override { Note("Drop"); }

 private:
  void Note(const std::string& event) { Log().push_back(name() + "." + event); }
};

// Passes each click on to another object before the handlers after it on its own object get theirs.
class ClickRelay : public Behaviour, public IPointerClickHandler {
 public:
  static constexpr std::string_view typeNamespace = "Tests", typeName = "ClickRelay";
  void OnPointerClick(PointerEventData& e) override {
    Log().push_back(name() + ".Relay");
    // The nested dispatch uses the same event data. A null target makes Execute return false, so a
    // relay without a target only logs.
    ExecuteEvents::Execute<IPointerClickHandler>(onward, e, &IPointerClickHandler::OnPointerClick);
  }
  GameObject* onward = nullptr;
};

// Supplies the event system and builds canvases that can be hit, since each gets a raycaster.
class EventSystemTests : public Testing::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Log().clear();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  }
  static Canvas* MakeCanvas(const char* name, int32_t sortingOrder = 0) {
    GameObject* object = GameObject::Create(name);
    auto* canvas = object->AddComponent<Canvas>();
    canvas->set_sortingOrder(sortingOrder);
    object->AddComponent<GraphicRaycaster>();
    return canvas;
  }
  // An image of the size at the canvas's centre plus the offset.
  static GameObject* MakeImage(const char* name, Transform* parent, Vector2 size = {100, 100}, Vector2 at = {}) {
    RectTransform* rect = MakeRect(name, parent, size);
    rect->set_anchoredPosition(at);
    rect->gameObject()->AddComponent<Image>();
    return rect->gameObject();
  }
  // Gives the name of the object that would receive a pointer at this position, or "nothing",
  // without sending events.
  static std::string TopHit(Vector2 screen) {
    PointerEventData probe;
    probe.position = screen;
    auto hits = EventSystem::RaycastAll(probe);
    return hits.empty() ? "nothing" : hits.front().gameObject->name();
  }
  // The middle of the 1280 by 720 screen, where images without an offset are placed.
  static constexpr Vector2 kCentre{640, 360};
};

TEST_F(EventSystemTests, HitOrderOverlayThenSortingOrderThenDrawOrder) {
  GameObject* cameraObject = GameObject::Create("Camera");
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->set_orthographic(true);
  cameraObject->transform()->set_position({0, 0, -10});
  // A sorting order of 50 is higher than that of both overlay canvases below, yet they win: the
  // kind of canvas is compared before the sorting order.
  Canvas* behind = MakeCanvas("CameraCanvas", 50);
  behind->set_renderMode(RenderMode::ScreenSpaceCamera);
  behind->set_worldCamera(camera);
  behind->set_planeDistance(5);
  MakeImage("CameraImage", behind->transform(), {2000, 2000});
  EXPECT_EQ(TopHit(kCentre), "CameraImage");

  Canvas* low = MakeCanvas("Low", 0);
  MakeImage("LowImage", low->transform());
  Canvas* high = MakeCanvas("High", 3);
  MakeImage("HighImage", high->transform(), {50, 50});
  EXPECT_EQ(TopHit(kCentre), "HighImage");
  // HighImage reaches 25 from the centre and LowImage 50, so an offset of 40 leaves only the lower
  // one of the two.
  EXPECT_EQ(TopHit(kCentre + Vector2(40, 0)), "LowImage");  // outside the smaller image
  MakeImage("LaterImage", low->transform());
  // Both images have the same canvas and size. The one added later is drawn on top and is hit
  // first.
  EXPECT_EQ(TopHit(kCentre + Vector2(40, 0)), "LaterImage");
  EXPECT_EQ(TopHit({10, 10}), "CameraImage");
}

TEST_F(EventSystemTests, GroupsMasksAndTargetsStopHits) {
  Canvas* canvas = MakeCanvas("Canvas");
  GameObject* under = MakeImage("Under", canvas->transform(), {400, 400});
  GameObject* top = MakeImage("Top", canvas->transform());
  EXPECT_EQ(TopHit(kCentre), "Top");
  // An image that is not a raycast target lets the pointer through to what lies behind it.
  top->GetComponent<Image>()->set_raycastTarget(false);
  EXPECT_EQ(TopHit(kCentre), "Under");
  top->GetComponent<Image>()->set_raycastTarget(true);
  auto* group = top->AddComponent<CanvasGroup>();
  group->blocksRaycasts = false;
  EXPECT_EQ(TopHit(kCentre), "Under");
  group->blocksRaycasts = true;

  // A child reaching outside a mask is hit only inside it.
  under->AddComponent<Mask>();
  // Wide reaches 500 to each side, but its masking parent only 200. An offset of 150 is therefore
  // a hit, while 300 lies on Wide and still hits nothing.
  GameObject* wide = MakeImage("Wide", under->transform(), {1000, 100});
  EXPECT_EQ(TopHit(kCentre + Vector2(150, 0)), "Wide");
  EXPECT_EQ(TopHit(kCentre + Vector2(300, 0)), "nothing");
  // Removed at once and not at the end of a frame, so the check below tests RectMask2D alone.
  Object::DestroyImmediate(under->GetComponent<Mask>());
  under->AddComponent<RectMask2D>();
  EXPECT_EQ(TopHit(kCentre + Vector2(300, 0)), "nothing");
  wide->SetActive(false);
  // With Wide inactive, the masking object itself is hit at 150, because masking its children does
  // not take away its own hits.
  EXPECT_EQ(TopHit(kCentre + Vector2(150, 0)), "Under");
}

TEST_F(EventSystemTests, PressAndReleaseClicksOnceAndBubblesToTheFirstHandler) {
  Canvas* canvas = MakeCanvas("Canvas");
  GameObject* outer = MakeImage("Outer", canvas->transform(), {300, 300});
  outer->AddComponent<Probe>();
  GameObject* middle = MakeImage("Middle", outer->transform());
  // A disabled handler must be passed over. The hit lands on Leaf, which has no handler, climbs
  // past Middle and ends at Outer.
  auto* disabled = middle->AddComponent<Probe>();
  disabled->set_enabled(false);
  MakeImage("Leaf", middle->transform(), {50, 50});
  Tap(kCentre);
  // The exit comes after the click, because a touch that has ended is no longer over anything.
  EXPECT_EQ(Log(), (std::vector<std::string>{"Outer.Enter", "Outer.Down", "Outer.Up", "Outer.Click1", "Outer.Exit"}));
  Log().clear();
  Tap(kCentre);
  EXPECT_EQ(Log()[3], "Outer.Click2");  // a second tap within 0.3 s
  Log().clear();
  // Released elsewhere: no click.
  Touch(0).Begin(kCentre);
  Step();
  // Outer covers 490 to 790 across the screen, so this position is outside it and also far enough
  // away to begin a drag.
  Touch(0).Move({10, 10});
  Step();
  Touch(0).End();
  Step();
  // Up and EndDrag go to the object that was pressed, although the finger is elsewhere by then.
  // Nothing lies under the finger, so there is neither a click nor a drop.
  EXPECT_EQ(Log(), (std::vector<std::string>{"Outer.Enter", "Outer.Down", "Outer.Exit", "Outer.BeginDrag", "Outer.Drag",
                                             "Outer.Up", "Outer.EndDrag"}));
}

TEST_F(EventSystemTests, DragPastTheThresholdCancelsTheClick) {
  Canvas* canvas = MakeCanvas("Canvas");
  GameObject* panel = MakeImage("Panel", canvas->transform(), {600, 600});
  panel->AddComponent<Probe>();
  Touch(0).Begin(kCentre);
  Step();
  Touch(0).Move(kCentre + Vector2(9, 0));  // within the threshold
  Step();
  Touch(0).End();
  Step();
  EXPECT_EQ(Log().back(), "Panel.Exit");
  // A movement of 9 does not count as a drag, so the release is still a click.
  EXPECT_NE(std::find(Log().begin(), Log().end(), "Panel.Click1"), Log().end());
  Log().clear();
  Drag({kCentre, kCentre + Vector2(30, 0)}, 3);
  // The drag ends over Panel itself, which therefore also gets the drop, before EndDrag. The log
  // holds no click, because the drag cancelled it.
  EXPECT_EQ(Log(), (std::vector<std::string>{"Panel.Enter", "Panel.Down", "Panel.BeginDrag", "Panel.Drag", "Panel.Drag",
                                             "Panel.Drag", "Panel.Up", "Panel.Drop", "Panel.EndDrag", "Panel.Exit"}));
}

// Covers a change of input device in the middle of a press: the object must still get the events
// that close what it was sent.
TEST_F(EventSystemTests, AMousePressCutByTouchesStillEndsItsPressAndDrag) {
  Canvas* canvas = MakeCanvas("Canvas");
  GameObject* panel = MakeImage("Panel", canvas->transform(), {600, 600});
  panel->AddComponent<Probe>();
  input().MouseMove(kCentre).MouseButton(0, true);
  Step();
  // A movement of 40 is past the drag threshold, so the mouse has both a press and a drag open
  // when the touch arrives.
  input().MouseMove(kCentre + Vector2(40, 0));
  Step();
  ASSERT_EQ(Log(), (std::vector<std::string>{"Panel.Enter", "Panel.Down", "Panel.BeginDrag", "Panel.Drag"}));
  Log().clear();
  Touch(0).Begin({10, 10});  // outside the panel: the touches take over from the mouse
  Step();
  EXPECT_EQ(Log(), (std::vector<std::string>{"Panel.Up", "Panel.EndDrag", "Panel.Exit"}))
      << "released over nothing: no click and no drop";
  Log().clear();
  // The mouse button is still down when the touch ends. The button is released in a later frame,
  // so hovering and release are seen separately.
  Touch(0).End();
  Step();
  input().MouseButton(0, false);
  Step();
  EXPECT_EQ(Log(), std::vector<std::string>{"Panel.Enter"})
      << "the mouse hovers again, and its later release has no press left to end";
}

TEST_F(EventSystemTests, ButtonsClickThroughTheHitTestUnlessNotInteractable) {
  Canvas* canvas = MakeCanvas("Canvas");
  GameObject* object = MakeImage("Button", canvas->transform(), {80, 40}, {200, 100});
  auto* button = object->AddComponent<Button>();
  // Label covers the middle of the button, so the click lands on the label and has to climb to its
  // parent.
  MakeImage("Label", object->transform(), {60, 20});
  int clicks = 0;
  button->onClick().AddListener([&] { ++clicks; });
  ClickUi(object);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), object);
  // Blocks the click through the button's own flag. The group on the canvas does the same from
  // above further down, and the count of 1 after both shows that neither click came through.
  button->set_interactable(false);
  ClickUi(object);
  EXPECT_EQ(button->currentSelectionState(), SelectionState::Disabled);
  button->set_interactable(true);
  auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
  group->interactable = false;
  ClickUi(object);
  EXPECT_EQ(clicks, 1);
  group->interactable = true;
  ClickUi(object);
  EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTests, ClickUiFailsWhenSomethingCoversTheObject) {
  Canvas* canvas = MakeCanvas("Canvas");
  GameObject* object = MakeImage("Button", canvas->transform());
  // Added after the button and larger than it, so it is on top and takes the hit.
  MakeImage("Cover", canvas->transform(), {300, 300});
  ::testing::TestPartResultArray failures;
  {
    ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    // ClickUi reports its problem as a test failure. The reporter collects it here, and its scope
    // ends before the checks below, whose own failures must reach the real report.
    ClickUi(object);
  }
  ASSERT_EQ(failures.size(), 1);
  EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find("reaches Cover"), std::string::npos);
}

TEST_F(EventSystemTests, EventTriggerEntriesAndPointerOverUi) {
  Canvas* canvas = MakeCanvas("Canvas");
  GameObject* object = MakeImage("Trigger", canvas->transform());
  auto* trigger = object->AddComponent<EventTrigger>();
  std::vector<std::string> seen;
  for (auto type : {EventTriggerType::PointerDown, EventTriggerType::PointerClick}) {
    EventTrigger::Entry entry;
    entry.eventID = type;
    // The type is captured by value, because the loop variable is gone by the time the callback
    // runs. Only the shared list is captured by reference.
    entry.callback.AddListener([&seen, type](PointerEventData* e) {
      seen.push_back(std::to_string(static_cast<int>(type)) + "@" + std::to_string(static_cast<int>(e->position.x)));
    });
    trigger->triggers.push_back(std::move(entry));
  }
  EventSystem* events = EventSystem::current();
  // A finger id other than 0 shows that the pointer is looked up by its id: 4 is over the image,
  // while 5 does not exist.
  Touch(4).Begin(kCentre);
  Step();
  EXPECT_TRUE(events->IsPointerOverGameObject());
  EXPECT_TRUE(events->IsPointerOverGameObject(4));
  EXPECT_FALSE(events->IsPointerOverGameObject(5));
  Touch(4).End();
  Step();
  // Each text is the number of the event type and the horizontal position, so "2@640" is the press
  // and "4@640" the click, both at the centre.
  EXPECT_EQ(seen, (std::vector<std::string>{"2@640", "4@640"}));
  Step();
  // The image covers only 100 by 100 around the centre, so this touch is over nothing.
  Touch(0).Begin({5, 5});
  Step();
  EXPECT_FALSE(events->IsPointerOverGameObject());
}

TEST_F(EventSystemTests, CameraCanvasCoversTheViewAtItsPlaneDistance) {
  GameObject* cameraObject = GameObject::Create("Camera");
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->set_orthographic(true);
  camera->set_orthographicSize(5);
  cameraObject->transform()->set_position({1, 2, -10});
  Canvas* canvas = MakeCanvas("CameraCanvas");
  canvas->set_renderMode(RenderMode::ScreenSpaceCamera);
  canvas->set_worldCamera(camera);
  canvas->set_planeDistance(4);
  auto corners = canvas->rectTransform()->GetWorldCorners();
  // The orthographic size is half the height of the view. The half width follows from the screen
  // shape: 5 * 1280 / 720 is about 8.89.
  float halfWidth = 5.0f * 1280 / 720;
  // The canvas is centred on the camera's x and y, and its depth is -10 + 4 = -6. Corner 0 is the
  // lower left one and corner 2 the upper right one.
  EXPECT_EQ(corners[0], Vector3(1 - halfWidth, 2 - 5, -6));
  EXPECT_EQ(corners[2], Vector3(1 + halfWidth, 2 + 5, -6));
  EXPECT_EQ(canvas->eventCamera(), camera);
}

TEST_F(EventSystemTests, PhysicsRaycasterHitsWhatItsQueryReturnsAfterOverlays) {
  GameObject* cameraObject = GameObject::Create("Camera");
  cameraObject->AddComponent<Camera>()->set_orthographic(true);
  cameraObject->transform()->set_position({0, 0, -10});
  cameraObject->AddComponent<Physics2DRaycaster>();
  GameObject* prop = GameObject::Create("Prop");
  prop->AddComponent<Probe>();
  EXPECT_EQ(TopHit(kCentre), "nothing");  // no query installed yet
  // Takes the place of a physics engine and reports Prop at distance 10 for every ray.
  Physics2DRaycaster::SetQuery([prop](const Ray& ray, int32_t) {
    return std::vector<Physics2DRaycaster::Hit>{{prop, 10, ray.GetPoint(10)}};
  });
  EXPECT_EQ(TopHit(kCentre), "Prop");
  // An object without any UI gets its click through the same path as an image.
  Tap(kCentre);
  EXPECT_NE(std::find(Log().begin(), Log().end(), "Prop.Click1"), Log().end());
  Canvas* canvas = MakeCanvas("Overlay");
  MakeImage("Cover", canvas->transform());
  // The overlay image comes before the physics hit at the same position.
  EXPECT_EQ(TopHit(kCentre), "Cover");
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

// A handler that dispatches while its own dispatch walks its object's handlers (nested lists are
// lent per depth): every handler of both objects runs once, in component order.
TEST_F(EventSystemTests, ADispatchInsideAHandlerLeavesTheOuterHandlersToRun) {
  GameObject* inner = GameObject::Create("Inner");
  // Two probes on one object, so a single dispatch must log "Inner.Click1" twice.
  inner->AddComponent<Probe>();
  inner->AddComponent<Probe>();
  GameObject* outer = GameObject::Create("Outer");
  outer->AddComponent<ClickRelay>()->onward = inner;
  outer->AddComponent<Probe>();
  // A relay behind the probe with nothing to pass on. Its log line shows that the outer walk
  // reached the last handler after the nested dispatch.
  outer->AddComponent<ClickRelay>()->onward = nullptr;
  PointerEventData data;
  // Set by hand because no event system fills in the data here. It gives the 1 in "Click1".
  data.clickCount = 1;
  EXPECT_TRUE(ExecuteEvents::Execute<IPointerClickHandler>(outer, data, &IPointerClickHandler::OnPointerClick));
  // The first relay logs and dispatches to Inner, whose two probes answer before control returns.
  // Then Outer's own probe and its second relay follow.
  EXPECT_EQ(Log(), (std::vector<std::string>{"Outer.Relay", "Inner.Click1", "Inner.Click1", "Outer.Click1", "Outer.Relay"}));
  EXPECT_EQ(ExecuteEvents::GetEventHandler<IPointerClickHandler>(outer), outer);
  EXPECT_FALSE(ExecuteEvents::Execute<IPointerClickHandler>(nullptr, data, &IPointerClickHandler::OnPointerClick));
}

}  // namespace
}  // namespace Engine
