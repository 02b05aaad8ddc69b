#include <gtest/gtest.h>

#include "engine/core/Transform.hpp"
#include "game/GravityObject.hpp"
#include "game/ObjectBottom.hpp"
#include "game/TweenLocalPosition.hpp"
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
    bag->transform()->SetParent(box->transform(), true);
    auto* push = bag->gameObject()->AddComponent<TweenLocalPosition>();
    push->from = Vector3::zero;
    push->to = {2, 0, -0.5f};
    push->duration = 0.3f;
    push->ignoreTimeScale = false;
    Step();
  }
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
  EXPECT_TRUE(bag->GetComponent<GravityObject>()->m_CanOrder) << "ordered once out";
  EXPECT_FALSE(box->m_CanCreate);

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

}  // namespace
}  // namespace GameTesting
