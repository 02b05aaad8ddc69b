/*
 * Checks a set of small props, mostly one per test: bin, broom, doors and lamp, flag, jewellery,
 * an unfolding dispenser with a scaling object, and a list helper. The tests build their own props
 * over the shared ground and then either play a finger on the screen or call the prop's methods
 * directly. Results are read from transforms, flags and the list of played sounds. Objects that
 * may be destroyed are watched through handles, since their pointers must not be used afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/GravityObject.hpp"
#include "game/SnapperHolder.hpp"
#include "game/props/Broom.hpp"
#include "game/props/ExpandedInstance.hpp"
#include "game/props/FlagSnapper.hpp"
#include "game/props/GameExtensions.hpp"
#include "game/props/JeweleryMountOnly.hpp"
#include "game/props/RecyclingBin.hpp"
#include "game/props/ScaleTarget.hpp"
#include "game/props/ToggleDoors.hpp"
#include "game/props/ToggleLamp.hpp"
#include "packages/propertytween/TweenRotation.hpp"
#include "tests/game/props/PropsTestScene.hpp"

namespace GameTesting {
namespace {

using Engine::GameObject;
using Engine::Vector3;

// Floor 0 with its ground's top at y 1.
class KitchenSmallPropsTest : public PropsTest {
 protected:
  void SetUp() override {
    PropsTest::SetUp();
    MakeGround("Ground", -20, 20, 1);
  }
};

TEST_F(KitchenSmallPropsTest, TheBinDestroysAnAcceptedObjectPointEightSecondsAfterReleaseAndLetsAKeptOnePass) {
  auto* bin = MakeObject<RecyclingBin>("Bin", {5, 3, 0});
  bin->m_CanOrder = false;
  MakeTrigger(bin->gameObject(), {2, 2});
  GameObject::Create("MovePosition", bin->transform())->transform()->set_localPosition({0, 0.5f, 0});
  // The depth of 1 returns in the check below, where the object on its way in must lie at the
  // bin's z plus 1.
  GameObject::Create("MovePosition2", bin->transform())->transform()->set_localPosition({0, -0.3f, 1});
  auto* kept = MakeObject<GravityObject>("Kept", {-5, 3, 0});
  kept->m_CanRecycle = false;
  auto* junk = MakeObject<GravityObject>("Junk", {-8, 3, 0});
  Step();
  DragWorld({kept->transform()->position(), {5, 3.3f, 0}}, 10, mainCamera());
  StepSeconds(1);
  EXPECT_EQ(Vector3::one, kept->transform()->localScale()) << "passes over the bin untouched";

  // Taken before the drag, because junk must not be touched once the bin has destroyed its object.
  Engine::Handle<GameObject> gone(junk->gameObject());
  DragWorld({junk->transform()->position(), {5.2f, 3.3f, 0}}, 10, mainCamera());
  // Gravity is off right after the drag, so the object does not fall while the bin draws it in.
  EXPECT_FALSE(junk->m_UseGravity);
  StepSeconds(0.7f);
  EXPECT_TRUE(gone) << "still on its way in";
  EXPECT_NEAR(bin->transform()->position().z + 1, gone->transform()->position().z, 1e-4f);
  // Brings the time to 0.9 s. The two checks thus enclose the 0.8 s delay, at 0.7 s and 0.9 s.
  StepSeconds(0.2f);
  EXPECT_FALSE(gone);
  EXPECT_EQ("RecycleBin", OneShots().back());
}

TEST_F(KitchenSmallPropsTest, AnOpaqueSplatSurvivesFiveBroomPassesAndTheSixthSweepsItAway) {
  auto* broom = MakeObject<Broom>("Broom", {-5, 3, 0});
  broom->m_CanOrder = false;
  MakeTrigger(broom->gameObject(), {1, 1});
  GameObject* splat = GameObject::Create("Fallen", scene().floors[0]->transform());
  splat->transform()->set_position({0, 3, 0});
  splat->AddComponent<Engine::BoxCollider2D>();
  auto* view = splat->AddComponent<Engine::SpriteRenderer>();
  Engine::Handle<GameObject> kept(splat);
  auto pass = [&] {
    // The broom goes right onto the splat and then five units off, with two frames at each end.
    // Without the way back the broom would stay in one contact and count as a single pass.
    broom->transform()->set_position({0, 3, 0});
    StepFrames(2);
    broom->transform()->set_position({-5, 3, 0});
    StepFrames(2);
  };
  for (int32_t i = 0; i < 5; ++i) pass();
  // An assertion and not an expectation, because the lines below read the splat's sprite, which is
  // gone if the splat is.
  ASSERT_TRUE(kept) << "five passes leave it";
  // The splat can no longer be seen but still exists: fading alone does not remove it, and it
  // takes one more pass.
  EXPECT_GT(view->color().a, 0);
  EXPECT_LT(view->color().a, 1e-5f) << "invisible";
  pass();
  EXPECT_FALSE(kept);
}

TEST_F(KitchenSmallPropsTest, TheBroomsSwishFollowsItsSpeedAndFadesWhenHeldStill) {
  auto* broom = MakeObject<Broom>("Broom", {0, 3, 0});
  broom->m_CanOrder = false;
  auto* sound = broom->gameObject()->AddComponent<Engine::AudioSource>();
  Step();
  // Moves one unit between stay calls and steps no frame. The first call finds the broom where it
  // already was, so 19 moves have to bring the volume close to 1 without passing it.
  for (int32_t i = 0; i < 20; ++i) {
    broom->transform()->set_position({static_cast<float>(i), 3, 0});
    broom->ActionStay({});
  }
  EXPECT_GT(sound->volume, 0.99f);
  EXPECT_LE(sound->volume, 1.0f);
  for (int32_t i = 0; i < 10; ++i) broom->ActionStay({});
  EXPECT_LT(sound->volume, 0.001f) << "held still";
}

TEST_F(KitchenSmallPropsTest, DoorsTurnToTheirOpenRotationFirstAndTheLampSwitchesOnThenOff) {
  auto* doors = MakeObject<ToggleDoors>("Doors", {0, 3, 0});
  doors->m_CanOrder = false;
  doors->m_OpenRotation = {0, 120, 0};
  auto* swing = doors->gameObject()->AddComponent<TweenRotation>();
  swing->duration = 0.3f;
  // Makes the swing run on scaled game time. It takes 0.3 s, so it is over within the 0.5 s waited
  // after each tap.
  swing->ignoreTimeScale = false;
  swing->set_enabled(false);
  auto* lamp = MakeObject<ToggleLamp>("Lamp", {5, 3, 0});
  lamp->m_CanOrder = false;
  GameObject* light = GameObject::Create("Light", lamp->transform());
  light->SetActive(false);
  lamp->m_Target = light;
  Step();
  TapWorld({0, 3, 0}, mainCamera());
  StepSeconds(0.5f);
  // The flag is false while the doors stand at 120 degrees, so tell their position by the rotation
  // and not by this flag.
  EXPECT_FALSE(doors->m_IsOpened);
  EXPECT_NEAR(120, doors->transform()->localEulerAngles().y, 1e-3f);
  EXPECT_EQ("Doors2", OneShots().back());
  TapWorld({0, 3, 0}, mainCamera());
  StepSeconds(0.5f);
  EXPECT_NEAR(0, doors->transform()->localEulerAngles().y, 1e-3f);
  EXPECT_EQ("Doors1", OneShots().back());

  TapWorld({5, 3, 0}, mainCamera());
  EXPECT_TRUE(light->activeSelf());
  EXPECT_EQ("LightOn", OneShots().back());
  TapWorld({5, 3, 0}, mainCamera());
  EXPECT_FALSE(light->activeSelf());
  EXPECT_EQ("LightOff", OneShots().back());
}

TEST_F(KitchenSmallPropsTest, ATouchedFlagLeavesItsSlotAtOnce) {
  auto* slot = MakeObject<InteractableObject>("FlagSlot", {0, 4, 0});
  slot->m_CanOrder = false;
  // The slot lies at the same point as the flag. With its collider off, the touch can only reach
  // the flag.
  slot->GetComponent<Engine::BoxCollider2D>()->set_enabled(false);
  auto* flag = MakeObject<FlagSnapper>("Flag", {0, 4, 0});
  flag->m_CanOrder = false;
  flag->transform()->SetParent(slot->transform(), true);
  Step();
  Touch(0).Begin(Engine::Vector2(mainCamera().WorldToScreenPoint({0, 4, 0})));
  Step();
  // Checked while the finger is still down: the flag returns to the floor on the press, without
  // waiting for a drag or a release.
  EXPECT_EQ(scene().floors[0]->transform(), flag->transform()->parent());
  Touch(0).End();
  Step();
}

TEST_F(KitchenSmallPropsTest, JewelleryRefusesAHolderOfAnotherNameOrOneAlreadyHolding) {
  auto* piece = MakeObject<JeweleryMountOnly>("Ring", {0, 3, 0});
  piece->m_TargetName = "RingHolder";
  auto* holder = MakeObject<SnapperHolder>("RingHolder", {3, 3, 0});
  auto* stranger = MakeObject<SnapperHolder>("NeckHolder", {6, 3, 0});
  Step();
  // Set by hand because no finger touches the piece here.
  piece->m_Pressed = true;
  EXPECT_FALSE(piece->CanAddToTarget(stranger->gameObject()));
  // The accepted case sits between the two refusals and differs from each in one point: the
  // holder's name, or its being in use.
  EXPECT_TRUE(piece->CanAddToTarget(holder->gameObject()));
  holder->m_HoldingObject = true;
  EXPECT_FALSE(piece->CanAddToTarget(holder->gameObject())) << "already holding";
  holder->m_HoldingObject = false;

  // The mount has to be known first, since showing the piece as worn marks this holder as taken
  // and resetting it frees the holder again.
  piece->m_CurrentMount = holder->gameObject();
  piece->ApplyMountVisual(true);
  EXPECT_TRUE(holder->m_HoldingObject) << "nothing else snaps there";
  EXPECT_EQ("WearClothes", OneShots().back());
  piece->ResetVisual();
  EXPECT_FALSE(holder->m_HoldingObject);
}

TEST_F(KitchenSmallPropsTest, ATakenExpandedInstanceUnfoldsItsPartsAndScaleTargetEasesToItsSize) {
  auto* item = MakeObject<ExpandedInstance>("Dispenser", {0, 3, 0});
  item->m_CanOrder = false;
  GameObject* part = GameObject::Create("Part", item->transform());
  part->SetActive(false);
  auto* grow = GameObject::Create("Grow", scene().floors[0]->transform())->AddComponent<ScaleTarget>();
  grow->m_Target = 2;
  grow->m_Speed = 1;
  Step();
  TapWorld({0, 3, 0}, mainCamera());
  EXPECT_TRUE(item->m_Dublicated);
  EXPECT_TRUE(part->activeSelf());
  StepSeconds(0.5f);
  // The scale moves as a vector: at most 1 a second along the diagonal from (1, 1, 1) to (2, 2, 2).
  EXPECT_GT(grow->transform()->localScale().x, 1.25f);
  // The diagonal is about 1.73 long, so 0.5 s adds about 0.29 to each axis and x is near 1.29.
  // Scaling each axis separately would give 1.5 and break the upper limit.
  EXPECT_LT(grow->transform()->localScale().x, 1.4f);
  StepSeconds(1.5f);
  // Compared exactly: after 2 s, more than the 1.73 s needed, the scale must rest on the target
  // and not hover near it.
  EXPECT_EQ(Vector3(2, 2, 2), grow->transform()->localScale());

  const std::vector<int32_t> items{1, 2, 3};
  // Drops the given number of items from the front and returns the rest. A number equal to the
  // size, 3, or beyond it, 9, gives an empty list.
  EXPECT_EQ((std::vector<int32_t>{2, 3}), GameExtensions::Splice(items, 1));
  EXPECT_TRUE(GameExtensions::Splice(items, 3).empty());
  EXPECT_TRUE(GameExtensions::Splice(items, 9).empty());
}

}  // namespace
}  // namespace GameTesting
