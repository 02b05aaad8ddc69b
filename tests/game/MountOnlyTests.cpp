/*
 * Covers a flag that mounts itself on a stand with an accepted tag when it is released there. The
 * first test goes through real drags and taps: release, mounted pose, a touch that leaves it
 * mounted, and the pull that detaches it. The others call the choice of target and the admission
 * of targets directly, filling m_Targets by hand. The fixture sets tags and mounted pose before
 * its step, so the flag starts with them.
 */
#include "game/MountOnly.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Transform.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "game/GravityObject.hpp"
#include "tests/game/GameTestScene.hpp"

namespace GameTesting {
namespace {

using Engine::GameObject;
using Engine::Vector3;

// Floor 0 with its ground's top at y 1, a stand tagged "Stand" at (4, 3) and a flag (a mount before
// its gravity object, with a trigger and a kinematic body) standing at x −4.
class MountOnlyTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    BuildGame();
    MakeGround("Ground", -20, 20, 1);
    stand = Target("Stand", {4, 3, 0});
    // The centre at y 1.5 puts the flag's lower edge on the ground at y 1; a flag that comes off
    // its stand falls back to this height.
    flag = MakeStanding<MountOnly>("Flag", {-4, 1.5f, 0});
    flag->GetComponent<Engine::BoxCollider2D>()->set_isTrigger(true);
    flag->gameObject()->AddComponent<Engine::Rigidbody2D>()->set_bodyType(Engine::RigidbodyType2D::Kinematic);
    gravity = flag->gameObject()->AddComponent<GravityObject>();
    flag->m_AvailableTags = {"Stand"};
    flag->m_Position = {0, 0.75f, 0};
    flag->m_Rotation = {0, 0, 30};
    flag->m_Scale = {0.5f, 0.5f, 1};
    Step();
  }
  GameObject* Target(const std::string& tag, Vector3 position) {
    // The target hangs under floor 0, so a test that wants it free of any parent has to detach it.
    GameObject* target = GameObject::Create(tag + "Target", scene().floors[0]->transform());
    target->set_tag(tag);
    target->transform()->set_position(position);
    target->AddComponent<Engine::BoxCollider2D>();
    return target;
  }
  void DragTo(Vector3 to) { DragWorld({flag->transform()->position(), to}, 20, mainCamera()); }

  GameObject* stand = nullptr;
  MountOnly* flag = nullptr;
  GravityObject* gravity = nullptr;
};

TEST_F(MountOnlyTest, AFlagReleasedOnItsStandTakesItsPoseAndAnUnmountableOneComesOffAtTheNextTouch) {
  // The release point is about 0.36 from the stand at (4, 3). The pose checked below comes from
  // the three m_ fields set in the fixture and not from where the finger let go.
  DragTo({4.3f, 2.8f, 0});
  Step();
  ASSERT_TRUE(flag->m_IsMounted);
  EXPECT_EQ(stand, flag->m_CurrentMount.get());
  EXPECT_EQ(stand->transform(), flag->transform()->parent());
  EXPECT_EQ(Vector3(0, 0.75f, 0), flag->transform()->localPosition());
  EXPECT_NEAR(30, flag->transform()->localEulerAngles().z, 1e-3f);
  EXPECT_EQ(Vector3(0.5f, 0.5f, 1), flag->transform()->localScale());
  // Gravity and ordering both write the position, so either one left on would pull the flag out of
  // its mounted pose.
  EXPECT_FALSE(gravity->m_UseGravity || flag->m_CanOrder);
  StepSeconds(1);
  EXPECT_EQ(Vector3(0, 0.75f, 0), flag->transform()->localPosition()) << "no fall";

  TapWorld(flag->transform()->position(), mainCamera());
  EXPECT_TRUE(flag->m_IsMounted) << "not unmountable";
  // The same flag that ignored the tap now comes off, so this field alone makes the difference.
  flag->m_IsUnmountable = true;
  DragWorld({flag->transform()->position(), {-4, 4, 0}}, 20, mainCamera());
  StepSeconds(1);
  EXPECT_FALSE(flag->m_IsMounted);
  EXPECT_FALSE(flag->m_CurrentMount);
  EXPECT_EQ(nullptr, flag->transform()->parent()) << "detached to the scene root";
  EXPECT_NEAR(1.5f, flag->transform()->position().y, 1e-3f) << "fell";
}

TEST_F(MountOnlyTest, TheNearestTargetInReachThatTheRayMeetsFirstWins) {
  GameObject* near = Target("Stand", {0.4f, 0, 0});
  GameObject* far = Target("Stand", {0.9f, 0, 0});
  GameObject* hidden = Target("Stand", {-0.5f, 0, 0});
  GameObject* wall = Target("Wall", {-0.25f, 0, 0});
  wall->GetComponent<Engine::BoxCollider2D>()->set_size({0.1f, 3});
  GameObject* out = Target("Stand", {1.2f, 0, 0});
  for (GameObject* target : {near, far, hidden, wall, out}) target->transform()->SetParent(nullptr);
  flag->transform()->SetParent(nullptr);
  // With the flag at the origin, a target's distance is its x without the sign: near 0.4, hidden
  // 0.5, far 0.9 and out 1.2.
  flag->transform()->set_position({0, 0, 0});
  for (GameObject* target : {near, far, hidden, wall, out})
    target->GetComponent<Engine::BoxCollider2D>()->set_size({0.1f, 0.1f});
  // The loop has just shrunk the wall too, so its size is set again.
  wall->GetComponent<Engine::BoxCollider2D>()->set_size({0.1f, 3});
  // The nearest target stands third in the list, so taking the first entry would fail here.
  flag->m_Targets = {far, hidden, near, out};
  flag->SetClosestTarget();
  EXPECT_EQ(near, flag->m_CurrentMount.get());
  flag->m_Targets = {hidden, out};
  flag->SetClosestTarget();
  EXPECT_FALSE(flag->m_CurrentMount) << "the wall hides one, the other lies beyond the reach";
}

TEST_F(MountOnlyTest, OnlyAPressedUnmountedFlagGathersTaggedTargetsOnce) {
  GameObject* other = Target("Pole", {0, 5, 0});
  EXPECT_FALSE(flag->CanAddToTarget(stand)) << "not pressed";
  flag->SetPressed(true);
  EXPECT_TRUE(flag->CanAddToTarget(stand));
  EXPECT_FALSE(flag->CanAddToTarget(other)) << "tag not accepted";
  flag->m_Targets = {stand};
  // Still pressed, unmounted and rightly tagged, the stand is refused because it is in the list.
  // The list is then emptied so that the last refusal can come from the mounted state alone.
  EXPECT_FALSE(flag->CanAddToTarget(stand)) << "a target already";
  flag->m_Targets.clear();
  flag->m_IsMounted = true;
  EXPECT_FALSE(flag->CanAddToTarget(stand));
}

}  // namespace
}  // namespace GameTesting
