/*
 * Pins down how a position on a floor turns into an ordered one: the point is clamped to the
 * floor's rectangle, and its depth follows from where it lies there and from its layer. Objects
 * are clamped with half their collider kept inside, while Zorder clamps a bare point to the very
 * corners. Most tests call GetOrderedPosition directly; a few let Start or OrderObject apply the
 * result to the transform. The floor number is shared by the ordered components of an object, and
 * −1 asks for a search.
 */
#include "game/OrderedObject.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Transform.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "game/InteractableObject.hpp"
#include "game/ObjectBottom.hpp"
#include "game/Zorder.hpp"
#include "tests/game/GameTestScene.hpp"

namespace GameTesting {
namespace {

using Engine::Vector3;

// Floor 0 spans x −20..20 and y 0..10: its centre is (0, 5).
class OrderedObjectTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    BuildGame([](GameTestScene& s) { s.camera->m_CurrentFloor = 1; });
    // The scene is built with floor 1 as the current one and then switched to floor 0, which the
    // search for a floor falls back on.
    scene().camera->FastElevatorSwitch(0);
  }
};

TEST_F(OrderedObjectTest, TheDepthFollowsThePlaceOnTheFloorAndTheLayer) {
  // Depth is −4 times the share of the width left to the right edge, less 10 times the share of
  // the height left to the top, less 5 for Selected or 10 for ForeGround. At the centre both
  // shares are a half: −2 − 5 = −7. The z passed in plays no part.
  auto* box = MakeObject<OrderedObject>("Box", {0, 5, 3});
  struct Case {
    Vector3 v;
    ZLayer layer;
    Vector3 expected;
  };
  // The 1 × 1 collider keeps the point half a unit inside the rectangle.
  for (const Case& c : {Case{{0, 5, 3}, ZLayer::Idle, {0, 5, -7}}, Case{{0, 5, 0}, ZLayer::Selected, {0, 5, -12}},
                        Case{{0, 5, 0}, ZLayer::ForeGround, {0, 5, -17}},
                        Case{{50, 50, 0}, ZLayer::Idle, {19.5f, 9.5f, -4 * 0.0125f - 10 * 0.05f}},
                        Case{{-50, -50, 0}, ZLayer::Idle, {-19.5f, 0.5f, -4 * 0.9875f - 10 * 0.95f}}}) {
    // (50, 50) is clamped to (19.5, 9.5), which leaves 0.5 of 40 in width, or 0.0125, and 0.5 of
    // 10 in height, or 0.05.
    Vector3 ordered = box->GetOrderedPosition(c.v, c.layer, 0);
    EXPECT_FLOAT_EQ(c.expected.x, ordered.x) << c.v.ToString();
    EXPECT_FLOAT_EQ(c.expected.y, ordered.y) << c.v.ToString();
    EXPECT_FLOAT_EQ(c.expected.z, ordered.z) << c.v.ToString();
  }
}

TEST_F(OrderedObjectTest, TheBottomIsWhatStandsOnTheFloor) {
  auto* box = MakeObject<OrderedObject>("Box", {0, 5, 0});
  // The depth is taken at the bottom's centre, here (10, 2.5): a quarter of the width and three
  // quarters of the height remain, so −1 − 7.5 = −8.5.
  box->m_Bottom()->m_Center = {10, -2.5f, 0};
  EXPECT_FLOAT_EQ(-4 * 0.25f - 10 * 0.75f, box->GetOrderedPosition({0, 5, 0}, ZLayer::Idle, 0).z);
}

TEST_F(OrderedObjectTest, StartOrdersTheObjectWhereItStandsUnlessOrderingIsOff) {
  auto* ordered = MakeObject<OrderedObject>("Ordered", {0, 5, 0});
  Engine::GameObject* still = Engine::GameObject::Create("Still", scene().floors[0]->transform());
  still->transform()->set_position({0, 5, 0});
  still->AddComponent<ObjectBottom>();
  // Ordering has to be off before the step, because the component orders itself when it starts.
  still->AddComponent<OrderedObject>()->m_CanOrder = false;
  Step();
  EXPECT_FLOAT_EQ(-7, ordered->transform()->position().z);
  EXPECT_FLOAT_EQ(0, still->transform()->position().z);
}

TEST_F(OrderedObjectTest, AFloorOfMinusOneIsFoundFromThePointElseTheCurrentFloor) {
  auto* box = MakeObject<OrderedObject>("Box", {0, 5, 0}, 0);
  auto* twin = box->gameObject()->AddComponent<OrderedObject>();
  box->set_m_Floor(-1);
  // Floors are 10 high and 10.5 apart, so y 26 falls on floor 2, which spans 21 to 31.
  Vector3 upstairs = box->GetOrderedPosition({0, 26, 0}, ZLayer::Idle, -1);
  EXPECT_EQ(2, box->m_Floor());
  EXPECT_EQ(2, twin->m_Floor()) << "the floor is written into every ordered component";
  EXPECT_FLOAT_EQ(26, upstairs.y);
  box->set_m_Floor(-1);
  // Floor 0 ends at 10 and floor 1 begins at 10.5, so this point is on neither.
  box->GetOrderedPosition({0, 10.25f, 0}, ZLayer::Idle, -1);
  EXPECT_EQ(0, box->m_Floor()) << "between the floors: the current floor";
}

TEST_F(OrderedObjectTest, AFloorPastTheLastIsTheLastAndANegativeOneTheFirst) {
  auto* box = MakeObject<OrderedObject>("Box", {0, 5, 0});
  box->m_PFloor = 9;
  // The last floor begins at 31.5, and half the collider keeps the object 0.5 above that. On the
  // first floor y 40 comes down to 10 − 0.5.
  EXPECT_FLOAT_EQ(31.5f + 0.5f, box->GetOrderedPosition({0, 0, 0}, ZLayer::Idle, 9).y);
  box->m_PFloor = -4;
  EXPECT_FLOAT_EQ(9.5f, box->GetOrderedPosition({0, 40, 0}, ZLayer::Idle, -4).y);
}

TEST_F(OrderedObjectTest, AnObjectWiderThanItsFloorStandsAtTheLeftEdge) {
  auto* box = MakeObject<OrderedObject>("Wide", {0, 5, 0});
  // Half of 50 gives a left limit of −20 + 25 = 5 and a right limit of 20 − 25 = −5. The limits
  // cross, and the left one wins.
  box->GetComponent<Engine::BoxCollider2D>()->set_size({50, 1});
  EXPECT_FLOAT_EQ(-20 + 25, box->GetOrderedPosition({0, 5, 0}, ZLayer::Idle, 0).x);
}

// Moves the depth by −100, so a call that bypassed the override would show as −7 in place of −107.
struct Shifted : OrderedObject {
  static constexpr std::string_view typeNamespace = "Tests", typeName = "Shifted";
  Vector3 GetOrderedPosition(Vector3 v, ZLayer layer, int32_t floor) override {
    return OrderedObject::GetOrderedPosition(v, layer, floor) + Vector3(0, 0, -100);
  }
};

TEST_F(OrderedObjectTest, OrderObjectGoesThroughTheOverride) {
  auto* box = MakeObject<Shifted>("Box", {0, 5, 0});
  box->OrderObject(ZLayer::Idle);
  EXPECT_FLOAT_EQ(-107, box->transform()->position().z);
}

TEST_F(OrderedObjectTest, OrderingIsSwitchedForEveryOrderedComponent) {
  auto* box = MakeObject<InteractableObject>("Box", {0, 5, 0});
  auto* twin = box->gameObject()->AddComponent<OrderedObject>();
  // The two components differ in type, and the switch works in both directions between them.
  twin->EnableOrder(false);
  EXPECT_FALSE(box->m_CanOrder);
  box->EnableOrder(true);
  EXPECT_TRUE(twin->m_CanOrder);
}

TEST_F(OrderedObjectTest, AnOrderedObjectWithoutItsBottomIsALoggedError) {
  // The error is announced before the step that logs it. Ordering still goes on, with the object's
  // own position in place of the bottom.
  ExpectConsoleError("OrderedObject: Bare has no ObjectBottom");
  Engine::GameObject* bare = Engine::GameObject::Create("Bare", scene().floors[0]->transform());
  bare->transform()->set_position({0, 5, 0});
  bare->AddComponent<OrderedObject>();
  Step();
  EXPECT_FLOAT_EQ(-7, bare->transform()->position().z);
}

TEST_F(OrderedObjectTest, ZorderPlacesAPointOnAFloorWithItsDepth) {
  Zorder& zorder = *scene().zorder;
  EXPECT_EQ(scene().camera, zorder.m_CameraControll.get());
  EXPECT_EQ(Vector3(0, 5, -7), zorder.GetOrderedPosition({0, 5, 99}, 0, 0));
  // The second argument is the layer and the third the floor. At the upper-right corner both
  // shares are 0, so the layer's −5 is all that remains; at the lower-left one it is −4 − 10 − 10
  // = −24.
  EXPECT_EQ(Vector3(20, 10, -5), zorder.GetOrderedPosition({30, 30, 0}, 1, 0)) << "the upper-right corner";
  EXPECT_EQ(Vector3(-20, 0, -24), zorder.GetOrderedPosition({-30, -30, 0}, 2, 0)) << "the lower-left corner";
  EXPECT_EQ(Vector3(0, 36.5f, -7), zorder.GetOrderedPosition({0, 36.5f, 0}, 0, 8)) << "past the last floor";
  auto corners = zorder.GetCorners({}, 1);
  EXPECT_EQ(Vector3(-20, 10.5f, 0), corners[0]);
  EXPECT_EQ(Vector3(20, 20.5f, 0), corners[1]);
}

}  // namespace
}  // namespace GameTesting
