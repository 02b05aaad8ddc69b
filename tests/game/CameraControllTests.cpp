/*
 * Follows the elevator rides, the panning and the view limits of the camera controller in a
 * building of four floors. ElevatorSwitchFloor takes over the new floor number and turns input off
 * at once; tweens then run as time is stepped, and the end of the ride leaves one floor active and
 * input on. Floor bases stand 10.5 apart and the camera looks 5 above a base, so floor 2 puts it
 * at 21 + 5. Pans and held objects move the same camera sideways, within limits that depend on the
 * view's width.
 */
#include "game/CameraControll.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "External/Services/Ads/Runtime/AdsManager.hpp"
#include "External/Services/Ads/Runtime/IAdsManager.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxRef.hpp"
#include "engine/async/Task.hpp"
#include "engine/core/Transform.hpp"
#include "game/InteractableObject.hpp"
#include "game/ObjectBottom.hpp"
#include "tests/game/GameTestScene.hpp"

namespace GameTesting {
namespace {

using Engine::Vector3;

class CameraControllTest : public GameTest {
 protected:
  CameraControll& camera() { return *scene().camera; }
  std::vector<int32_t> ActiveFloors() {
    std::vector<int32_t> active;
    for (size_t i = 0; i < scene().floors.size(); ++i)
      if (scene().floors[i]->gameObject()->activeSelf()) active.push_back(static_cast<int32_t>(i));
    return active;
  }
  int32_t ConsoleLines(const std::string& text) {
    int32_t count = 0;
    for (const Engine::ConsoleEntry& entry : console().entries()) count += entry.message == text ? 1 : 0;
    return count;
  }
  // Any `which` other than 1 gives the second door. The tests read a door's direction from
  // amountPerDelta: above 0 it opens, below 0 it closes.
  PropertyTween& Door(int32_t floor, int32_t which) {
    const CameraControll::DoorTweens& doors = camera().m_DoorTweens[static_cast<size_t>(floor)];
    return which == 1 ? *doors.d1 : *doors.d2;
  }
  Vector3 CameraPosition() { return scene().mainCamera->transform()->position(); }
};

TEST_F(CameraControllTest, InitStandsTheCameraOnTheCurrentFloorWithOnlyThatFloorActive) {
  // The callback sets the floor before the controller's Init reads it.
  BuildGame([](GameTestScene& s) { s.camera->m_CurrentFloor = 2; });
  EXPECT_FLOAT_EQ(1280.0f / 720.0f, camera().m_CameraRatio);
  EXPECT_EQ(std::vector<int32_t>{2}, ActiveFloors());
  EXPECT_FLOAT_EQ(21 + 5, CameraPosition().y);
  EXPECT_FLOAT_EQ(21, scene().cabin->transform()->localPosition().y);
  EXPECT_TRUE(Door(2, 1).enabled() && Door(2, 2).enabled()) << "the doors open";
  EXPECT_FALSE(Door(0, 1).enabled());
}

TEST_F(CameraControllTest, AFloorOutsideTheBuildingWritesRetAndCountsNoRide) {
  BuildGame();
  // Floors run from 0 to 3, so these are the nearest numbers outside at either end. The calls must
  // leave before they touch the ride count or the input.
  for (int32_t floor : {4, -1}) camera().ElevatorSwitchFloor(floor, 0);
  EXPECT_EQ(2, ConsoleLines("ret"));
  EXPECT_EQ(0, CameraControll::timesChanged());
  EXPECT_EQ(0, camera().m_CurrentFloor);
  EXPECT_TRUE(scene().inputs->m_InputsEnabled);
  EXPECT_EQ(std::vector<int32_t>{0}, ActiveFloors());
}

TEST_F(CameraControllTest, ARideKeepsInputOffAndEndsOnItsFloorWithOnlyThatFloorActive) {
  BuildGame();
  StepSeconds(1);  // the doors of floor 0 have opened
  camera().ElevatorSwitchFloor(2, 0);
  EXPECT_EQ(1, CameraControll::timesChanged());
  EXPECT_EQ(2, camera().m_CurrentFloor);
  EXPECT_FALSE(scene().inputs->m_InputsEnabled);
  // The floor left and the floor ahead are both active until the ride ends.
  EXPECT_EQ((std::vector<int32_t>{0, 2}), ActiveFloors());
  EXPECT_TRUE(Door(0, 1).enabled() && Door(0, 1).amountPerDelta() < 0) << "the doors of the floor left close";
  ASSERT_TRUE(StepUntil([&] { return scene().inputs->m_InputsEnabled; }, 200, "the ride ends"));
  EXPECT_EQ(std::vector<int32_t>{2}, ActiveFloors());
  EXPECT_FLOAT_EQ(21 + 5, CameraPosition().y);
  EXPECT_TRUE(Door(2, 1).amountPerDelta() > 0 && Door(2, 2).amountPerDelta() > 0) << "the doors there open";
  StepSeconds(1);
  EXPECT_FLOAT_EQ(21, scene().cabin->transform()->localPosition().y);
}

TEST_F(CameraControllTest, ASecondRideDuringTheFirstRetargetsTheCameraWithOneSecondOfTravel) {
  BuildGame();
  Step();
  camera().ElevatorSwitchFloor(1, 0);
  StepSeconds(0.5f);
  camera().ElevatorSwitchFloor(2, 0);
  TweenPosition& tween = *camera().m_Tween;
  // The second call gives the tween a new target and a full second, so input returns between 0.9
  // and 1.1 seconds after that call, and floor 1 is not left active on the way.
  EXPECT_FLOAT_EQ(1, tween.duration);
  EXPECT_FLOAT_EQ(21 + 5, tween.to.y);
  StepSeconds(0.9f);
  EXPECT_FALSE(scene().inputs->m_InputsEnabled) << "input stays off until the retargeted tween ends";
  StepSeconds(0.2f);
  EXPECT_TRUE(scene().inputs->m_InputsEnabled);
  EXPECT_FLOAT_EQ(21 + 5, CameraPosition().y);
  EXPECT_EQ(std::vector<int32_t>{2}, ActiveFloors());
}

TEST_F(CameraControllTest, RiddenObjectsInTheCabinTakeTheFloor) {
  BuildGame();
  // The box rides because it is a child of the cabin. Both components on it must take the floor,
  // not just the first one found, and they do so within the call.
  Engine::GameObject* box = Engine::GameObject::Create("Box", scene().cabin->transform());
  box->AddComponent<ObjectBottom>();
  auto* first = box->AddComponent<InteractableObject>();
  auto* second = box->AddComponent<InteractableObject>();
  camera().ElevatorSwitchFloor(3, 0);
  EXPECT_EQ(3, first->m_Floor());
  EXPECT_EQ(3, second->m_Floor());
}

TEST_F(CameraControllTest, AReleasedPanGlidesOn33FramesAtShrinkingSteps) {
  BuildGame();
  Step();
  Drag({{700, 300}, {600, 300}}, 10);
  EXPECT_FLOAT_EQ(1, camera().m_DragPower);
  EXPECT_GT(CameraPosition().x, 0) << "the camera followed the finger";
  std::vector<float> steps;
  // Sixty frames are more than the glide lasts, so the list also shows that it stops; frames
  // without movement are left out.
  for (int32_t frame = 0; frame < 60; ++frame) {
    float before = CameraPosition().x;
    Step();
    if (CameraPosition().x != before) steps.push_back(CameraPosition().x - before);
  }
  ASSERT_EQ(33u, steps.size());
  for (size_t i = 1; i < steps.size(); ++i) EXPECT_LT(steps[i], steps[i - 1]);
  EXPECT_LE(camera().m_DragPower, 0.01f);
}

TEST_F(CameraControllTest, TheViewStaysInItsRangeWidenedBySoftOffsetWhileDragged) {
  BuildGame();
  // Half the view's width is 5 × 1.778 = 8.89. The view's edge, not its centre, may reach x ±20,
  // so the centre stops at ±11.11, or at ±12.11 with the soft offset of 1.
  float half = 5 * camera().m_CameraRatio;
  struct Case {
    bool soft;
    float x;
    float expected;
  };
  for (const Case& c : {Case{false, 0, 0}, Case{false, 100, 20 - half}, Case{true, 100, 21 - half},
                        Case{false, -100, -20 + half}, Case{true, -100, -21 + half}}) {
    Vector3 limited = camera().LimitPosition(c.soft, {c.x, 7, -10});
    EXPECT_FLOAT_EQ(c.expected, limited.x) << c.soft << " " << c.x;
    EXPECT_EQ(Vector3(limited.x, 7, -10), limited);
  }
  EXPECT_FALSE(camera().IsOutOfScreen({20 - half, 0, 0}));
  // Half a unit past the limit already counts as out, though the soft offset would still allow it.
  EXPECT_TRUE(camera().IsOutOfScreen({20.5f - half, 0, 0}));
}

TEST_F(CameraControllTest, AViewDraggedIntoTheSoftOffsetEasesBackInside) {
  BuildGame();
  float limit = 20 - 5 * camera().m_CameraRatio;
  scene().mainCamera->transform()->set_position({limit, 5, -10});
  Step();
  Drag({{700, 300}, {400, 300}}, 10);
  // Dragging may carry the camera up to 1 unit past the limit; the three seconds that follow ease
  // it back.
  EXPECT_GT(CameraPosition().x, limit);
  EXPECT_LE(CameraPosition().x, limit + 1);
  StepSeconds(3);
  EXPECT_NEAR(limit, CameraPosition().x, 0.001f);
}

TEST_F(CameraControllTest, AHeldObjectAtTheLeftEdgeScrollsTowardWorldXZero) {
  BuildGame();
  scene().mainCamera->transform()->set_position({5, 5, -10});
  auto* box = MakeObject<InteractableObject>("Box", {5, 5, 0});
  Step();
  Vector3 boxOnScreen = mainCamera().WorldToScreenPoint(box->transform()->position());
  Touch(0).Begin({boxOnScreen.x, boxOnScreen.y});
  Step();
  // Held 10 pixels from the left edge, the object scrolls the view to x 0, well before the limit
  // of −11.11. Near the right edge, at 1275 of 1280 pixels, the view runs on to its limit.
  Touch(0).Move({10, boxOnScreen.y});
  StepSeconds(5);
  EXPECT_FLOAT_EQ(0, CameraPosition().x) << "not the view's left limit";
  EXPECT_FLOAT_EQ(-10, CameraPosition().z);
  Touch(0).Move({1275, boxOnScreen.y});
  StepSeconds(10);
  EXPECT_NEAR(20 - 5 * camera().m_CameraRatio, CameraPosition().x, 0.001f);
}

TEST_F(CameraControllTest, TheFloorSideSetsTheCameraLocalXAndFindsTheMainCameraWhenUnset) {
  BuildGame();
  // Cleared so that SetFloorSide has to find the main camera and store it.
  camera().m_Camera = nullptr;
  camera().SetFloorSide(true);
  EXPECT_EQ(scene().mainCamera, camera().m_Camera.get());
  EXPECT_FLOAT_EQ(6, scene().mainCamera->transform()->localPosition().x);
  camera().SetFloorSide(false);
  EXPECT_FLOAT_EQ(-6, scene().mainCamera->transform()->localPosition().x);
}

TEST_F(CameraControllTest, TheDragPowerIsTheSampleCountUnlessTheMeanIsZero) {
  BuildGame();
  // The result is a number of samples, not their mean: an empty list gives 0, two zeros have a
  // mean of 0 and give 1, and adding 0.5 makes three samples and gives 3.
  EXPECT_EQ(0, camera().GetAvarageDragPower());
  camera().AddDragPower(0);
  camera().AddDragPower(0);
  EXPECT_EQ(1, camera().GetAvarageDragPower());
  camera().AddDragPower(0.5f);
  EXPECT_EQ(3, camera().GetAvarageDragPower());
  // By now 33 samples have been added and the list keeps 30, so 0, 0 and 0.5 fall out and the
  // first one left is 1.
  for (int32_t i = 0; i < 30; ++i) camera().AddDragPower(static_cast<float>(i + 1));
  ASSERT_EQ(30u, camera().m_DragPowerList.size());
  EXPECT_EQ(1, camera().m_DragPowerList.front()) << "the oldest samples went";
  EXPECT_EQ(30, camera().m_DragPowerList.back());
}

TEST_F(CameraControllTest, AFloorResolvesFromThePositionForMinusOneAndClampsIntoTheBuilding) {
  BuildGame([](GameTestScene& s) { s.camera->m_CurrentFloor = 1; });
  // Only −1 asks for a lookup by position; other numbers are clamped, 7 to 3 and −3 to 0. A point
  // on no floor gives the current floor, 1: y 10.2 lies just below floor 1, which starts at 10.5,
  // and x 20 is the right edge, which no longer belongs to floor 0.
  struct Case {
    int32_t floor;
    Vector3 position;
    int32_t expected;
  };
  for (const Case& c : {Case{-1, {0, 22, 0}, 2}, Case{-1, {0, 10.2f, 0}, 1}, Case{-1, {100, 0, 0}, 1},
                        Case{-1, {20, 0, 0}, 1}, Case{2, {0, 0, 0}, 2}, Case{7, {}, 3}, Case{-3, {}, 0}})
    EXPECT_EQ(c.expected, camera().ResolveFloor(c.floor, c.position)) << c.floor << " " << c.position.ToString();
}

TEST_F(CameraControllTest, AZeroSizeFloorGivesItsEdgeAndIsLoggedOnce) {
  ExpectConsoleError("CameraControll: floor 1 has a rectangle of zero size");
  BuildGame([](GameTestScene& s) { s.camera->m_FloorRects[1].set_width(0); });
  // Without a width x cannot be divided and becomes 0, while y still works: (15.5 − 10.5) / 10 =
  // 0.5.
  EXPECT_EQ(Engine::Vector2(0, 0.5f), camera().NormalizedOnFloor(1, {3, 15.5f}));
  EXPECT_EQ(Engine::Vector2(0, 0), camera().NormalizedOnFloor(1, {3, 10.5f}));
  int32_t logged = 0;
  for (const Engine::ConsoleEntry& entry : console().entries())
    logged += entry.message.find("zero size") != std::string::npos ? 1 : 0;
  EXPECT_EQ(1, logged);
}

Engine::Task<bool> Shown() { co_return true; }

// Counts what the rides ask and answers with CanShow, whose show it counts too.
class CountingAds final : public Quillon::Services::Ads::IAdsManager {
 public:
  Engine::Task<Quillon::Services::Ads::RewardedAdShowResult> ShowRewarded() override {
    co_return Quillon::Services::Ads::RewardedAdShowResult::NoAd;
  }
  std::shared_ptr<const Quillon::Services::Ads::IInterstitialResult> GetInterstitial() override {
    ++asked;
    // The callback may outlive this object, so it holds the shared counter and not `this`.
    auto shows = this->shows;
    return std::make_shared<Quillon::Services::Ads::CanShow>([shows] {
      ++*shows;
      return Shown();
    });
  }
  bool IsRewardedAvailable() const override { return false; }
  bool IsInitializedAndEnabled() const override { return true; }
  std::vector<Quillon::Services::Ads::AdNetworkType> GetAllAvailableAdsFor(
      Quillon::Services::Ads::AdType) const override {
    return {};
  }
  void RegisterLevelChange() override { ++levelChanges; }

  int32_t levelChanges = 0;
  int32_t asked = 0;
  std::shared_ptr<int32_t> shows = std::make_shared<int32_t>(0);
};

TEST_F(CameraControllTest, EveryRideButTheThirdOfAFirstLaunchOffersALevelChangeAndAnInterstitial) {
  BuildGame();
  auto ads = std::make_shared<CountingAds>();
  // The cast reaches the writable reference behind Instance(), through which the counting manager
  // is put in place before the first ride.
  auto instance =
      std::dynamic_pointer_cast<Fablet::core::reactive::IRxRef<std::shared_ptr<Quillon::Services::Ads::IAdsManager>>>(
          Quillon::Services::Ads::AdsManager::Instance());
  ASSERT_TRUE(instance);
  instance->set_value(ads);
  for (int32_t floor : {1, 2, 3, 2}) {
    camera().ElevatorSwitchFloor(floor, 0);
    // Long enough for a ride to end before the next begins. Four rides less the third leave 3 for
    // each count.
    StepSeconds(1.5f);
  }
  EXPECT_EQ(3, ads->levelChanges) << "not on the third ride, which shows the promo popup";
  EXPECT_EQ(3, ads->asked);
  EXPECT_EQ(3, *ads->shows);
}

TEST_F(CameraControllTest, ARefusedInterstitialIsLoggedWithTheResult) {
  BuildGame();
  // No ads manager has been put in place here, so the request is refused, and the refusal is
  // logged within the call.
  camera().ElevatorSwitchFloor(1, 0);
  EXPECT_EQ(1, ConsoleLines("CameraControll: Not showing interstitial ad because the result was NotYetInitialized."));
}

}  // namespace
}  // namespace GameTesting
