/*
 * Drives two street props in a stepped test world: a car whose back doors open and close when
 * tapped, and background cars that drive past one after another. The car test builds its object by
 * hand, lets it start with one step, then taps and reads back the flag, the inner collider, the
 * door angle and the sounds. The background test tells a moving car by two states together, an
 * active object and an enabled tween. Both props' tweens run on scaled time.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/maths/Quaternion.hpp"
#include "game/ObjectBottom.hpp"
#include "game/props/BackgroundCars.hpp"
#include "game/props/CarBackdoors.hpp"
#include "packages/propertytween/TweenPosition.hpp"
#include "packages/propertytween/TweenRotation.hpp"
#include "tests/game/props/PropsTestScene.hpp"

namespace GameTesting {
namespace {

using Engine::GameObject;
using Engine::Vector3;

class StreetPropsTest : public PropsTest {
 protected:
  // The car at (0, 3) with its doors (a touchable box at x 2, swinging in 0.3 s) and the collider
  // inside.
  CarBackdoors* Car() {
    auto* car = MakeObject<CarBackdoors>("Car", {0, 3, 0});
    car->m_CanOrder = false;
    car->gameObject()->AddComponent<Engine::AudioSource>()->playOnAwake = false;
    car->m_OpenSound = scene().clips[0];
    car->m_CloseSound = scene().clips[1];
    // Neither m_Collider nor m_OpenTween is assigned here. The children and the doors' tween are
    // in place before the first Step(), after which the test expects m_Collider to be set.
    GameObject* doors = GameObject::Create("BackDoors", car->transform());
    doors->transform()->set_localPosition({2, 0, -0.5f});
    doors->AddComponent<Engine::BoxCollider2D>();
    doors->AddComponent<ObjectBottom>();
    doors->AddComponent<InteractableObject>()->m_CanOrder = false;
    auto* swing = doors->AddComponent<TweenRotation>();
    swing->duration = 0.3f;
    swing->ignoreTimeScale = false;
    // Starts disabled, so the doors stay put until a tap sets them swinging.
    swing->set_enabled(false);
    GameObject::Create("Collider", car->transform())->AddComponent<Engine::BoxCollider2D>();
    return car;
  }
  // Degrees between the doors' turn and the turn about x.
  static float DoorsOff(const CarBackdoors& car, float x) {
    return Engine::Quaternion::Angle(car.m_OpenTween->transform()->localRotation(), Engine::Quaternion::Euler(x, 0, 0));
  }
};

TEST_F(StreetPropsTest, TapsOnTheCarOrItsDoorsSwingThemAndTheInsideWorksOnlyWhileOpen) {
  CarBackdoors* car = Car();
  // Comes before the struct below, whose name hides the fixture's Step() for the rest of the test.
  Step();
  ASSERT_TRUE(car->m_Collider);
  EXPECT_FALSE(car->m_Collider->enabled());
  struct Step {
    Vector3 tap;
    bool opened;
    const char* sound;
  };
  // The car starts closed and each tap flips it, wherever it lands: car, doors, doors, car give
  // open, close, open, close. The doors' spot is the car's x 0 plus their local x 2.
  const Step steps[] = {{{0, 3, 0}, true, "open"}, {{2, 3, 0}, false, "close"}, {{2, 3, 0}, true, "open"},
                        {{0, 3, 0}, false, "close"}};
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << s.tap.x << " " << s.sound);
    size_t before = OneShots().size();
    TapWorld(s.tap, mainCamera());
    // Longer than the 0.3 s swing, so the angle is read at rest.
    StepSeconds(0.5f);
    EXPECT_EQ(s.opened, car->m_IsOpened);
    EXPECT_EQ(s.opened, car->m_Collider->enabled());
    EXPECT_LT(DoorsOff(*car, s.opened ? 0 : CarBackdoors::kClosedDegrees), 0.05f);
    std::vector<std::string> shots = OneShots();
    // An assertion rather than an expectation, because back() below needs at least one entry.
    ASSERT_EQ(before + 1, shots.size()) << "one sound a swing";
    EXPECT_EQ(s.opened ? scene().clips[0]->name() : scene().clips[1]->name(), shots.back());
  }
}

TEST_F(StreetPropsTest, TheBackgroundCarsDriveOneAtATimeAfterWholeSecondWaits) {
  GameObject* background = GameObject::Create("Background");
  GameObject::Create("Destination", background->transform())->transform()->set_position({10, 0, 0});
  for (const char* name : {"BGCar1", "BGCar2", "BGCar3"}) {
    GameObject* car = GameObject::Create(name, background->transform());
    car->transform()->set_position({-10, 1, 0});
    auto* drive = car->AddComponent<TweenPosition>();
    drive->duration = 1;
    drive->ignoreTimeScale = false;
    drive->set_enabled(false);
  }
  auto* cars = background->AddComponent<BackgroundCars>();
  Step();
  ASSERT_EQ(3u, cars->m_Cars.size());
  for (auto& car : cars->m_Cars) EXPECT_FALSE(car->gameObject()->activeSelf()) << "parked out of sight at start";
  // A car that has arrived stays active for a while with its tween disabled, so both conditions
  // are needed to tell it from one on the road.
  auto driving = [&]() -> GameObject* {
    for (auto& car : cars->m_Cars)
      if (car->gameObject()->activeSelf() && car->enabled()) return car->gameObject();
    return nullptr;
  };
  for (int32_t drive = 0; drive < 3; ++drive) {
    SCOPED_TRACE(drive);
    for (auto& car : cars->m_Cars)
      EXPECT_TRUE(!car->gameObject()->activeSelf() || !car->enabled()) << "none drives";
    StepSeconds(1.9f);
    EXPECT_EQ(nullptr, driving()) << "at least two seconds' wait";
    // At 50 steps a second this allows 5 s on top of the 1.9 s already waited.
    ASSERT_TRUE(StepUntil([&] { return driving() != nullptr; }, 5 * 50, "a car drives"));
    GameObject* car = driving();
    EXPECT_EQ(Vector3(-10, 1, 0), car->transform()->position()) << "from where it started";
    ASSERT_TRUE(StepUntil([&] { return driving() == nullptr; }, 60, "it arrives"));
    EXPECT_EQ(Vector3(10, 0, 0), car->transform()->position());
    EXPECT_TRUE(car->activeSelf());
    if (drive == 2) {
      StepSeconds(2.05f);
      EXPECT_FALSE(car->activeSelf()) << "switched off 2 s after arriving";
    }
  }
}

}  // namespace
}  // namespace GameTesting
