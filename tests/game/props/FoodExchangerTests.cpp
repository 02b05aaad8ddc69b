/*
 * Tests a machine that swallows food dropped into its opening and hands out one output of the
 * matching recipe, taking the outputs in turn. The fixture builds the machine, one bread recipe
 * and its inactive output templates; the tests then drag real food with simulated touches and let
 * time pass. Results are read from m_CanChange, which is false while an exchange runs, from
 * handles that turn false once their object is destroyed, and from the active outputs found on the
 * floor.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/GravityObject.hpp"
#include "game/props/FoodExchanger.hpp"
#include "game/props/ObjectInstanceCreator.hpp"
#include "tests/game/props/PropsTestScene.hpp"

namespace GameTesting {
namespace {

using Engine::GameObject;
using Engine::Vector3;

// Floor 0 with its ground's top at y 1; the machine's 3 × 3 opening around (0, 4), a bread recipe of
// three outputs (templates standing at x 4, 5 and 6), and breads to drop into it.
class FoodExchangerTest : public PropsTest {
 protected:
  void SetUp() override {
    PropsTest::SetUp();
    MakeGround("Ground", -20, 20, 1);
    bread = Engine::Sprite::Create(nullptr, Engine::Rect(0, 0, 50, 50), {0.5f, 0.5f});
    machine = MakeObject<FoodExchanger>("FoodExchanger", {0, 4, 0});
    machine->m_CanOrder = false;
    MakeTrigger(machine->gameObject(), {3, 3});
    // In world space this is (0, 4.5), the point where most drops below let go, and the create
    // position comes to (1, 3).
    GameObject::Create("DestroyPosition", machine->transform())->transform()->set_localPosition({0, 0.5f, 0});
    GameObject::Create("CreatePosition", machine->transform())->transform()->set_localPosition({1, -1, 0});
    ChangableObject recipe;
    recipe.Name = "Bread";
    // The same sprite that Bread puts on each food, so the food fits this recipe.
    recipe.m_Input = bread;
    // Gives Output0 to Output2 at x 4, 5 and 6.
    for (int32_t i = 0; i < 3; ++i) recipe.m_Outputs.emplace_back(Output("Output" + std::to_string(i), 4.0f + i));
    machine->m_Changables.push_back(recipe);
    Step();
  }
  // Makes a template on the floor. It stays inactive, which is how OutputsOnFloor tells it from
  // the copies handed out under the same name.
  GameObject* Output(const std::string& name, float x) {
    GameObject* output = GameObject::Create(name, scene().floors[0]->transform());
    output->transform()->set_position({x, 2, 0});
    output->SetActive(false);
    return output;
  }
  // The tag is left to the caller because two different tags count as exchangeable.
  GravityObject* Bread(const std::string& name, const std::string& tag, Vector3 at) {
    auto* food = MakeObject<GravityObject>(name, at);
    food->gameObject()->set_tag(tag);
    food->gameObject()->AddComponent<Engine::SpriteRenderer>()->set_sprite(bread);
    return food;
  }
  // Drags the food from where it lies to the point and lets it go there.
  void DropAt(GravityObject* food, Vector3 at) { DragWorld({food->transform()->position(), at}, 10, mainCamera()); }
  // Lists the active children of the floor whose names start with "Output", in child order. The
  // order matters to the first test, which compares the whole list, repeats included.
  std::vector<std::string> OutputsOnFloor() {
    std::vector<std::string> names;
    auto* floor = scene().floors[0]->transform();
    for (int32_t i = 0; i < floor->childCount(); ++i)
      if (GameObject* child = floor->GetChild(i)->gameObject(); child->activeSelf() && child->name().starts_with("Output"))
        names.push_back(child->name());
    return names;
  }

  Engine::Sprite* bread = nullptr;
  FoodExchanger* machine = nullptr;
};

TEST_F(FoodExchangerTest, ThreeOutputsComeInTurnAndStartOverOnTheFourthExchange) {
  for (int32_t i = 0; i < 4; ++i) {
    // The handle can be asked after the food is destroyed, where a plain pointer would dangle. Odd
    // rounds use the second tag, so both tags are tried.
    Engine::Handle<GravityObject> food(Bread("Bread", i % 2 ? "FoodExchangableNoEat" : "FoodExchangable", {-5, 3, 0}));
    Step();
    DropAt(food.get(), {0, 4.5f, 0});
    EXPECT_FALSE(machine->m_CanChange) << "exchange " << i;
    // The food is gone after 0.4 s, but the machine is ready only later: the next wait brings the
    // total to 3.2 s.
    StepSeconds(0.4f);
    EXPECT_FALSE(food) << "swallowed, exchange " << i;
    StepSeconds(2.8f);
    EXPECT_TRUE(machine->m_CanChange) << "ready again, exchange " << i;
  }
  EXPECT_EQ((std::vector<std::string>{"Output0", "Output1", "Output2", "Output0"}), OutputsOnFloor());
  auto* floor = scene().floors[0]->transform();
  // By now the template and two copies share this name. The template was added first, in SetUp,
  // and the last check relies on Find returning it.
  GameObject* first = floor->Find("Output0")->gameObject();
  for (int32_t i = 0; i < floor->childCount(); ++i)
    if (GameObject* child = floor->GetChild(i)->gameObject(); child->activeSelf() && child->name() == "Output1") {
      // The template of Output1 stands at 4 + 1 = 5, and a copy may land up to 0.2 to either side;
      // the rest of the tolerance is for rounding.
      EXPECT_NEAR(5, child->transform()->position().x, 0.2f + 1e-4f) << "landed at its template's x";
      EXPECT_EQ(Vector3::one, child->transform()->localScale());
    }
  EXPECT_FALSE(first->activeSelf()) << "the template stays put";
}

TEST_F(FoodExchangerTest, AnItemReleasedFartherThanFiveIsNotTakenAndItemsDroppedDuringAnExchangeAreIgnored) {
  // A height of 12 makes the opening reach from y -2 to 10, so a point can lie inside it and still
  // be too far from the machine at (0, 4). The release at (1.4, 9.4) is 1.4 across and 5.4 up,
  // about 5.58 away.
  machine->GetComponent<Engine::BoxCollider2D>()->set_size({3, 12});
  GravityObject* far = Bread("FarBread", "FoodExchangable", {-5, 3, 0});
  Step();
  // Overlapping the opening, but its release point lies more than 5 from the machine.
  DragWorld({far->transform()->position(), {0, 4.5f, 0}, {1.4f, 9.4f, 0}}, 10, mainCamera());
  StepSeconds(0.5f);
  EXPECT_TRUE(machine->m_CanChange);
  EXPECT_TRUE(far->gameObject()->activeSelf());
  // Back to the usual opening for the second half, which is about timing and not distance.
  machine->GetComponent<Engine::BoxCollider2D>()->set_size({3, 3});

  GravityObject* first = Bread("Bread1", "FoodExchangable", {-5, 3, 0});
  GravityObject* second = Bread("Bread2", "FoodExchangable", {-8, 3, 0});
  Step();
  DropAt(first, {0, 4.5f, 0});
  Engine::Handle<GravityObject> late(second);
  // No time is stepped on purpose between the two drops, so the first exchange is still running
  // when this food arrives.
  DropAt(second, {0.5f, 4.5f, 0});
  // Longer than the 3.2 s that one exchange is given above, so a second output would have shown up
  // if the late food had started one.
  StepSeconds(4);
  EXPECT_TRUE(late) << "dropped during the exchange, left alone";
  EXPECT_EQ(1u, OutputsOnFloor().size());
  EXPECT_TRUE(machine->m_CanChange);
}

TEST_F(FoodExchangerTest, OnlyTheFirstMatchingRecipeSwallowsAndOneWithoutOutputsLeavesTheMachineReady) {
  ChangableObject empty;
  empty.Name = "Nothing";
  empty.m_Input = bread;
  // Put in front of the bread recipe with the same input, so it is the first match although it has
  // nothing to give.
  machine->m_Changables.insert(machine->m_Changables.begin(), empty);
  GravityObject* food = Bread("Bread", "FoodExchangable", {-5, 3, 0});
  Step();
  ExpectConsoleError("FoodExchanger: the recipe Nothing of FoodExchanger has no outputs");
  DropAt(food, {0, 4.5f, 0});
  StepSeconds(3.5f);
  EXPECT_TRUE(machine->m_CanChange);
  // The food has to survive this half, because it is dropped again below through the same plain
  // pointer.
  EXPECT_TRUE(food->gameObject()->activeSelf()) << "not swallowed";
  EXPECT_TRUE(OutputsOnFloor().empty());

  machine->m_Changables.erase(machine->m_Changables.begin());
  // With the empty recipe gone, the bread recipe is now listed twice, and both entries still have
  // index 0.
  machine->m_Changables.push_back(machine->m_Changables[0]);
  DropAt(food, {0, 4.5f, 0});
  StepSeconds(3.5f);
  EXPECT_EQ(1u, OutputsOnFloor().size()) << "the second match hands out nothing";
  // The recipe that was used moves on to its next output, while its twin keeps its place.
  EXPECT_EQ(1, machine->m_Changables[0].m_Index);
  EXPECT_EQ(0, machine->m_Changables[1].m_Index);
}

TEST_F(FoodExchangerTest, ASwallowedShelfItemLeavesNoCopyBehind) {
  // The creator sits on the food itself, so dragging the food is also taking an item from the
  // shelf.
  auto* creator = MakeObject<ObjectInstanceCreator>("ShelfBread", {-5, 3, 0});
  GameObject* food = creator->gameObject();
  food->set_tag("FoodExchangable");
  food->AddComponent<Engine::SpriteRenderer>()->set_sprite(bread);
  food->AddComponent<GravityObject>()->m_UseGravity = false;
  creator->m_Dublicated = true;
  Step();
  Engine::Handle<GameObject> item(food);
  DragWorld({food->transform()->position(), {0, 4.5f, 0}}, 10, mainCamera());
  // Short enough that the item still exists, which the two checks through the handle need.
  StepSeconds(0.1f);
  EXPECT_FALSE(item->GetComponent<ObjectInstanceCreator>()) << "its creator goes at once";
  EXPECT_FALSE(item->GetComponent<GravityObject>()->m_UseGravity);
  StepSeconds(3);
  EXPECT_FALSE(item);
  EXPECT_EQ(1u, OutputsOnFloor().size());
}

}  // namespace
}  // namespace GameTesting
