/*
 * Tests the machines that pour drinks: a button that runs a spout for show, a slot that fills a
 * snapped cup, and a juicer that takes in a fruit and pours its colour. A counting cup stands in
 * for the real glass, so the tests can check the number of level steps, the colour and the final
 * level. Spouts are observed through their emission flag, which is on while a machine pours. Most
 * waits come in pairs just before and just after the expected moment, so changing a machine's
 * timing means changing both.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/ParticleSystem.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "game/FillWaterToGlass.hpp"
#include "game/GravityObject.hpp"
#include "game/ObjectColor.hpp"
#include "game/Snapper.hpp"
#include "game/SoundManager.hpp"
#include "game/props/DrinksMashineButton.hpp"
#include "game/props/DrinksMashineSnapperHolder.hpp"
#include "game/props/JuiceMashine.hpp"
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
  // Calls the base first, so m_Value keeps following the real filling while each call is counted.
  void SetWaterLevel(float value) override {
    FillWaterToGlass::SetWaterLevel(value);
    ++steps;
  }
  // Does not call the base: the colour is merely recorded, and the cup needs no renderer or
  // material to receive it.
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
    // A source may have no clip, so that is tested before its name is read. Finished sources do
    // not count even if they still hold the clip.
    for (auto* source : scene().sounds->GetComponentsInChildren<Engine::AudioSource>())
      if (source->clip && source->clip->name() == clip && source->isPlaying()) ++count;
    return count;
  }
};

TEST_F(DrinksPropsTest, TheShowButtonRunsItsSpoutAndSoundForASecond) {
  auto* button = MakeObject<DrinksMashineButton>("Button", {0, 3, 0});
  button->m_SoundRun = SoundType::CoffeMashine2;
  button->m_Particle = GameObject::Create("Spout", button->transform())->AddComponent<Engine::ParticleSystem>();
  // Switched off by hand, so that the emission seen after the tap is the button's doing.
  button->m_Particle->emission.enabled = false;
  Step();
  TapWorld({0, 3, 0}, mainCamera());
  EXPECT_TRUE(button->m_Particle->emission.enabled);
  EXPECT_EQ(1, Playing("CoffeMashine2"));
  // The first check is at 0.9 s and the second at 1.1 s, one on each side of the full second.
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
  // Both rounds build the same slot, spout and cup. The machine's name is the one thing that
  // differs in the setup, and with it the wait changes from 1.9 s to 0.5 s.
  for (const Case& c : {Case{"CoffeMashine", 1.9f}, Case{"Lemonade", 0.5f}}) {
    SCOPED_TRACE(c.machineName);
    GameObject* machine = GameObject::Create(c.machineName, scene().floors[0]->transform());
    auto* slot = MakeObject<DrinksMashineSnapperHolder>("Slot", {5, 3, 0});
    slot->transform()->SetParent(machine->transform(), true);
    auto* trigger = slot->GetComponent<Engine::BoxCollider2D>();
    trigger->set_isTrigger(true);
    trigger->set_size({2, 2});
    // Has to equal the name of the cup's object, "Cup", for the slot to accept it.
    slot->m_SnapName = "Cup";
    slot->m_Particle = GameObject::Create("Spout", slot->transform())->AddComponent<Engine::ParticleSystem>();
    slot->m_Particle->main.startColor = Engine::MinMaxGradient(cola);
    auto* gravity = MakeStanding<GravityObject>("Cup", {0, 1.5f, 0});
    gravity->gameObject()->AddComponent<Snapper>();
    auto* cup = gravity->gameObject()->AddComponent<CountingCup>();
    Step();
    // Nothing in the test has switched the spout off; the slot did so itself during the first
    // frame.
    EXPECT_FALSE(slot->m_Particle->emission.enabled);

    DragWorld({{0, 1.5f, 0}, {5, 2.8f, 0}}, 20, mainCamera());
    ASSERT_EQ(slot->transform(), cup->transform()->parent());
    // Filling is due 0.3 s plus the wait after the drop. For the first machine that is 2.2 s: the
    // checks fall at 2.15 s, with no step yet, and at 2.25 s, with the first steps done.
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
    // Destroying the machine takes its slot along. Both must be gone before the second round,
    // which puts a new slot and a new cup in the same places.
    Engine::Object::Destroy(machine);
    Engine::Object::Destroy(cup->gameObject());
    Step();
  }
}

// A juice machine at (0, 4) with a 2 × 2 trigger, its way in, its spout at (0, 3) and a counting cup
// on the water layer under the spout.
class JuiceMachineTest : public DrinksPropsTest {
 protected:
  static constexpr int32_t kWaterLayer = 4;
  void SetUp() override {
    DrinksPropsTest::SetUp();
    machine = MakeObject<JuiceMashine>("Juicer", {0, 4, 0});
    machine->m_CanOrder = false;
    // Matches the layer given to the cup below; a cup on another layer would not be found under
    // the spout.
    machine->m_MaskWater = 1 << kWaterLayer;
    GameObject* own = machine->gameObject();
    auto* trigger = own->GetComponent<Engine::BoxCollider2D>();
    trigger->set_isTrigger(true);
    trigger->set_size({2, 2});
    // Gives the trigger a body of its own that neither gravity nor contacts can move.
    own->AddComponent<Engine::Rigidbody2D>()->set_bodyType(Engine::RigidbodyType2D::Kinematic);
    GameObject::Create("MovePosition", machine->transform())->transform()->set_localPosition({0, 0.5f, 0});
    GameObject::Create("MovePosition2", machine->transform())->transform()->set_localPosition({0, 0.2f, 0.3f});
    GameObject::Create("Pivot", machine->transform())->AddComponent<Engine::Animator>();
    GameObject* spout = GameObject::Create("Particle", machine->transform());
    // One below the machine's centre, so at (0, 3) in the world, with the cup under it at y 2.3.
    spout->transform()->set_localPosition({0, -1, 0});
    spout->AddComponent<Engine::ParticleSystem>();
    cup = MakeObject<CountingCup>("Cup", {0, 2.3f, 0});
    cup->m_CanOrder = false;
    cup->gameObject()->set_layer(kWaterLayer);
    Step();
  }
  GravityObject* Fruit(const char* tag, bool coloured) {
    auto* fruit = MakeStanding<GravityObject>("Fruit", {-5, 1.5f, 0});
    fruit->gameObject()->set_tag(tag);
    // Without this component a fruit has no colour to give, which is the case the refusal test
    // needs.
    if (coloured) fruit->gameObject()->AddComponent<ObjectColor>()->m_Color = orange;
    Step();
    return fruit;
  }

  JuiceMashine* machine = nullptr;
  CountingCup* cup = nullptr;
  const Engine::Color orange{1, 0.5f, 0, 1};
};

TEST_F(JuiceMachineTest, AFruitReleasedIntoTheMachineIsJuicedIntoTheCupInFiftyOneFrames) {
  // The machine destroys the fruit, so it is held by a handle that can be asked afterwards whether
  // it still exists.
  Engine::Handle<GameObject> fruit(Fruit("Fruit", true)->gameObject());
  Engine::Animator* animator = machine->m_Animator.get();
  EXPECT_FALSE(animator->enabled());
  DragWorld({{-5, 1.5f, 0}, {0, 4, 0}}, 20, mainCamera());
  EXPECT_EQ(orange, machine->m_Color);
  // At 0.6 s the fruit is still there but shrinking from its scale of 1; by 0.9 s it is gone and
  // the animator runs. A second later the animator stops and the pour begins.
  StepSeconds(0.6f);
  EXPECT_LT(fruit->transform()->localScale().x, 0.6f) << "drawn in";
  StepSeconds(0.3f);
  EXPECT_FALSE(fruit) << "gone into the machine";
  EXPECT_TRUE(animator->enabled()) << "working";
  EXPECT_EQ(0, cup->steps);
  StepSeconds(1);
  EXPECT_FALSE(animator->enabled());
  EXPECT_TRUE(machine->m_Particle->emission.enabled);
  EXPECT_EQ(orange, cup->color);
  ASSERT_TRUE(StepUntil([&] { return !machine->m_Particle->emission.enabled; }, 200, "the pour ends"));
  // A juice pour reaches the full level in 51 steps, about half of the 101 that the snapped cup
  // takes above.
  EXPECT_EQ(51, cup->steps);
  EXPECT_FLOAT_EQ(1, cup->m_Value);
}

TEST_F(JuiceMachineTest, FoodWithoutAColourOrPassingOverIsNotTakenAndAPourOverNothingRunsASecond) {
  GravityObject* food = Fruit("Food", false);
  DragWorld({{-5, 1.5f, 0}, {0, 4, 0}}, 20, mainCamera());
  // An accepted fruit is gone after 0.9 s, so two seconds are ample to show that this one was left
  // alone.
  StepSeconds(2);
  ASSERT_TRUE(food);
  EXPECT_EQ(1, food->transform()->localScale().x);
  EXPECT_EQ(Engine::Color(1, 1, 1, 1), machine->m_Color);
  Engine::Handle<GameObject> passing(Fruit("Fruit", true)->gameObject());
  DragWorld({{-5, 1.5f, 0}, {0, 4, 0}, {5, 4, 0}}, 20, mainCamera());
  StepSeconds(1);
  EXPECT_EQ(orange, machine->m_Color) << "passing over gives the colour";
  EXPECT_TRUE(passing) << "but only a release inside is taken";

  // With no cup under the spout the pour cannot end by filling one, so it has to end by time.
  Engine::Object::Destroy(cup->gameObject());
  Engine::Handle<GameObject> fruit(Fruit("FoodExchangable", true)->gameObject());
  DragWorld({{-5, 1.5f, 0}, {0, 4, 0}}, 20, mainCamera());
  // These 1.9 s are the same moment at which the first juice test finds the spout running; one
  // second more and it must be off.
  StepSeconds(0.8f + 1.1f);
  EXPECT_TRUE(machine->m_Particle->emission.enabled);
  StepSeconds(1);
  EXPECT_FALSE(machine->m_Particle->emission.enabled) << "a second over nothing";
  EXPECT_FALSE(fruit);
}

TEST_F(JuiceMachineTest, ATapRunsTheMachineForASecond) {
  // The trigger reaches from y 3 to 5, so this point is still on the machine. No fruit is
  // involved: the tap alone starts the animator.
  TapWorld({0, 4.5f, 0}, mainCamera());
  EXPECT_TRUE(machine->m_Animator->enabled());
  StepSeconds(1.1f);
  EXPECT_FALSE(machine->m_Animator->enabled());
}

}  // namespace
}  // namespace GameTesting
