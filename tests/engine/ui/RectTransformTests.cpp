/*
 * Exercises RectTransform from creation to storage: it takes the place of an object's plain
 * transform, derives its rect and position from anchors, pivot and the parent's rect, reports size
 * changes, and survives cloning and a scene round trip. Expected values are computed by hand from
 * a parent centred on its pivot. Since adding the component replaces the transform, the tests work
 * with the pointer that AddComponent returns.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/SceneData.hpp"
#include "engine/scenes/Instantiate.hpp"
#include "engine/scenes/SceneReader.hpp"
#include "engine/scenes/SceneWriter.hpp"
#include "engine/ui/UiModule.hpp"
#include "engine/testing/WorldTest.hpp"
#include "engine/ui/DrivenRectTransformTracker.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Engine {
namespace {

class RectTransformTests : public Testing::WorldTest {
 protected:
  // The scene test needs the UI types registered to build a RectTransform again from the type name
  // in the JSON.
  void RegisterComponents(ComponentRegistry& registry) override { RegisterUiComponents(registry); }
  static RectTransform* MakeRect(const char* name, Transform* parent = nullptr) {
    return GameObject::Create(name, parent)->AddComponent<RectTransform>();
  }
};

// Counts the size callbacks its object receives, so a test can tell one notification from none or
// from several.
class DimensionProbe : public Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Tests", typeName = "DimensionProbe";
  void OnRectTransformDimensionsChange() override { ++changes; }
  int changes = 0;
};

// The new component keeps the local position and the first slot in the component list, but it is a
// different object, so handles to the old transform die.
TEST_F(RectTransformTests, ReplacesThePlainTransformInPlace) {
  GameObject* object = GameObject::Create("Panel");
  object->transform()->set_localPosition({3, 4, 5});
  Handle<Transform> plain = object->transform();
  auto* rect = object->AddComponent<RectTransform>();
  EXPECT_EQ(object->transform(), rect);
  EXPECT_EQ(object->GetComponents<Component>().front(), rect);
  EXPECT_FALSE(plain.alive());
  EXPECT_EQ(rect->localPosition(), Vector3(3, 4, 5));
  EXPECT_EQ(rect->anchoredPosition(), Vector2(3, 4));
  // Stated before the call that logs the error. A second RectTransform is refused with null,
  // leaving the first in place.
  ExpectConsoleError("exactly one Transform");
  EXPECT_EQ(object->AddComponent<RectTransform>(), nullptr);
}

// Size is the anchor span plus sizeDelta, and anchoredPosition runs from the anchor reference to
// the pivot. For the top strip in the fourth case, the width is 200 + 0, the height 0 + 20, and
// the pivot's y is 50 - 4 = 46.
TEST_F(RectTransformTests, AnchorsPivotAndSizeFollowTheParentRect) {
  RectTransform* parent = MakeRect("Parent");
  parent->set_sizeDelta({200, 100});  // rect (-100, -50, 200, 100)
  struct Case {
    Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    Vector3 local;
    Rect rect;
    Vector2 offsetMin, offsetMax;
  };
  // The offsets are the rect's corners relative to their anchors: anchored - sizeDelta × pivot,
  // and the same plus sizeDelta. The fourth case gives y -4 - 20 = -24 and -4. A negative
  // sizeDelta under stretched anchors insets the rect, as in the second case.
  const Case cases[] = {
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {40, 30}, {10, 20, 0}, {-20, -15, 40, 30}, {-10, 5}, {30, 35}},
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {0, 0, 0}, {-90, -45, 180, 90}, {10, 5}, {-10, -5}},
      {{0, 0}, {0, 0}, {0, 0}, {5, 5}, {10, 10}, {-95, -45, 0}, {0, 0, 10, 10}, {5, 5}, {15, 15}},
      {{0, 1}, {1, 1}, {0.5f, 1}, {0, -4}, {0, 20}, {0, 46, 0}, {-100, -20, 200, 20}, {0, -24}, {0, -4}},
      {{1, 0}, {1, 1}, {1, 0.5f}, {-2, 0}, {30, 0}, {98, 0, 0}, {-30, -50, 30, 100}, {-32, 0}, {-2, 0}},
  };
  for (const Case& c : cases) {
    RectTransform* child = MakeRect("Child", parent);
    child->set_anchorMin(c.anchorMin);
    child->set_anchorMax(c.anchorMax);
    child->set_pivot(c.pivot);
    child->set_sizeDelta(c.sizeDelta);
    // Position comes last, so the table's value stands whatever the earlier setters do to it.
    child->set_anchoredPosition(c.anchored);
    EXPECT_EQ(child->localPosition(), c.local);
    EXPECT_EQ(child->rect(), c.rect);
    EXPECT_EQ(child->offsetMin(), c.offsetMin);
    EXPECT_EQ(child->offsetMax(), c.offsetMax);
  }
}

TEST_F(RectTransformTests, OffsetsSizesAndEdges) {
  RectTransform* parent = MakeRect("Parent");
  parent->set_sizeDelta({200, 100});
  RectTransform* child = MakeRect("Child", parent);
  child->set_anchorMin({0, 0});
  child->set_anchorMax({1, 1});
  child->set_sizeDelta({0, 0});
  child->set_offsetMin({10, 20});
  child->set_offsetMax({-30, -40});
  // Stretched over 200 × 100, the offsets take 10 + 30 from the width and 20 + 40 from the height.
  EXPECT_EQ(child->rect().size(), Vector2(160, 40));
  EXPECT_EQ(child->offsetMin(), Vector2(10, 20));
  EXPECT_EQ(child->offsetMax(), Vector2(-30, -40));

  child->SetSizeWithCurrentAnchors(RectAxis::Horizontal, 50);
  EXPECT_EQ(child->rect().width(), 50);
  // The anchors stay stretched, so sizeDelta has to absorb the difference: 50 - 200 = -150.
  EXPECT_EQ(child->sizeDelta().x, -150);
  EXPECT_EQ(child->anchorMin(), Vector2(0, 0));

  // Unlike the size setter above, this moves the anchors on the chosen axis to the named edge.
  child->SetInsetAndSizeFromParentEdge(RectEdge::Top, 5, 30);
  EXPECT_EQ(child->anchorMin().y, 1);
  EXPECT_EQ(child->rect().height(), 30);
  auto corners = child->GetLocalCorners();
  // Corner 1 is the upper left and corner 0 the lower left; adding the local position brings them
  // into the parent's space.
  EXPECT_FLOAT_EQ(child->localPosition().y + corners[1].y, 50 - 5);  // its top is 5 below the parent's
  child->SetInsetAndSizeFromParentEdge(RectEdge::Left, 8, 20);
  EXPECT_FLOAT_EQ(child->localPosition().x + child->GetLocalCorners()[0].x, -100 + 8);
}

// Writing the local position must update the anchored position too. Corners run clockwise from the
// lower left; scaled by 2, the 40 × 20 rect reaches 100 + 80 = 180 and 50 + 40 = 90.
TEST_F(RectTransformTests, WorldCornersAndLocalPositionWrites) {
  RectTransform* rect = MakeRect("Rect");
  rect->set_sizeDelta({40, 20});
  rect->set_pivot({0, 0});
  rect->set_localScale({2, 2, 1});
  rect->set_localPosition({100, 50, 3});
  EXPECT_EQ(rect->anchoredPosition(), Vector2(100, 50));
  EXPECT_EQ(rect->anchoredPosition3D(), Vector3(100, 50, 3));
  auto corners = rect->GetWorldCorners();
  EXPECT_EQ(corners[0], Vector3(100, 50, 3));
  EXPECT_EQ(corners[1], Vector3(100, 90, 3));
  EXPECT_EQ(corners[2], Vector3(180, 90, 3));
  EXPECT_EQ(corners[3], Vector3(180, 50, 3));
}

// A parent's resize reaches a child only if the child's own size changes with it. The fixed child
// moves with its corner anchor yet gets no callback, and moving the parent afterwards adds none.
TEST_F(RectTransformTests, SizeChangesNotifyTheObjectAndStretchedChildren) {
  RectTransform* parent = MakeRect("Parent");
  auto* parentProbe = parent->gameObject()->AddComponent<DimensionProbe>();
  RectTransform* stretched = MakeRect("Stretched", parent);
  stretched->set_anchorMin({0, 0});
  stretched->set_anchorMax({1, 1});
  // Added after the anchors are set, so the setup itself cannot raise the count.
  auto* stretchedProbe = stretched->gameObject()->AddComponent<DimensionProbe>();
  RectTransform* fixed = MakeRect("Fixed", parent);
  fixed->set_anchorMin({1, 1});
  fixed->set_anchorMax({1, 1});
  auto* fixedProbe = fixed->gameObject()->AddComponent<DimensionProbe>();
  parent->set_sizeDelta({300, 300});
  EXPECT_EQ(parentProbe->changes, 1);
  EXPECT_EQ(stretchedProbe->changes, 1);
  EXPECT_EQ(fixedProbe->changes, 0);
  EXPECT_EQ(fixed->localPosition(), Vector3(150, 150, 0));  // the corner anchor moved with the parent
  parent->set_anchoredPosition({5, 5});
  EXPECT_EQ(parentProbe->changes, 1);
}

TEST_F(RectTransformTests, InstantiateCopiesTheRectAndTrackerRecordsDrivers) {
  RectTransform* rect = MakeRect("Rect");
  rect->set_anchorMin({0.25f, 0});
  rect->set_sizeDelta({7, 9});
  GameObject* copy = Instantiate(rect->gameObject());
  // The clone's transform must really be a RectTransform; the assertion stops the test before a
  // null pointer is used.
  auto* copied = dynamic_cast<RectTransform*>(copy->transform());
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->anchorMin(), Vector2(0.25f, 0));
  EXPECT_EQ(copied->sizeDelta(), Vector2(7, 9));

  GameObject* placed = Instantiate(rect->gameObject(), Vector3(50, 60, 0), Quaternion::identity);
  // The position passed in replaces the one copied from the source, and the anchored position
  // follows it.
  EXPECT_EQ(placed->transform()->position(), Vector3(50, 60, 0));
  EXPECT_EQ(dynamic_cast<RectTransform*>(placed->transform())->anchoredPosition(), Vector2(50, 60));

  DrivenRectTransformTracker tracker;
  // The first argument becomes the driver and the second is the rect being driven. Clear()
  // releases the rects the tracker recorded, after which the driver is null again.
  tracker.Add(copy, copied, DrivenTransformProperties::SizeDelta);
  EXPECT_EQ(copied->driver(), copy);
  EXPECT_EQ(copied->drivenProperties(), DrivenTransformProperties::SizeDelta);
  tracker.Clear();
  EXPECT_EQ(copied->driver(), nullptr);
}

// Writes the object to JSON and builds a second one from it in the active scene. The values differ
// from the defaults, so a field that was not stored would show up.
TEST_F(RectTransformTests, ScenesStoreAndRestoreTheRect) {
  RectTransform* rect = MakeRect("Panel");
  rect->set_anchorMin({0, 0.5f});
  rect->set_pivot({0, 1});
  rect->set_sizeDelta({30, 40});
  rect->set_anchoredPosition({7, 8});
  std::string json = SceneWriter::WriteObjects({rect->gameObject()}, false);
  // The searched text has no space after the colon, so it matches compact output only.
  EXPECT_NE(json.find("\"type\":\"RectTransform\""), std::string::npos) << json;
  nlohmann::json document;
  ASSERT_TRUE(SceneReader::Parse(json, "test", document));
  std::vector<GameObject*> read = SceneReader("test").Build(document, world().activeScene(), nullptr);
  // Guards the access to read[0] that follows.
  ASSERT_EQ(read.size(), 1u);
  auto* copy = dynamic_cast<RectTransform*>(read[0]->transform());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->anchorMin(), Vector2(0, 0.5f));
  EXPECT_EQ(copy->pivot(), Vector2(0, 1));
  EXPECT_EQ(copy->sizeDelta(), Vector2(30, 40));
  EXPECT_EQ(copy->anchoredPosition(), Vector2(7, 8));
}

}  // namespace
}  // namespace Engine
