#include <gtest/gtest.h>

#include <string>

#include "engine/animation/ParticleSystem.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Transform.hpp"
#include "game/SoundManager.hpp"
#include "game/props/DrinksMashineButton.hpp"
#include "game/props/RegisterGameProps.hpp"
#include "tests/game/GameTestScene.hpp"

namespace GameTesting {
namespace {

using Engine::GameObject;
using Engine::Vector3;

class DrinksPropsTest : public GameTest {
 protected:
  void RegisterComponents(Engine::ComponentRegistry& registry) override {
    GameTest::RegisterComponents(registry);
    RegisterGamePropsComponents(registry);
  }
  void SetUp() override {
    GameTest::SetUp();
    BuildGame();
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

}  // namespace
}  // namespace GameTesting
