#include <gtest/gtest.h>

#include "engine/cameras/Camera.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/GraphicRaycaster.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Mask.hpp"
#include "tests/common/AllocationCounter.hpp"
#include "tests/engine/ui/UiTestSupport.hpp"

namespace Engine {
namespace {

using UiTestSupport::MakeRect;

// Never enabled, so its Start waits in every start pass.
class Dormant : public Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Tests", typeName = "Dormant";
};

// Switches the next of its object's children on and the others off every frame, as a blinking face
// swaps its pictures.
class PictureSwapper : public Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Tests", typeName = "PictureSwapper";
  void Update() override {
    Transform* self = transform();
    next_ = (next_ + 1) % self->childCount();
    for (int i = 0; i < self->childCount(); ++i) self->GetChild(i)->gameObject()->SetActive(i == next_);
  }

 private:
  int next_ = 0;
};

// Counts its enables, so the test sees that the swaps did reach the pictures' behaviours.
class EnableCounter : public Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Tests", typeName = "EnableCounter";
  void OnEnable() override { ++enables; }
  static inline int enables = 0;
};

// Counts the drag events it gets, as a dragged toy follows the finger.
class DragCounter : public Behaviour, public IPointerDownHandler, public IPointerEnterHandler, public IBeginDragHandler, public IDragHandler {
 public:
  static constexpr std::string_view typeNamespace = "Tests", typeName = "DragCounter";
  void OnPointerDown(PointerEventData&) override {}
  void OnPointerEnter(PointerEventData&) override {}
  void OnBeginDrag(PointerEventData&) override {}
  void OnDrag(PointerEventData&) override { ++drags; }
  int drags = 0;
};

class SteadyFrameAllocationTests : public Testing::WorldTest {};

// Once a frame has run, a frame in which nothing changes allocates nothing: the pointer's raycast over
// overlapping, nested and masked graphics, the camera list, the canvas step and the start pass with a
// behaviour that keeps waiting all reuse what the frames before left them.
TEST_F(SteadyFrameAllocationTests, AnUnchangingFrameWithAPointerOverGraphicsAllocatesNothing) {
  GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  GameObject::Create("Camera")->AddComponent<Camera>();
  GameObject::Create("Second camera")->AddComponent<Camera>()->set_depth(1);
  GameObject* canvasObject = GameObject::Create("Canvas");
  canvasObject->AddComponent<Canvas>();
  canvasObject->AddComponent<GraphicRaycaster>();
  RectTransform* panel = MakeRect("Panel", canvasObject->transform(), {600, 600});
  panel->gameObject()->AddComponent<Image>();
  panel->gameObject()->AddComponent<Mask>();
  for (const char* name : {"First", "Second", "Third"}) {
    RectTransform* item = MakeRect(name, panel, {200, 200});
    item->gameObject()->AddComponent<Image>();
    MakeRect("Inner", item, {50, 50})->gameObject()->AddComponent<Image>();
  }
  GameObject::Create("Sleeper")->AddComponent<Dormant>()->set_enabled(false);
  input().MouseMove({640, 360});
  StepFrames(3);

  EXPECT_EQ(TestCommon::AllocationsDuring([&] { StepFrames(5); }), 0);
  EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject(-1)) << "the frames did raycast the graphics";
}

// Switching objects on and off, with behaviours below them, allocates nothing once each switch has
// happened once.
TEST_F(SteadyFrameAllocationTests, SwitchingObjectsOnAndOffAllocatesNothingOnceWarm) {
  GameObject* face = GameObject::Create("Face");
  face->AddComponent<PictureSwapper>();
  for (const char* name : {"Open", "HalfOpen", "Closed"}) {
    GameObject* picture = GameObject::Create(name);
    picture->transform()->SetParent(face->transform());
    picture->AddComponent<EnableCounter>();
    GameObject::Create("Lash")->transform()->SetParent(picture->transform());
  }
  StepFrames(6);
  const int enablesBefore = EnableCounter::enables;

  EXPECT_EQ(TestCommon::AllocationsDuring([&] { StepFrames(6); }), 0);
  EXPECT_EQ(EnableCounter::enables - enablesBefore, 6) << "one picture came on in each frame";
}

// A finger dragging a graphic with pointer handlers and lifting allocates nothing from the frame after
// its touch begins, once a touch like it has run: the handlers of each event are listed into lists the
// dispatch reuses, and the hovered objects' list keeps its room when the finger lifts. (A begin may
// allocate: the finger's pointer is made anew.)
TEST_F(SteadyFrameAllocationTests, ADraggedAndLiftedTouchAllocatesNothingOnceWarm) {
  GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  GameObject* canvasObject = GameObject::Create("Canvas");
  canvasObject->AddComponent<Canvas>();
  canvasObject->AddComponent<GraphicRaycaster>();
  GameObject* toy = MakeRect("Toy", canvasObject->transform(), {600, 600})->gameObject();
  toy->AddComponent<Image>();
  auto* counter = toy->AddComponent<DragCounter>();
  // The allocations of a touch's frames after the begin's; the input's own queue is filled outside.
  auto touch = [&] {
    Vector2 finger{640, 360};
    Touch(0).Begin(finger);
    Step();
    int64_t allocations = 0;
    for (int i = 0; i < 5; ++i) {
      Touch(0).Move(finger += Vector2(20, 4));
      allocations += TestCommon::AllocationsDuring([&] { Step(); });
    }
    Touch(0).End();
    allocations += TestCommon::AllocationsDuring([&] { Step(); });
    return allocations;
  };
  touch();
  const int dragsBefore = counter->drags;

  EXPECT_EQ(touch(), 0);
  EXPECT_EQ(counter->drags - dragsBefore, 5) << "each frame's move reached the handler";
}

}  // namespace
}  // namespace Engine
