/*
 * Runs the Christmas gift event in a built game and checks where gifts appear, how many a floor
 * gets, how a box opens and how a new gift falls. The fixture sets the event's name first, then
 * builds the scene with templates and spawn points, and a test enters or rides to a floor and
 * steps time past the one-second wait before gifts are placed. Floors share one stack of
 * templates, so the order of visits decides what is left for later ones. A last suite checks which
 * event name switches the gifts on.
 */
#include "game/XmasGiftsEvent.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/scenes/Resources.hpp"
#include "game/GravityObject.hpp"
#include "game/ObjectBottom.hpp"
#include "game/XmasGiftOpen.hpp"
#include "game/XmasGiftsEvent.Init.hpp"
#include "tests/game/GameTestScene.hpp"

namespace GameTesting {
namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;

// Bits 8 and 9, so 768 in all. Of these, 256 alone is what remains after a gift's first touch.
constexpr int32_t kTwoLayers = 256 | 512;

// A game with the seasonal event switched on: `templates` gift boxes of two toys each, four points in
// front of the camera and `points` spawn points high on every floor (from x −10, 5 apart).
class XmasGiftsTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Has to come before Build: the app holds a gift event only under this name, and event()
    // unwraps it without a check.
    SetSpecialEvent("xmas");
  }
  void Build(int32_t templates, int32_t points = 3) {
    BuildGame([&](GameTestScene& s) {
      auto* event = GameObject::Create("XmasGifts", s.root->transform())->AddComponent<XmasGiftsEvent>();
      // The number of templates is the total supply for the whole game, not for one floor.
      for (int32_t i = 0; i < templates; ++i) event->_gifts.emplace_back(GiftTemplate(i)->transform());
      Transform* inFront = GameObject::Create("InFront", s.root->transform())->transform();
      event->_giftCameraPositionsParent = inFront;
      for (float x : {-3.0f, -1.0f, 1.0f, 3.0f})
        event->_giftCameraPositions.emplace_back(CreateAt("CameraPoint", inFront, {x, 2, 10})->transform());
      for (int32_t floor = 0; floor < GameTestScene::kFloors; ++floor) {
        Floor& room = *s.floors[static_cast<size_t>(floor)];
        // Two below the floor's upper edge, well above the ground, so that a gift placed here has
        // a distance to fall.
        const float top = GameTestScene::FloorRect(floor).yMax() - 2;
        for (int32_t p = 0; p < points; ++p)
          room._xmasGiftsPositions.emplace_back(
              CreateAt("GiftPoint", room.transform(), {-10.0f + 5.0f * static_cast<float>(p), top, 0})->transform());
      }
      s.app->_xmasGiftsEvent = event;
    });
    // Without ground a falling gift or toy would have nothing to land on, so every floor gets its
    // own strip from x −20 to 20.
    for (int32_t floor = 0; floor < GameTestScene::kFloors; ++floor)
      MakeGround("Ground", -20, 20, GroundTop(floor), floor);
    Step();
  }
  // A box or toy at rest has its centre 0.5 above this height, because its ObjectBottom lies 0.5
  // below the centre.
  static float GroundTop(int32_t floor) { return GameTestScene::FloorRect(floor).yMin() + 1; }
  static GameObject* CreateAt(const std::string& name, Transform* parent, Vector3 local) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->set_localPosition(local);
    return object;
  }
  // Builds a closed box with two hidden toys. The box is returned for the event's list and also
  // registered with the resource provider under its own name, for example "Gifts/Gift0" for index
  // 0, so the index must be unique within a test.
  static GameObject* GiftTemplate(int32_t index) {
    const std::string name = "Gift" + std::to_string(index);
    GameObject* box = GameObject::Create(name);
    box->AddComponent<Engine::BoxCollider2D>();
    box->AddComponent<ObjectBottom>()->m_Center = {0, -0.5f, 0};
    // Falling onto layers 8 and 9 until a touch keeps it to the ground's.
    box->AddComponent<GravityObject>()->m_Mask = kTwoLayers;
    auto* open = box->AddComponent<XmasGiftOpen>();
    for (const char* toy : {"ToyA", "ToyB"}) {
      GameObject* inside = CreateAt(toy, box->transform(), {0, 0, 0});
      inside->AddComponent<Engine::BoxCollider2D>();
      inside->AddComponent<ObjectBottom>()->m_Center = {0, -0.5f, 0};
      inside->AddComponent<GravityObject>()->m_DontUseGravityOnStart = false;
      // Hidden while the box is closed; opening the box has to activate the toys as well as move
      // them out.
      inside->SetActive(false);
      open->gifts.emplace_back(inside->transform());
    }
    Engine::Resources::provider().AddTemplate("Gifts/" + name, box);
    return box;
  }
  // Valid only after Build and with the event switched on, since the option is read without asking
  // whether it holds a value.
  XmasGiftsEvent::Init& event() { return *scene().app->xmasInit.unsafeGet(); }
  // The gift boxes standing on the floor now.
  std::vector<XmasGiftOpen*> Gifts(int32_t floor) {
    std::vector<XmasGiftOpen*> gifts;
    Transform* room = scene().floors[static_cast<size_t>(floor)]->transform();
    // Looks at direct children of the floor only. A box that has been opened and destroyed no
    // longer counts, and toys left behind are skipped because they carry no XmasGiftOpen.
    for (int32_t i = 0; i < room->childCount(); ++i)
      if (auto* gift = room->GetChild(i)->GetComponent<XmasGiftOpen>()) gifts.push_back(gift);
    return gifts;
  }
  // The floor switched on from the floor-select screen, as the game state does.
  void Enter(int32_t floor) {
    // The camera is put on the floor before the gifts are asked for, because gifts after an entry
    // are placed relative to the camera. The spawn routine is left running and finishes only as
    // the test steps time.
    scene().camera->m_CurrentFloor = floor;
    scene().camera->FastElevatorSwitch(floor);
    event().SpawnInitialGifts(floor).Forget();
  }
};

TEST_F(XmasGiftsTest, GiftsComeOncePerFloorInFrontOfTheCameraAfterAnEntryAndAtTheFloorsPointsAfterARide) {
  Build(8);
  Enter(2);
  // 0.9 s and then 0.2 s more lie on either side of the one-second wait: nothing yet at 0.9, all
  // three gifts at 1.1.
  StepSeconds(0.9f);
  EXPECT_TRUE(Gifts(2).empty()) << "a second first";
  StepSeconds(0.2f);
  ASSERT_EQ(3u, Gifts(2).size());
  const float cameraX = scene().mainCamera->transform()->position().x;
  for (XmasGiftOpen* gift : Gifts(2)) {
    const float offset = gift->transform()->position().x - cameraX;
    EXPECT_TRUE(offset == -3 || offset == -1 || offset == 1 || offset == 3) << offset;
  }
  // The points began under the scene's root and now hang from the camera, which is why the offsets
  // above are measured from the camera's x.
  EXPECT_EQ(scene().mainCamera->transform(), event().backing->_giftCameraPositionsParent->parent());

  scene().camera->ElevatorSwitchFloor(0, 0);
  StepSeconds(1.1f);
  // A ride brings two gifts where an entry brings three, and they use the floor's own points: −10,
  // −5 and 0 for the default of three.
  ASSERT_EQ(2u, Gifts(0).size());
  for (XmasGiftOpen* gift : Gifts(0)) {
    const float x = gift->transform()->position().x;
    EXPECT_TRUE(x == -10 || x == -5 || x == 0) << x;
  }
  // Going back to a floor already served must neither add gifts nor draw on the stack; the final
  // check would fail if it did.
  scene().camera->ElevatorSwitchFloor(2, 0);
  StepSeconds(1.5f);
  EXPECT_EQ(3u, Gifts(2).size()) << "a floor gets its gifts once";
  Enter(1);
  StepSeconds(1.1f);
  EXPECT_EQ(3u, Gifts(1).size());
  // 8 templates − 3 for floor 2 − 2 for floor 0 − 3 for floor 1 leaves none.
  EXPECT_TRUE(event().giftStack.empty());
}

// Templates and points per floor; the gifts of the floor entered, of the floor ridden to next, and
// the templates left.
struct Supply {
  int32_t templates, points;
  size_t entered, ridden, left;
};

class XmasGiftsSupplyTest : public XmasGiftsTest, public ::testing::WithParamInterface<Supply> {};

// An entry wants three gifts and the ride after it two. With 4 templates the ride finds one left.
// With 6 templates and one point, the ride takes two from the stack but can place one, so 6 − 3 −
// 2 leaves 1. With 2 templates the entry takes both and the ride gets nothing.
TEST_P(XmasGiftsSupplyTest, TheTemplatesRunOutAndAFloorWithOnePointLosesItsSecond) {
  const Supply& c = GetParam();
  Build(c.templates, c.points);
  Enter(1);
  StepSeconds(1.1f);
  scene().camera->ElevatorSwitchFloor(0, 0);
  StepSeconds(1.1f);
  EXPECT_EQ(c.entered, Gifts(1).size());
  EXPECT_EQ(c.ridden, Gifts(0).size());
  EXPECT_EQ(c.left, event().giftStack.size());
}

INSTANTIATE_TEST_SUITE_P(Supplies, XmasGiftsSupplyTest,
                         ::testing::Values(Supply{4, 3, 3, 1, 0}, Supply{6, 1, 3, 1, 1}, Supply{2, 3, 2, 0, 0}),
                         [](const ::testing::TestParamInfo<Supply>& info) {
                           // Gives names such as "4Templates3Points"; a test name may hold no
                           // spaces or punctuation.
                           return std::to_string(info.param.templates) + "Templates" +
                                  std::to_string(info.param.points) + "Points";
                         });

TEST_F(XmasGiftsTest, TwoRoutinesForOneFloorWithinASecondPlaceOneSet) {
  Build(8);
  Enter(1);
  // Starts a second routine while the first still waits. The stack must end at 8 − 3 = 5, so the
  // loser may not take templates either, not just refrain from placing them.
  event().FloorChanged(1).Forget();
  StepSeconds(1.5f);
  EXPECT_EQ(3u, Gifts(1).size());
  EXPECT_EQ(5u, event().giftStack.size());
}

TEST_F(XmasGiftsTest, ATappedBoxGrowsPopsAndLeavesItsToysOnTheFloor) {
  Build(1);
  Enter(0);
  StepSeconds(1.1f);
  ASSERT_EQ(1u, Gifts(0).size());
  XmasGiftOpen* box = Gifts(0).front();
  // Taken while the box lives, because the raw pointer must not be used once the box is destroyed;
  // the handle then turns false.
  Engine::Handle<GameObject> object(box->gameObject());
  // A copy, since the box's own list goes away with the box while the toys have to be checked
  // afterwards.
  std::vector<Engine::Handle<Transform>> toys = box->gifts;
  // The search for the pop starts from this entry, so sounds logged before the tap cannot satisfy
  // it.
  const size_t shotsBefore = audioLog().values().size();
  box->ActionClick(Vector3::zero);
  // The toys move to the floor at once with the tap, before the box has grown. As children of the
  // box they would be destroyed along with it.
  for (const auto& toy : toys) EXPECT_EQ(scene().floors[0]->transform(), toy->parent());
  StepSeconds(0.2f);
  EXPECT_GT(box->transform()->localScale().x, 1);
  EXPECT_LT(box->transform()->localScale().x, 1.3f);
  ASSERT_TRUE(StepUntil([&] { return box->transform()->localScale().x >= 1.3f; }, 12, "the box has grown in 0.4 s"));
  ASSERT_TRUE(object) << "the box stays 0.05 s after it has grown";
  for (const auto& toy : toys) EXPECT_TRUE(toy->gameObject()->activeSelf());
  bool popped = false;
  for (size_t i = shotsBefore; i < audioLog().values().size(); ++i)
    popped |= audioLog().values()[i].Describe().find("clip GiftBoxPopUp") != std::string::npos;
  EXPECT_TRUE(popped);
  StepSeconds(1);
  EXPECT_FALSE(object);
  for (const auto& toy : toys) {
    ASSERT_TRUE(toy) << "the toys stay";
    EXPECT_FLOAT_EQ(GroundTop(0) + 0.5f, toy->position().y) << "on the ground";
  }
}

// The wide mask outlasts the landing. The first press narrows it from 256 | 512 to 256 and removes
// its own handler from the extra down events, so later presses do not run it again.
TEST_F(XmasGiftsTest, ANewGiftFallsAtOnceAndItsFirstTouchKeepsItToTheGround) {
  Build(1);
  Enter(1);
  StepSeconds(1.1f);
  ASSERT_EQ(1u, Gifts(1).size());
  auto* gift = Gifts(1).front()->GetComponent<GravityObject>();
  EXPECT_EQ(1, gift->m_PFloor);
  EXPECT_TRUE(gift->m_IsFalling);
  ASSERT_TRUE(StepUntil([&] { return !gift->m_IsFalling; }, 200, "the gift lands"));
  EXPECT_FLOAT_EQ(GroundTop(1) + 0.5f, gift->transform()->position().y);
  EXPECT_EQ(1u, gift->m_ExtraDownEvent.size());
  EXPECT_EQ(kTwoLayers, gift->m_Mask.value);
  gift->ActionDown(Vector3::zero);
  EXPECT_EQ(256, gift->m_Mask.value);
  EXPECT_TRUE(gift->m_ExtraDownEvent.empty());
  gift->ActionUp(Vector3::zero);
}

// Derives from GameTest rather than the fixture above, whose SetUp would already have chosen
// "xmas".
class SpecialEventTest : public GameTest, public ::testing::WithParamInterface<std::pair<const char*, bool>> {};

TEST_P(SpecialEventTest, OnlyXmasSwitchesTheGiftsOn) {
  SetSpecialEvent(GetParam().first);
  BuildGame([](GameTestScene& s) {
    s.app->_xmasGiftsEvent = GameObject::Create("XmasGifts", s.root->transform())->AddComponent<XmasGiftsEvent>();
  });
  Step();
  EXPECT_EQ(GetParam().second, scene().app->xmasInit.isSome());
}

// The pair "xmas" and "Xmas" shows that the name is compared with regard to case.
INSTANTIATE_TEST_SUITE_P(Values, SpecialEventTest,
                         ::testing::Values(std::pair{"xmas", true}, std::pair{"Xmas", false}, std::pair{"none", false}),
                         [](const ::testing::TestParamInfo<std::pair<const char*, bool>>& info) {
                           return std::string(info.param.first);
                         });

}  // namespace
}  // namespace GameTesting
