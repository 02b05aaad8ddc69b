/*
 * Drives a cash register and its sliding drawer with simulated drags and taps, then checks text,
 * light, sounds and transforms. The fixture builds the two objects, links them through
 * m_CashDrawer and steps once before a test acts. A test then moves things in world coordinates
 * and lets enough time pass for the tweens, which follow scaled time, to finish before it reads
 * the result. Sounds pile up over a test, so the expected counts are running totals.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Transform.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "engine/render/Text3D.hpp"
#include "game/GravityObject.hpp"
#include "game/PriceObject.hpp"
#include "game/TweenLocalPosition.hpp"
#include "game/props/Cash.hpp"
#include "game/props/CashDrawer.hpp"
#include "packages/propertytween/TweenScale.hpp"
#include "tests/game/props/PropsTestScene.hpp"

namespace GameTesting {
namespace {

using Engine::GameObject;
using Engine::Vector3;

// Floor 0 with its ground's top at y 1, a register at (0, 4) with its text and light, and its drawer
// at (0, 2.5) that slides 2 to the right to open; the drawer keeps notes at half size.
class ShopCounterTest : public PropsTest {
 protected:
  void SetUp() override {
    PropsTest::SetUp();
    MakeGround("Ground", -20, 20, 1);
    cash = MakeObject<Cash>("Cash", {0, 4, 0});
    cash->m_CanOrder = false;
    Trigger(cash->gameObject(), {1.5f, 1.5f});
    // The fixture creates this child and the light but does not assign m_Text or m_TriggerLight,
    // although the tests read both; the register has to pick them up itself.
    GameObject::Create("Text", cash->transform())->AddComponent<Engine::Text3D>();
    GameObject* light = GameObject::Create("Light", cash->transform());
    auto* pulse = light->AddComponent<TweenScale>();
    pulse->from = Vector3::one;
    pulse->to = Vector3::one * 1.5f;
    pulse->duration = 0.2f;
    pulse->ignoreTimeScale = false;
    // The pulse starts disabled on an inactive object, so a lit light in a test can only come from
    // the register.
    pulse->set_enabled(false);
    light->SetActive(false);

    drawer = MakeObject<CashDrawer>("Drawer", {0, 2.5f, 0});
    drawer->m_CanOrder = false;
    Trigger(drawer->gameObject(), {1.5f, 1});
    auto* slide = drawer->gameObject()->AddComponent<TweenLocalPosition>();
    // The start is read back from the placed drawer, so the open end lies 2 to the right of it
    // whatever its parent's offset is.
    slide->from = drawer->transform()->localPosition();
    slide->to = slide->from + Vector3(2, 0, 0);
    slide->duration = 0.3f;
    slide->ignoreTimeScale = false;
    slide->set_enabled(false);
    // A kept note ends up with this child's pose: 0.2 nearer in z than the drawer and at scale
    // 0.5.
    GameObject* reference = GameObject::Create("Reference", drawer->transform());
    reference->transform()->set_localPosition({0, 0, -0.2f});
    reference->transform()->set_localScale(Vector3::one * 0.5f);
    cash->m_CashDrawer = drawer;
    Step();
  }
  // The object must already have a box collider, because the lookup is used without a check.
  static void Trigger(GameObject* object, Engine::Vector2 size) {
    auto* area = object->GetComponent<Engine::BoxCollider2D>();
    area->set_isTrigger(true);
    area->set_size(size);
    object->AddComponent<Engine::Rigidbody2D>()->set_bodyType(Engine::RigidbodyType2D::Kinematic);
  }
  // Items are halved in scale after being placed, and the step lets them start before a drag
  // begins.
  GravityObject* Item(const std::string& name, const std::string& tag, float x) {
    auto* item = MakeStanding<GravityObject>(name, {x, 1.5f, 0});
    item->gameObject()->set_tag(tag);
    item->transform()->set_localScale(Vector3::one * 0.5f);
    Step();
    return item;
  }
  // Counts exact clip names among the one-shots so far; a later expectation of 1 therefore also
  // proves that nothing was added.
  int32_t Heard(const std::string& clip) {
    std::vector<std::string> shots = OneShots();
    return static_cast<int32_t>(std::count(shots.begin(), shots.end(), clip));
  }

  Cash* cash = nullptr;
  CashDrawer* drawer = nullptr;
};

TEST_F(ShopCounterTest, AHeldItemShowsItsPriceAndBeepsOnlyHalfASecondAfterTheRegisterWasEnabled) {
  GravityObject* item = Item("Milk", "Food", -5);
  item->gameObject()->AddComponent<PriceObject>();
  // Switching the register off and on restarts its quiet time just before the item passes over it.
  cash->gameObject()->SetActive(false);
  cash->gameObject()->SetActive(true);
  // The path crosses the register and ends 5 units beside it, so the item is not left lying over
  // the trigger.
  DragWorld({{-5, 1.5f, 0}, {0, 4, 0}, {-5, 4, 0}}, 12, mainCamera());
  EXPECT_EQ("1.99", cash->m_Text->text());
  EXPECT_FALSE(cash->m_TriggerLight->activeSelf()) << "quiet right after enabling";
  EXPECT_EQ(0, Heard("CashBeep"));

  StepSeconds(0.5f);
  // The new price differs from the 1.99 shown before, so the text proves a second reading; 2.5 is
  // shown without a padding zero.
  item->GetComponent<PriceObject>()->m_Price = 2.5f;
  DragWorld({item->transform()->position(), {0, 4, 0}, {-5, 4, 0}}, 12, mainCamera());
  EXPECT_EQ("2.5", cash->m_Text->text());
  EXPECT_EQ(1, Heard("CashBeep"));
  EXPECT_TRUE(cash->m_TriggerLight->activeSelf());
  // 0.3 s outlasts the 0.2 s pulse.
  StepSeconds(0.3f);
  EXPECT_FALSE(cash->m_TriggerLight->activeSelf()) << "off when its flash ends";

  GravityObject* plain = Item("Stone", "Untagged", 5);
  DragWorld({{5, 1.5f, 0}, {0, 4, 0}, {5, 4, 0}}, 12, mainCamera());
  EXPECT_EQ("2.5", cash->m_Text->text()) << "an item without a price shows nothing";
  EXPECT_EQ(1, Heard("CashBeep"));
  EXPECT_TRUE(plain);
}

TEST_F(ShopCounterTest, TapsOnTheRegisterOrItsDrawerOpenAndShutTheDrawer) {
  Vector3 shut = drawer->transform()->position();
  TapWorld({0, 4, 0}, mainCamera());
  // 0.4 s covers the drawer's 0.3 s slide, so the position can be compared exactly.
  StepSeconds(0.4f);
  EXPECT_TRUE(cash->m_IsOpened);
  EXPECT_TRUE(drawer->m_IsOpened);
  EXPECT_EQ(shut + Vector3(2, 0, 0), drawer->transform()->position());
  EXPECT_EQ(1, Heard("CashOpen"));
  // The open drawer has moved from x 0 to x 2, so the tap has to aim at where it is now.
  TapWorld(drawer->transform()->position(), mainCamera());
  StepSeconds(0.4f);
  EXPECT_FALSE(drawer->m_IsOpened);
  EXPECT_EQ(shut, drawer->transform()->position());
  EXPECT_EQ(1, Heard("CashClose"));
}

TEST_F(ShopCounterTest, ANoteReleasedOverTheOpenDrawerFliesInAndIsScaledBackAndFreedWhenTaken) {
  GravityObject* note = Item("Note", "Money", -5);
  // Undoes the half scale given by Item, so that a later 0.5 can only come from the drawer.
  note->transform()->set_localScale(Vector3::one);
  DragWorld({{-5, 1.5f, 0}, {0, 2.5f, 0}}, 12, mainCamera());
  StepSeconds(0.5f);
  EXPECT_NE(drawer->transform(), note->transform()->parent()) << "the drawer is shut";

  TapWorld({0, 4, 0}, mainCamera());
  StepSeconds(0.4f);
  // Taken after the slide has ended; the note is dropped here and its resting place is measured
  // from here.
  Vector3 open = drawer->transform()->position();
  DragWorld({note->transform()->position(), open}, 12, mainCamera());
  StepSeconds(0.4f);
  EXPECT_EQ(drawer->transform(), note->transform()->parent());
  EXPECT_TRUE(Vector3::Distance(open + Vector3(0, 0, -0.2f), note->transform()->position()) < 1e-4f);
  EXPECT_FLOAT_EQ(0.5f, note->transform()->localScale().x);
  EXPECT_FALSE(note->m_UseGravity);
  EXPECT_FALSE(note->m_CanOrder);
  EXPECT_EQ(1, Heard("AddMoneyToCash"));

  DragWorld({note->transform()->position(), {-5, 4, 0}}, 12, mainCamera());
  // One second lets the note fall from y 4 back to its standing height of 1.5.
  StepSeconds(1);
  EXPECT_EQ(nullptr, note->transform()->parent());
  EXPECT_FLOAT_EQ(1, note->transform()->localScale().x);
  EXPECT_TRUE(note->m_UseGravity);
  // The drawer's press event must be gone from the note once it is taken out, or a later touch
  // would still reach the drawer.
  EXPECT_FALSE(note->IsKeyExists(ActionType::Down, drawer->gameObject()));
  EXPECT_NEAR(1.5f, note->transform()->position().y, 1e-3f) << "fell to the ground";
}

}  // namespace
}  // namespace GameTesting
