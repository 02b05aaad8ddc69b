/*
 * Tests cups that stack on others of their kind, whether dragged there or falling. A stacked cup
 * becomes a child of the one below, sits at that cup's snap point and is linked with it in both
 * directions. Dragging it off undoes both links and the parent, after which gravity brings it to
 * the ground.
 */
#include "game/PlaceSameObjetOnAnother.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Transform.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "tests/game/GameTestScene.hpp"

namespace GameTesting {
namespace {

using Engine::GameObject;
using Engine::Vector3;

// Floor 0 with its ground's top at y 1; stackable cups have a trigger, a kinematic body and their
// "SnapPoint" 0.8 above their centre.
class PlaceSameObjetOnAnotherTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    BuildGame();
    MakeGround("Ground", -20, 20, 1);
  }
  PlaceSameObjetOnAnother* Cup(const std::string& name, Vector3 position) {
    auto* cup = MakeStanding<PlaceSameObjetOnAnother>(name, position);
    cup->GetComponent<Engine::BoxCollider2D>()->set_isTrigger(true);
    cup->gameObject()->AddComponent<Engine::Rigidbody2D>()->set_bodyType(Engine::RigidbodyType2D::Kinematic);
    // The component is not handed this child, so it has to find it by itself; the child must
    // therefore exist before the cup starts.
    GameObject::Create("SnapPoint", cup->transform())->transform()->set_localPosition({0, 0.8f, 0});
    return cup;
  }
  static void ExpectOn(const PlaceSameObjetOnAnother& top, const PlaceSameObjetOnAnother& below) {
    // The parent is the lower cup itself and not its snap point, which gives just the position.
    EXPECT_EQ(below.transform(), top.transform()->parent());
    EXPECT_EQ(&below, top.m_SnappedBelow.get());
    EXPECT_EQ(&top, below.m_SnappedTop.get());
    Vector3 point = below.m_SnapPoint->position();
    Vector3 at = top.transform()->position();
    EXPECT_NEAR(point.x, at.x, 1e-4f);
    EXPECT_NEAR(point.y, at.y, 1e-4f);
  }
};

TEST_F(PlaceSameObjetOnAnotherTest, NamesDifferingOnlyInDigitsAreOneKind) {
  struct Case {
    const char* a;
    const char* b;
    bool same;
  };
  // Digits are dropped wherever they stand, not just at the end: C1u2p3 becomes Cup. The letters
  // left over must match in full, so Cup and Cups differ.
  for (Case c : {Case{"Cup1", "Cup22", true}, Case{"Cup", "C1u2p3", true}, Case{"Cup1", "Mug1", false},
                 Case{"Cup", "Cups", false}, Case{"12", "", true}})
    EXPECT_EQ(c.same, PlaceSameObjetOnAnother::AreStringsEquals(c.a, c.b)) << c.a << " " << c.b;
}

TEST_F(PlaceSameObjetOnAnotherTest, ACupReleasedOnAnotherStacksAndStaysUntilDraggedOff) {
  auto* below = Cup("Cup1", {3, 1.5f, 0});
  auto* top = Cup("Cup2", {-3, 1.5f, 0});
  auto* mug = Cup("Mug", {-6, 1.5f, 0});
  Step();
  // The lower cup's snap point is at (3, 1.5 + 0.8), so a release at (3.2, 2.2) is close to it but
  // not on it.
  DragWorld({top->transform()->position(), {3.2f, 2.2f, 0}}, 20, mainCamera());
  StepSeconds(0.5f);
  ExpectOn(*top, *below);
  EXPECT_TRUE(top->m_UseGravity) << "on again when the move ends";

  // A press and release without a drag must put the cup back on its stack with the links intact.
  TapWorld(top->transform()->position(), mainCamera());
  StepSeconds(0.5f);
  ExpectOn(*top, *below);
  EXPECT_FALSE(top->m_Pressed || top->m_IsDraggable) << "the stacked release ends the press and the drag";

  DragWorld({top->transform()->position(), {-10, 5, 0}}, 20, mainCamera());
  StepSeconds(1);
  EXPECT_EQ(nullptr, top->transform()->parent()) << "detached to the scene root";
  EXPECT_FALSE(top->m_SnappedBelow || below->m_SnappedTop);
  EXPECT_NEAR(1.5f, top->transform()->position().y, 1e-3f);

  // The mug is released at the very point where the cup stacked, so its name alone keeps it off.
  DragWorld({mug->transform()->position(), {3.2f, 2.2f, 0}}, 20, mainCamera());
  StepSeconds(1);
  EXPECT_FALSE(mug->m_SnappedBelow) << "another kind";
}

TEST_F(PlaceSameObjetOnAnotherTest, ACupFallingOntoAnotherStacksAtOnceOnTheTopmost) {
  auto* below = Cup("Cup1", {3, 1.5f, 0});
  auto* top = Cup("Cup2", {3, 3, 0});
  // With this off, the cup falls from the start without being touched, so the stacking below comes
  // from the fall and not from a release.
  top->m_DontUseGravityOnStart = false;
  StepSeconds(0.6f);
  ExpectOn(*top, *below);
  auto* third = Cup("Cup3", {3, 5, 0});
  third->m_DontUseGravityOnStart = false;
  StepSeconds(1);
  // The third cup falls over the same x but must join the upper cup, leaving the lower pair as it
  // was.
  ExpectOn(*third, *top);
  EXPECT_EQ(top, below->m_SnappedTop.get()) << "the lowest keeps its one on top";
}

}  // namespace
}  // namespace GameTesting
