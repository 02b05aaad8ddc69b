/*
 * Checks two dispensers that hand out copies of an inactive template and refuse further orders for
 * a while: a sweets box and a drink machine. The box is blocked until one of its bags is touched;
 * the drink machine is blocked until its row of cans has moved up. Both expose this as
 * m_CanCreate, and the tests count children or active cans to see how many were really made. The
 * fixtures build the complete hierarchy, template included, before the first Step.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.hpp"
#include "game/GravityObject.hpp"
#include "game/CameraControll.hpp"
#include "game/ObjectBottom.hpp"
#include "game/TweenLocalPosition.hpp"
#include "game/props/DrinkBoxGroup.hpp"
#include "game/props/SweetsBox.hpp"
#include "tests/game/props/PropsTestScene.hpp"

namespace GameTesting {
namespace {

using Engine::GameObject;
using Engine::Vector3;

// Floor 0 with its ground's top at y 1 and a sweets box at (0, 4) whose bag template is pushed out
// 2 to its right over 0.3 s.
class DispenserPropsTest : public PropsTest {
 protected:
  void SetUp() override {
    PropsTest::SetUp();
    MakeGround("Ground", -20, 20, 1);
    box = MakeObject<SweetsBox>("SweetsBox", {0, 4, 0});
    box->m_CanOrder = false;
    auto* bag = MakeObject<GravityObject>("SweetsReference", {0, 4, 0});
    bag->gameObject()->SetActive(false);
    bag->m_UseGravity = false;
    bag->m_CanOrder = false;
    // The template becomes the box's first child, and Bags and GetChild(1) depend on this order.
    bag->transform()->SetParent(box->transform(), true);
    auto* push = bag->gameObject()->AddComponent<TweenLocalPosition>();
    // Both ends are local to the box, so a new bag starts at the box itself and stops 2 to the
    // right and 0.5 in front of it.
    push->from = Vector3::zero;
    push->to = {2, 0, -0.5f};
    push->duration = 0.3f;
    push->ignoreTimeScale = false;
    Step();
  }
  // Leaves out the template. A bag stays counted after it has been touched, as long as it is still
  // a child of the box.
  int32_t Bags() const { return box->transform()->childCount() - 1; }

  SweetsBox* box = nullptr;
};

TEST_F(DispenserPropsTest, TheSweetsBoxWaitsUntilOneOfItsBagsIsTouched) {
  TapWorld({0, 4, 0}, mainCamera());
  StepSeconds(0.5f);
  ASSERT_EQ(1, Bags());
  GameObject* bag = box->transform()->GetChild(1)->gameObject();
  EXPECT_TRUE(bag->activeSelf());
  EXPECT_EQ(Vector3(2, 0, -0.5f), bag->transform()->localPosition()) << "pushed out";
  // The template has this flag off, so a true value shows that it was switched on for the copy
  // after its push.
  EXPECT_TRUE(bag->GetComponent<GravityObject>()->m_CanOrder) << "ordered once out";
  EXPECT_FALSE(box->m_CanCreate);

  // The first bag now lies 2 to the right, so this tap reaches the box and not the bag; the
  // refusal comes from the box.
  TapWorld({0, 4, 0}, mainCamera());
  StepSeconds(0.5f);
  EXPECT_EQ(1, Bags()) << "blocked until a bag is touched";

  TapWorld(bag->transform()->position(), mainCamera());
  StepSeconds(0.5f);
  EXPECT_TRUE(box->m_CanCreate);
  TapWorld({0, 4, 0}, mainCamera());
  StepSeconds(0.5f);
  EXPECT_EQ(2, Bags());
}

// A drink machine at (0, 4) inside its cabinet, its row of three cans at x −2 from y 4 up, the
// landing point (3, 1.5) and the two particle objects beside it.
class DrinkMachineTest : public PropsTest {
 protected:
  void SetUp() override {
    PropsTest::SetUp();
    MakeGround("Ground", -20, 20, 1);
    GameObject* cabinet = GameObject::Create("Cabinet", scene().floors[0]->transform());
    machine = MakeObject<DrinkBoxGroup>("DrinkBox", {0, 4, 0});
    machine->m_CanOrder = false;
    machine->transform()->SetParent(cabinet->transform(), true);
    // The cans stand at y 4, 4.6 and 5.2. The order in the list matters: index 0 is the can that
    // is dropped next.
    for (int32_t i = 0; i < 3; ++i) machine->m_Drinks.emplace_back(Can("Can", 4 + 0.6f * static_cast<float>(i)));
    GameObject* reference = Can("DrinkReference", 4);
    reference->SetActive(false);
    GameObject* target = GameObject::Create("DropTarget", cabinet->transform());
    target->transform()->set_position({3, 1.5f, 0});
    for (const char* name : {"Particle1", "Particle2"})
      GameObject::Create(name, cabinet->transform())->SetActive(false);
    Step();
  }
  GameObject* Can(const std::string& name, float y) {
    auto* can = MakeStanding<GravityObject>(name, {-2, y, 0});
    can->m_UseGravity = false;
    can->m_CanOrder = false;
    can->transform()->SetParent(machine->transform(), true);
    return can->gameObject();
  }
  // The active cans.
  int32_t Cans() const { return static_cast<int32_t>(machine->GetComponentsInChildren<GravityObject>().size()); }

  DrinkBoxGroup* machine = nullptr;
};

TEST_F(DrinkMachineTest, TwoTapsWithinItsTimeGiveOneCanThatLiesOnItsSideUntilTouched) {
  // A handle for the can that leaves the row, because the list no longer refers to it after the
  // drop.
  Engine::Handle<GameObject> front = machine->m_Drinks[0];
  GameObject* middle = machine->m_Drinks[1].get();
  TapWorld({0, 4, 0}, mainCamera());
  StepSeconds(0.5f);
  // Half a second after the first tap the machine is still busy. Had this tap been accepted, a
  // second can would have dropped and the count below would be 5, not 4.
  TapWorld({0, 4, 0}, mainCamera());
  StepSeconds(0.8f);
  EXPECT_TRUE(machine->m_Particle1->activeSelf()) << "the drop's particles";
  EXPECT_EQ(4, Cans()) << "one can taken, one made: the row and the dropped can";
  EXPECT_TRUE(machine->m_CanCreate) << "ready once the row has arrived";
  EXPECT_EQ(middle, machine->m_Drinks[0].get());
  EXPECT_TRUE(Vector3::Distance(machine->v1, middle->transform()->position()) < 1e-4f);
  // The refill takes the last place in the row. It is copied from an inactive template, so its
  // being active is checked on its own.
  GameObject* back = machine->m_Drinks[2].get();
  EXPECT_TRUE(back->activeSelf());
  EXPECT_EQ(machine->transform(), back->transform()->parent());
  EXPECT_EQ(machine->v3, back->transform()->position());

  StepSeconds(1);
  EXPECT_FALSE(machine->m_Particle1->activeSelf());
  Vector3 lying = front->transform()->position();
  EXPECT_NEAR(2, lying.y, 0.1f) << "landed on the drop target";
  // The scatter is not symmetric: x may fall short of the target by m_RandomWidth and pass it by
  // m_RandomHeight.
  EXPECT_GE(lying.x, 3 - machine->m_RandomWidth);
  EXPECT_LE(lying.x, 3 + machine->m_RandomHeight);
  // A quarter turn of -90 degrees reads as 270, because Euler angles are reported from 0 to 360.
  EXPECT_NEAR(270, front->transform()->localEulerAngles().z, 0.01f) << "on its side";
  EXPECT_EQ(machine->transform(), front->transform()->parent());
  StepSeconds(5);
  EXPECT_EQ(lying, front->transform()->position()) << "stays until touched";

  TapWorld(lying, mainCamera());
  StepSeconds(1);
  EXPECT_EQ(scene().floors[0]->transform(), front->transform()->parent());
  EXPECT_NEAR(0, front->transform()->localEulerAngles().z, 0.01f) << "upright";
  // The machine's own touch handler on the can must be gone after the first touch, or each later
  // touch would run it again.
  EXPECT_FALSE(front->GetComponent<GravityObject>()->IsKeyExists(ActionType::Down, machine->gameObject()));
}

TEST_F(DrinkMachineTest, TheLandingPointScattersWithinItsRanges) {
  // Two different values, so that a mix-up of the bounds shows: x runs from -0.5 to 0.2 and y from
  // 0 to 0.2.
  machine->m_RandomWidth = 0.5f;
  machine->m_RandomHeight = 0.2f;
  for (int32_t i = 0; i < 200; ++i) {
    Vector3 offset = machine->GetRandomOffset();
    ASSERT_GE(offset.x, -0.5f);
    ASSERT_LE(offset.x, 0.2f);
    ASSERT_GE(offset.y, 0.0f);
    ASSERT_LE(offset.y, 0.2f);
    ASSERT_EQ(0, offset.z);
  }
}

TEST_F(DrinkMachineTest, AMachineThatCannotBeTouchedGivesNothing) {
  machine->m_CanInteract = false;
  // Called directly rather than through a tap, so the refusal has to come from the machine itself
  // and not from the touch handling.
  machine->ActionDown(Vector3::zero);
  StepSeconds(1.5f);
  EXPECT_EQ(3, Cans());
  // A refused call must not start the busy time, or the machine would be left blocked without
  // having given a can.
  EXPECT_TRUE(machine->m_CanCreate);
}

}  // namespace
}  // namespace GameTesting
