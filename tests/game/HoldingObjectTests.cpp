/*
 * Covers a shelf line that carries objects. A pressed object that enters the trigger is listed and
 * gets an Up action keyed by the holder, and its release over the line parents it there. It then
 * moves with the carrier until it is dragged off. The first test runs this path with real drags;
 * the other two call the trigger handlers and the acceptance check directly.
 */
#include "game/HoldingObject.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Transform.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "game/GravityObject.hpp"
#include "game/InertableObject.hpp"
#include "tests/game/GameTestScene.hpp"

namespace GameTesting {
namespace {

using Engine::GameObject;
using Engine::Vector3;

// Floor 0 with its ground's top at y 1; a trolley standing at x 0 whose shelf line, 1 wide, lies on
// its top (y 2), and a cup standing at x −8.
class HoldingObjectTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    BuildGame();
    MakeGround("Ground", -20, 20, 1);
    trolley = MakeStanding<InertableObject>("Trolley", {0, 1.5f, 0});
    GameObject* shelf = GameObject::Create("Shelf", trolley->transform());
    shelf->transform()->set_localPosition({0, 0.5f, 0});
    auto* trigger = shelf->AddComponent<Engine::BoxCollider2D>();
    trigger->set_isTrigger(true);
    // The trigger is wider than the line: it covers x −1.5 to 1.5 and y 1.5 to 2.5 in the world,
    // while the line ends at −0.5 and 0.5. An object can thus be accepted beside the line and then
    // has to be moved onto it.
    trigger->set_size({3, 1});
    shelf->AddComponent<Engine::Rigidbody2D>()->set_bodyType(Engine::RigidbodyType2D::Kinematic);
    holder = shelf->AddComponent<HoldingObject>();
    holder->m_Width = 1;
    cup = MakeStanding<GravityObject>("Cup", {-8, 1.5f, 0});
    Step();
  }
  void DragTo(GameObject* object, Vector3 to) { DragWorld({object->transform()->position(), to}, 20, mainCamera()); }

  InertableObject* trolley = nullptr;
  HoldingObject* holder = nullptr;
  GravityObject* cup = nullptr;
};

TEST_F(HoldingObjectTest, ACupReleasedOverTheLineStandsOnItRidesAlongAndTheNextTouchTakesItBack) {
  EXPECT_EQ(trolley, holder->m_Parent.get()) << "the parent's gravity object";
  // The cup ends at (0.6, 2.5), inside the trigger but 0.1 past the line's end, so its x is pulled
  // back to 0.5.
  DragTo(cup->gameObject(), {0.6f, 2.1f, 0});  // the cup 0.4 above the finger
  StepSeconds(0.4f);
  ASSERT_EQ(holder->transform(), cup->transform()->parent());
  EXPECT_TRUE(cup->m_IsHolding);
  EXPECT_FALSE(cup->m_UseGravity || cup->m_CanOrder);
  Vector3 line = holder->transform()->position();
  Vector3 at = cup->transform()->position();
  EXPECT_NEAR(0.5f, at.x, 1e-4f) << "kept on the line's right end";
  EXPECT_NEAR(line.y + 0.5f, at.y, 1e-4f) << "its bottom on the line";
  EXPECT_NEAR(line.z - 0.1f - 0.02f, at.z, 1e-4f) << "in front, the most at the right end";

  // The trolley covers y 1 to 2 and the trigger starts at 1.5, so a finger at 1.2 grabs the
  // trolley and not the shelf.
  DragWorld({{0, 1.2f, 0}, {6, 1.2f, 0}}, 20, mainCamera());  // below the shelf's trigger
  StepSeconds(1);
  EXPECT_EQ(holder->transform(), cup->transform()->parent()) << "rode along";
  EXPECT_NEAR(trolley->transform()->position().x + 0.5f, cup->transform()->position().x, 1e-4f);
  EXPECT_GT(trolley->transform()->position().x, 5);

  DragTo(cup->gameObject(), {-6, 5, 0});
  StepSeconds(1);
  EXPECT_EQ(scene().floors[0]->transform(), cup->transform()->parent());
  EXPECT_FALSE(cup->m_IsHolding);
  EXPECT_TRUE(cup->m_UseGravity && cup->m_CanOrder);
  EXPECT_NEAR(1.5f, cup->transform()->position().y, 1e-4f);
  EXPECT_TRUE(holder->m_HoldingObjects.empty());
  EXPECT_FALSE(cup->IsKeyExists(ActionType::Up, holder->gameObject()));
}

TEST_F(HoldingObjectTest, ACupOverTheLineOfAMovingCarrierStaysListed) {
  auto* collider = cup->GetComponent<Engine::Collider2D>();
  // The press comes first because the holder refuses a cup that is not pressed.
  cup->SetPressed(true);
  holder->OnTriggerEnter2D(collider);
  ASSERT_EQ(1u, holder->m_HoldingObjects.size());
  EXPECT_TRUE(cup->IsKeyExists(ActionType::Up, holder->gameObject()));
  trolley->m_IsDraggable = true;
  // While the carrier is dragged an exit is ignored, so the cup keeps both its place in the list
  // and its Up action. The same call removes both once the drag is over.
  holder->OnTriggerExit2D(collider);
  EXPECT_EQ(1u, holder->m_HoldingObjects.size());
  EXPECT_TRUE(cup->IsKeyExists(ActionType::Up, holder->gameObject()));
  trolley->m_IsDraggable = false;
  holder->OnTriggerExit2D(collider);
  EXPECT_TRUE(holder->m_HoldingObjects.empty());
  EXPECT_FALSE(cup->IsKeyExists(ActionType::Up, holder->gameObject()));
}

TEST_F(HoldingObjectTest, WhatTheLineRefuses) {
  struct Case {
    std::string what;
    std::function<void()> arrange;
  };
  GameObject* plain = GameObject::Create("Plain");
  for (const Case& c : std::vector<Case>{
           {"a dragged carrier", [&] { trolley->m_IsDraggable = true; }},
           {"a falling carrier", [&] { trolley->m_IsFalling = true; }},
           {"a carrier in free ride", [&] { trolley->m_FreeRide = true; }},
           {"a cup not pressed", [&] { cup->SetPressed(false); }},
           {"a cup that may not be held", [&] { cup->m_CanBeHolding = false; }},
       }) {
    SCOPED_TRACE(c.what);
    // Each round starts from a state the line accepts, so the refusal after arrange comes from
    // that one change and not from a flag left by the round before.
    trolley->m_IsDraggable = trolley->m_IsFalling = trolley->m_FreeRide = false;
    cup->m_CanBeHolding = true;
    cup->SetPressed(true);
    EXPECT_TRUE(holder->CanAddObject(cup->gameObject()));
    c.arrange();
    EXPECT_FALSE(holder->CanAddObject(cup->gameObject()));
  }
  // The trolley is pressed so that a missing press is not what refuses it.
  trolley->SetPressed(true);
  EXPECT_FALSE(holder->CanAddObject(trolley->gameObject())) << "its own carrier";
  EXPECT_FALSE(holder->CanAddObject(plain)) << "no gravity object";
}

}  // namespace
}  // namespace GameTesting
