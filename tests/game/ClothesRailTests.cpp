/*
 * Builds a clothes rail with five hangers in a test scene and checks how the hangers share it, how
 * a finger slides or strips one, and how loud the sliding sounds. SetUp fills the rail, its
 * hangers and one garment before a Step lets them start. Hold touches the garment, which moves its
 * hanger and through it the rail, so results are read from the hangers. Places are compared as
 * factors along the rail, 0 at the start and 1 at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Transform.hpp"
#include "game/ClothesHolderLine.hpp"
#include "game/ClothesSnapper.hpp"
#include "game/ClothesSnapperHolder.hpp"
#include "game/GravityObject.hpp"
#include "game/MovingObject.hpp"
#include "tests/game/GameTestScene.hpp"

namespace GameTesting {
namespace {

using Engine::GameObject;
using Engine::Vector3;

// A rail from (−2, 3) to (2, 3) with five hangers, holder 0 nearest the end; hanger 2 holds a shirt.
class ClothesRailTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    BuildGame();
    ClothesParameter shirt;
    shirt.m_Name = "Shirt";
    scene().clothes->m_Clothes.push_back(shirt);
    GameObject* railObject = GameObject::Create("Rail", scene().floors[0]->transform());
    // The rail stays off while its ends and hangers are filled in, so nothing it does when
    // switched on meets half-set fields.
    railObject->SetActive(false);
    railObject->AddComponent<Engine::AudioSource>()->playOnAwake = false;
    rail = railObject->AddComponent<ClothesHolderLine>();
    rail->m_HolderStart = GameObject::Create("Start", railObject->transform())->transform();
    rail->m_HolderStart->set_position({-2, 3, 0});
    rail->m_HolderEnd = GameObject::Create("End", railObject->transform())->transform();
    rail->m_HolderEnd->set_position({2, 3, 0});
    for (int i = 0; i < 5; ++i) {
      // The hangers stand 0.8 apart from x 1.6 down to −1.6, so their factors are 0.9, 0.7, 0.5,
      // 0.3 and 0.1.
      auto* hanger = MakeObject<ClothesSnapperHolder>("Hanger" + std::to_string(i), {1.6f - 0.8f * i, 3, 0}, 0);
      hanger->gameObject()->AddComponent<MovingObject>()->m_CanDrag = false;
      hanger->m_SnapName = "Shirt";
      rail->m_Holders.emplace_back(hanger);
    }
    GravityObject* gravity = MakeObject<GravityObject>("Shirt", {5, 2, 0}, 0);
    gravity->m_LockPickPosition = true;
    garment = gravity->gameObject()->AddComponent<ClothesSnapper>();
    hanger(2)->m_SnapObject = garment;
    railObject->SetActive(true);
    Step();
  }
  ClothesSnapperHolder* hanger(size_t i) { return rail->m_Holders[i].get(); }
  float Factor(size_t i) {
    return ClothesHolderLine::GetPointFactor({-2, 3, 0}, {2, 3, 0}, hanger(i)->transform()->position());
  }
  Vector3 Screen(Vector3 world) { return mainCamera().WorldToScreenPoint(world); }
  // Touches the hanger's garment at its hanger and holds the finger at the world point.
  void Hold(Vector3 at) {
    Vector3 start = hanger(2)->transform()->position();
    garment->ActionDown(Screen(start));
    garment->ActionStay(Screen(at));
  }

  ClothesHolderLine* rail = nullptr;
  ClothesSnapper* garment = nullptr;
};

TEST_F(ClothesRailTest, EachHangerKeepsToItsShareOfTheRail) {
  struct Case {
    int32_t index;
    float factor;
    float placed;
  };
  // The placed values follow a spacing of 0.05: of five hangers, index i may stand from 0.05 · (5
  // − i) to 1 − 0.05 · i. Index 4 asked for 1 stops at 0.8, and index 2 asked for −3 stops at
  // 0.15.
  for (const Case& c : std::vector<Case>{{0, 0, 0.25f}, {0, 1, 1}, {4, 0, 0.05f}, {4, 1, 0.8f}, {2, -3, 0.15f}}) {
    SCOPED_TRACE(std::to_string(c.index) + " at " + std::to_string(c.factor));
    rail->SetPointFactor({-2, 3, 0}, {2, 3, 0}, hanger(static_cast<size_t>(c.index))->transform(), c.factor, c.index);
    EXPECT_NEAR(c.placed, Factor(static_cast<size_t>(c.index)), 1e-5f);
  }
  EXPECT_EQ(rail, hanger(0)->m_Parent.get());
}

TEST_F(ClothesRailTest, ASlidHangerPushesItsNeighboursAlongAndKeepsItsGarment) {
  Hold(Vector3(1.9f, 2.8f, 0));  // towards the end, 0.2 below the rail
  EXPECT_EQ(garment, hanger(2)->m_SnapObject.get()) << "0.2 off the rail keeps the garment";
  EXPECT_EQ(hanger(2), rail->m_CurrentlyDragging.get());
  EXPECT_NEAR(3, hanger(2)->transform()->position().y, 1e-5f);
  // The finger asks for (1.9 + 2) / 4 = 0.975, but hanger 2 stops at 0.9, which leaves 0.05 each
  // for hangers 1 and 0 before the end.
  for (size_t i = 1; i < 5; ++i) EXPECT_GE(Factor(i - 1) - Factor(i), 0.05f - 1e-5f) << i;
  EXPECT_NEAR(1, Factor(0), 1e-5f);
  EXPECT_NEAR(0.9f, Factor(2), 1e-5f);
  EXPECT_TRUE(rail->m_Audio->enabled());
  garment->ActionUp(Screen(Vector3(1.9f, 2.8f, 0)));
  EXPECT_FALSE(rail->m_Audio->enabled());
}

TEST_F(ClothesRailTest, APullOffTheRailHandsTheGarmentToTheFinger) {
  // A pull of 0.4 lets go where 0.2 in the test above did not, so the limit lies between the two.
  Hold(hanger(2)->transform()->position() - Vector3(0, 0.4f, 0));
  EXPECT_EQ(nullptr, hanger(2)->m_SnapObject.get());
  EXPECT_EQ(nullptr, garment->m_Parent.get());
  auto* gravity = garment->GetComponent<GravityObject>();
  EXPECT_TRUE(gravity->m_UseGravity);
  EXPECT_TRUE(gravity->m_CanDrag);
  EXPECT_TRUE(gravity->m_LockPickPosition) << "the pick lock returns to its start value";
}

TEST_F(ClothesRailTest, TheSlidingVolumeFollowsTheFingerAtMostSevenPerSecond) {
  Engine::AudioSource& sound = *rail->m_Audio;
  sound.volume = 0;
  rail->SoundVolume(1);
  EXPECT_NEAR(7 * kDt, sound.volume, 1e-5f);
  // With the call above these make eleven steps of at most 7 · kDt, so reaching 1 needs a kDt of
  // at least 1/77 s. The volume must also stop at 1 and not run past it.
  for (int i = 0; i < 10; ++i) rail->SoundVolume(1);
  EXPECT_FLOAT_EQ(1, sound.volume) << "a fast drag is followed within a few frames";
  rail->SoundVolume(0);
  EXPECT_NEAR(1 - 7 * kDt, sound.volume, 1e-5f) << "and fades back when the finger stops";
}

}  // namespace
}  // namespace GameTesting
