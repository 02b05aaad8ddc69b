/*
 * Plays a coffee machine through taps, drags and stepped frames, and checks the cups it serves.
 * The fixture builds the whole hierarchy under one machine object before the first Step: button,
 * spout and an inactive template cup whose tween describes the slide. The tests tap the button,
 * let time pass, then find the new cup through Served and time its filling through
 * FramesOfFilling. A cup counts as finished when its m_CanDrag turns true, so the fixture has to
 * create cups with that flag off.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/ParticleSystem.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "game/GravityObject.hpp"
#include "game/TweenLocalPosition.hpp"
#include "game/props/CoffeBoxButton.hpp"
#include "game/props/FillableWaterGlass.hpp"
#include "tests/game/props/PropsTestScene.hpp"

namespace GameTesting {
namespace {

using Engine::GameObject;
using Engine::Vector3;

// Floor 0 with its ground's top at y 1 and a coffee machine: its button at (2, 4), its spout at
// (0, 3.5) and the template of its cups, which slide from the left under the spout in 0.3 s.
class CoffeeMachineTest : public PropsTest {
 protected:
  // The button's mask is 1 << 4 and Cup puts its objects on layer 4; the two must stay in step.
  static constexpr int32_t kWaterLayer = 4;
  void SetUp() override {
    PropsTest::SetUp();
    MakeGround("Ground", -20, 20, 1);
    machine = GameObject::Create("CoffeMashine", scene().floors[0]->transform());
    button = MakeObject<CoffeBoxButton>("Button", {2, 4, 0});
    button->m_CanOrder = false;
    button->m_OnPosition = button->transform()->localPosition() + Vector3(0, 0, 0.05f);
    button->m_MaskWater = 1 << kWaterLayer;
    button->transform()->SetParent(machine->transform(), true);
    GameObject* spout = GameObject::Create("Particle", machine->transform());
    spout->transform()->set_position({0, 3.5f, 0});
    spout->AddComponent<Engine::ParticleSystem>();
    FillableWaterGlass* reference = Cup("CoffeCupReference", {-1, 2.5f, 0});
    reference->gameObject()->SetActive(false);
    auto* slide = reference->gameObject()->AddComponent<TweenLocalPosition>();
    // Read after Cup has parented the glass, so both ends are local to the machine: the slide adds
    // 1 to x and takes the cup from -1 to 0, under the spout.
    slide->from = reference->transform()->localPosition();
    slide->to = slide->from + Vector3(1, 0, 0);
    slide->duration = 0.3f;
    slide->ignoreTimeScale = false;
    Step();
  }
  FillableWaterGlass* Cup(const std::string& name, Vector3 at) {
    auto* gravity = MakeStanding<GravityObject>(name, at);
    gravity->m_UseGravity = false;
    gravity->m_CanOrder = false;
    gravity->m_CanDrag = false;
    gravity->transform()->SetParent(machine->transform(), true);
    GameObject* own = gravity->gameObject();
    own->set_layer(kWaterLayer);
    auto* glass = own->AddComponent<FillableWaterGlass>();
    glass->m_CanOrder = false;
    GameObject::Create("PotWater", gravity->transform())
        ->AddComponent<Engine::MeshRenderer>()
        ->set_sharedMaterial(Engine::Material::New("Coffee"));
    return glass;
  }
  // The served cups: the machine's active glasses other than `besides`.
  FillableWaterGlass* Served(const FillableWaterGlass* besides = nullptr) {
    // The inactive template is skipped. With several cups active the first one found is returned,
    // hence the parameter to leave out a known glass.
    for (auto* glass : machine->GetComponentsInChildren<FillableWaterGlass>())
      if (glass != besides && glass->gameObject()->activeSelf()) return glass;
    return nullptr;
  }
  // Frames from the first step of the glass's filling until it may be dragged.
  int32_t FramesOfFilling(FillableWaterGlass* glass) {
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(StepUntil([&] { return glass->m_Value > 0; }, 200, "the filling begins"));
    int32_t frames = 0;
    auto* gravity = glass->GetComponent<GravityObject>();
    // The cap of 300 ends the loop if the cup is never released; the caller's comparison with 101
    // then fails instead of hanging.
    while (!gravity->m_CanDrag && frames < 300) {
      Step();
      ++frames;
    }
    return frames;
  }

  GameObject* machine = nullptr;
  CoffeBoxButton* button = nullptr;
};

TEST_F(CoffeeMachineTest, ACupIsServedAndFillsInOneHundredAndOneFramesThenCanBeDragged) {
  Vector3 off = button->transform()->localPosition();
  TapWorld({2, 4, 0}, mainCamera());
  EXPECT_EQ(off, button->transform()->localPosition()) << "back out after the tap";
  // The two waits bracket the serving time: nothing at 1.4 s, a cup at 1.6 s.
  StepSeconds(1.4f);
  EXPECT_EQ(nullptr, Served()) << "served after 1.5 s";
  StepSeconds(0.2f);
  FillableWaterGlass* cup = Served();
  ASSERT_NE(nullptr, cup);
  EXPECT_EQ(machine->transform(), cup->transform()->parent());
  EXPECT_EQ(101, FramesOfFilling(cup));
  EXPECT_FLOAT_EQ(1, cup->m_Value);
  EXPECT_EQ(button->m_Color, cup->m_Material->color());
  EXPECT_FALSE(button->m_Particle->emission.enabled);
  EXPECT_EQ("CoffeMashine3", OneShots().back());

  DragWorld({cup->transform()->position(), {-4, 3, 0}}, 12, mainCamera());
  EXPECT_EQ(scene().floors[0]->transform(), cup->transform()->parent()) << "taken to its floor";
  EXPECT_NEAR(-4, cup->transform()->position().x, 0.3f) << "dragged";
}

TEST_F(CoffeeMachineTest, AGlassAlreadyUnderTheSpoutFillsAndANewCupStillComes) {
  // Active and already at x 0, so Served without an argument could return this glass in place of
  // the new cup.
  FillableWaterGlass* waiting = Cup("Glass", {0, 2.5f, 0});
  Step();
  TapWorld({2, 4, 0}, mainCamera());
  // 1.5 s until the cup is served, 0.4 s to cover its 0.3 s slide, and 0.1 s to spare.
  StepSeconds(1.5f + 0.4f + 0.1f);
  EXPECT_GT(waiting->m_Value, 0) << "the glass under the spout fills";
  ASSERT_NE(nullptr, Served(waiting)) << "and a cup is served";
  StepSeconds(3);
  EXPECT_FLOAT_EQ(1, waiting->m_Value);
  EXPECT_FLOAT_EQ(1, Served(waiting)->m_Value);
}

}  // namespace
}  // namespace GameTesting
