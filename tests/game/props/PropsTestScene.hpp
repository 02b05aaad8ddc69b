#pragma once
#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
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
  // The object's box collider becomes a trigger of the size on a kinematic body, so that it reports
  // the objects it overlaps.
  static void MakeTrigger(Engine::GameObject* object, Engine::Vector2 size) {
    auto* collider = object->GetComponent<Engine::BoxCollider2D>();
    collider->set_isTrigger(true);
    collider->set_size(size);
    object->AddComponent<Engine::Rigidbody2D>()->set_bodyType(Engine::RigidbodyType2D::Kinematic);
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
