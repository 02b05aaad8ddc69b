#pragma once
#include "engine/core/ComponentRegistry.hpp"
#include "game/props/RegisterGameProps.hpp"
#include "tests/game/CharacterTestScene.hpp"
#include "tests/game/GameTestScene.hpp"

namespace GameTesting {

// A built game scene with the props' components registered.
class PropsTest : public GameTest {
 protected:
  void RegisterComponents(Engine::ComponentRegistry& registry) override {
    GameTest::RegisterComponents(registry);
    RegisterGamePropsComponents(registry);
  }
  void SetUp() override {
    GameTest::SetUp();
    BuildGame();
  }
};

// A game scene with characters and the props' components registered.
class CharacterPropsTest : public CharacterTest {
 protected:
  void RegisterComponents(Engine::ComponentRegistry& registry) override {
    CharacterTest::RegisterComponents(registry);
    RegisterGamePropsComponents(registry);
  }
};

}  // namespace GameTesting
