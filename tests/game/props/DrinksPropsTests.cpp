#include <gtest/gtest.h>

#include <string>

#include "engine/animation/ParticleSystem.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "game/FillWaterToGlass.hpp"
#include "game/GravityObject.hpp"
#include "game/Snapper.hpp"
#include "game/SoundManager.hpp"
#include "game/props/DrinksMashineButton.hpp"
#include "game/props/DrinksMashineSnapperHolder.hpp"
#include "tests/game/props/PropsTestScene.hpp"

namespace GameTesting {
namespace {

using Engine::GameObject;
using Engine::Vector3;

// A cup that counts the level steps it is given and keeps the colour poured into it.
class CountingCup : public FillWaterToGlass {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "CountingCup";
  int32_t steps = 0;
  Engine::Color color;
  void SetWaterLevel(float value) override {
    FillWaterToGlass::SetWaterLevel(value);
    ++steps;
  }
  void SetColor(Engine::Color c) override { color = c; }
};

class DrinksPropsTest : public PropsTest {
 protected:
  void SetUp() override {
    PropsTest::SetUp();
    MakeGround("Ground", -20, 20, 1);
  }
  // The sound objects under the sound manager playing the clip now.
  int32_t Playing(const std::string& clip) {
    int32_t count = 0;
    for (auto* source : scene().sounds->GetComponentsInChildren<Engine::AudioSource>())
      if (source->clip && source->clip->name() == clip && source->isPlaying()) ++count;
    return count;
  }
};

TEST_F(DrinksPropsTest, TheShowButtonRunsItsSpoutAndSoundForASecond) {
  auto* button = MakeObject<DrinksMashineButton>("Button", {0, 3, 0});
  button->m_SoundRun = SoundType::CoffeMashine2;
  button->m_Particle = GameObject::Create("Spout", button->transform())->AddComponent<Engine::ParticleSystem>();
  button->m_Particle->emission.enabled = false;
  Step();
  TapWorld({0, 3, 0}, mainCamera());
  EXPECT_TRUE(button->m_Particle->emission.enabled);
  EXPECT_EQ(1, Playing("CoffeMashine2"));
  StepSeconds(0.9f);
  EXPECT_TRUE(button->m_Particle->emission.enabled);
  StepSeconds(0.2f);
  EXPECT_FALSE(button->m_Particle->emission.enabled);
  EXPECT_EQ(0, Playing("CoffeMashine2"));
}

TEST_F(DrinksPropsTest, ASnappedCupFillsInOneHundredAndOneFramesAfterItsMachinesWait) {
  struct Case {
    const char* machineName;
    float wait;
  };
  const Engine::Color cola(0.4f, 0.1f, 0, 1);
  for (const Case& c : {Case{"CoffeMashine", 1.9f}, Case{"Lemonade", 0.5f}}) {
    SCOPED_TRACE(c.machineName);
    GameObject* machine = GameObject::Create(c.machineName, scene().floors[0]->transform());
    auto* slot = MakeObject<DrinksMashineSnapperHolder>("Slot", {5, 3, 0});
    slot->transform()->SetParent(machine->transform(), true);
    auto* trigger = slot->GetComponent<Engine::BoxCollider2D>();
    trigger->set_isTrigger(true);
    trigger->set_size({2, 2});
    slot->m_SnapName = "Cup";
    slot->m_Particle = GameObject::Create("Spout", slot->transform())->AddComponent<Engine::ParticleSystem>();
    slot->m_Particle->main.startColor = Engine::MinMaxGradient(cola);
    auto* gravity = MakeStanding<GravityObject>("Cup", {0, 1.5f, 0});
    gravity->gameObject()->AddComponent<Snapper>();
    auto* cup = gravity->gameObject()->AddComponent<CountingCup>();
    Step();
    EXPECT_FALSE(slot->m_Particle->emission.enabled);

    DragWorld({{0, 1.5f, 0}, {5, 2.8f, 0}}, 20, mainCamera());
    ASSERT_EQ(slot->transform(), cup->transform()->parent());
    StepSeconds(0.3f + c.wait - 0.05f);
    EXPECT_EQ(0, cup->steps) << "still waiting";
    StepSeconds(0.1f);
    EXPECT_GT(cup->steps, 0);
    EXPECT_TRUE(slot->m_Particle->emission.enabled);
    EXPECT_EQ(cola, cup->color);
    ASSERT_TRUE(StepUntil([&] { return !slot->m_Particle->emission.enabled; }, 200, "the filling ends"));
    EXPECT_EQ(101, cup->steps);
    EXPECT_FLOAT_EQ(1, cup->m_Value);
    std::vector<std::string> shots = OneShots();
    EXPECT_EQ("CoffeMashine3", shots.back());
    Engine::Object::Destroy(machine);
    Engine::Object::Destroy(cup->gameObject());
    Step();
  }
}

}  // namespace
}  // namespace GameTesting
