#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/maths/Quaternion.hpp"
#include "game/ObjectBottom.hpp"
#include "game/props/CarBackdoors.hpp"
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
    GameObject* doors = GameObject::Create("BackDoors", car->transform());
    doors->transform()->set_localPosition({2, 0, -0.5f});
    doors->AddComponent<Engine::BoxCollider2D>();
    doors->AddComponent<ObjectBottom>();
    doors->AddComponent<InteractableObject>()->m_CanOrder = false;
    auto* swing = doors->AddComponent<TweenRotation>();
    swing->duration = 0.3f;
    swing->ignoreTimeScale = false;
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
  Step();
  ASSERT_TRUE(car->m_Collider);
  EXPECT_FALSE(car->m_Collider->enabled());
  struct Step {
    Vector3 tap;
    bool opened;
    const char* sound;
  };
  const Step steps[] = {{{0, 3, 0}, true, "open"}, {{2, 3, 0}, false, "close"}, {{2, 3, 0}, true, "open"},
                        {{0, 3, 0}, false, "close"}};
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << s.tap.x << " " << s.sound);
    size_t before = OneShots().size();
    TapWorld(s.tap, mainCamera());
    StepSeconds(0.5f);
    EXPECT_EQ(s.opened, car->m_IsOpened);
    EXPECT_EQ(s.opened, car->m_Collider->enabled());
    EXPECT_LT(DoorsOff(*car, s.opened ? 0 : CarBackdoors::kClosedDegrees), 0.05f);
    std::vector<std::string> shots = OneShots();
    ASSERT_EQ(before + 1, shots.size()) << "one sound a swing";
    EXPECT_EQ(s.opened ? scene().clips[0]->name() : scene().clips[1]->name(), shots.back());
  }
}

}  // namespace
}  // namespace GameTesting
