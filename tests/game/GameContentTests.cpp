#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "External/Services/Guielements/Runtime/GuiElementsManager.hpp"
#include "External/Services/PromoPopup/Runtime/PromoPopup.Init.hpp"
#include "External/Services/Servicesall/Runtime/Services.hpp"
#include "app/RegisterEverything.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Transform.hpp"
#include "engine/preferences/Preferences.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/runner/RunnerFolders.hpp"
#include "engine/scenes/Content.hpp"
#include "engine/scenes/Resources.hpp"
#include "engine/scenes/SceneLoading.hpp"
#include "engine/ui/Image.hpp"
#include "engine/testing/WorldTest.hpp"
#include "game/App.hpp"
#include "game/CameraControll.hpp"
#include "game/Floor.hpp"
#include "game/GameFader.hpp"
#include "game/GravityObject.hpp"
#include "game/InputProcess.hpp"
#include "game/InteractableObject.hpp"
#include "game/Particles.hpp"
#include "game/Rotate.hpp"
#include "game/SoundManager.hpp"

namespace {

using Engine::GameObject;
using Engine::Vector3;

// The shipped content with every library registered: the boot scene's services, then the scene "Game".
class GameContentTest : public Engine::Testing::WorldTest {
 protected:
  static void SetUpTestSuite() { InstallWorldSetup(PlayHouse::RegisterEverything); }
  static void TearDownTestSuite() { InstallWorldSetup({}); }
  void SetUp() override {
    WorldTest::SetUp();
    std::string error;
    auto content = Engine::RunnerFolders::FindContent("", error);
    ASSERT_TRUE(content) << error;
    Engine::Content::current().SetFolder(*content);
    Engine::Preferences::SetInt("introPrivacyPopupShown", 1);  // the first start's privacy notice was closed
    Engine::SceneManager::LoadScene("Boot", Engine::LoadSceneMode::Additive);
    Engine::SceneManager::LoadScene("Game", Engine::LoadSceneMode::Additive);
    Step();
    ASSERT_TRUE(App::Instance());
  }
  void TearDown() override {
    if (Services::Instance()) Engine::Object::DestroyImmediate(Services::Instance()->gameObject());
    WorldTest::TearDown();
  }
  // Switches the game on and stands the camera on the floor, entered from one side, as the game state
  // does when a floor is chosen (the states keep the intro's banner hidden).
  void EnterGame(int32_t floor, bool right = false) {
    GuiElementsManager::Instance()->SetElementStatus("MoreAppsBanner", "State", true);
    App& app = *App::Instance();
    app.SetOn(true);
    app.m_Camera->m_CurrentFloor = floor;
    app.m_Camera->FastElevatorSwitch(floor);
    app.m_Camera->SetFloorSide(right);
    Step();
  }
  CameraControll& camera() { return *App::Instance()->m_Camera; }
  Engine::Camera& mainCamera() { return *camera().m_Camera; }
  std::vector<std::string> ActiveFloors() {
    std::vector<std::string> active;
    for (const auto& floor : camera().m_FloorObjects)
      if (floor->gameObject()->activeSelf()) active.push_back(floor->name());
    return active;
  }
  GameObject* Dock(const std::string& path) { return App::Instance()->transform()->Find(path)->gameObject(); }
  void Ride(const std::string& button) {
    ClickUi(Dock(button));
    ASSERT_TRUE(StepUntil([&] { return App::Instance()->m_Inputs->m_InputsEnabled; }, 200, "the ride ends"));
  }
};

TEST_F(GameContentTest, TheGameSceneStartsItsManagersOnTheShopFloor) {
  App& app = *App::Instance();
  ASSERT_TRUE(app.m_Zorder && app.m_Camera && app.m_Inputs && app.m_Sounds && app.m_Particles && app.m_Reposition &&
              app.m_Gravity);
  EXPECT_EQ(4u, camera().m_FloorRects.size());
  EXPECT_EQ(std::vector<std::string>{"Shop"}, ActiveFloors());
  EXPECT_FLOAT_EQ(5, mainCamera().transform()->position().y);
  ASSERT_EQ(86u, app.m_Sounds->m_Sounds.size());
  for (const auto& clip : app.m_Sounds->m_Sounds) EXPECT_TRUE(clip);
  EXPECT_TRUE(app.m_Sounds->m_Source && app.m_Sounds->m_AudioShot);
  EXPECT_EQ(2u, app.m_Particles->m_Particles.size());
  EXPECT_TRUE(Engine::Resources::Load<GameObject>(GameFader::kTemplate));
  EXPECT_TRUE(Dock("GUI/UD/Dock/Down/Down_Deactivated")->activeSelf());
  EXPECT_FALSE(Dock("GUI/UD/Dock/Down/Down")->activeSelf());
}

TEST_F(GameContentTest, EveryFloorIsEnteredFromEitherSide) {
  const std::vector<std::string> names{"Shop", "Fashion", "MusicAndSport", "Kitchen"};
  for (int32_t floor = 0; floor < 4; ++floor)
    for (bool right : {false, true}) {
      camera().GetCurrentFloorObject()->SetActive(false);  // as leaving a floor does
      EnterGame(floor, right);
      EXPECT_EQ(std::vector<std::string>{names[static_cast<size_t>(floor)]}, ActiveFloors());
      Vector3 position = mainCamera().transform()->localPosition();
      EXPECT_FLOAT_EQ(right ? 6 : -6, position.x);
      EXPECT_FLOAT_EQ(camera().m_FloorRects[static_cast<size_t>(floor)].yMin() + 5, position.y);
    }
}

TEST_F(GameContentTest, TheDockRidesTheElevatorAndTheThirdRideOfAFirstLaunchShowsThePromoPopup) {
  EnterGame(1);
  EXPECT_EQ((std::vector<std::string>{"Shop", "Fashion"}), ActiveFloors()) << "until the first ride";
  Ride("GUI/UD/Dock/Up/Up");
  EXPECT_EQ(std::vector<std::string>{"MusicAndSport"}, ActiveFloors());
  Ride("GUI/UD/Dock/Down/Down");
  EXPECT_EQ(std::vector<std::string>{"Fashion"}, ActiveFloors());
  EXPECT_EQ(0u, Services::Instance()->promoPopupInit()->amountOfTimesShown());
  Ride("GUI/UD/Dock/Down/Down");
  EXPECT_EQ(std::vector<std::string>{"Shop"}, ActiveFloors());
  EXPECT_TRUE(Dock("GUI/UD/Dock/Down/Down_Deactivated")->activeSelf());
  EXPECT_EQ(1u, Services::Instance()->promoPopupInit()->amountOfTimesShown());
  EXPECT_EQ(3, CameraControll::timesChanged());
}

TEST_F(GameContentTest, ATouchedCrateIsPressedUntilTheFingerLiftsAndAFreeFingerPansTheCamera) {
  EnterGame(1);
  GameObject* crate = camera().GetCurrentFloorObject()->transform()->Find("Crate1")->gameObject();
  auto* interactable = crate->GetComponent<InteractableObject>();
  EXPECT_LT(crate->transform()->position().z, 0) << "ordered on its floor at start";
  Vector3 screen = mainCamera().WorldToScreenPoint(crate->transform()->position());
  Touch(0).Begin({screen.x, screen.y});
  Step();
  EXPECT_TRUE(interactable->m_Pressed);
  EXPECT_EQ(crate, App::Instance()->m_Inputs->m_CurrentObject[0].get());
  Touch(0).End();
  Step();
  EXPECT_FALSE(interactable->m_Pressed);

  float x = mainCamera().transform()->position().x;
  float y = mainCamera().transform()->position().y;
  DragWorld({{x + 2, y + 3, 0}, {x, y + 3, 0}}, 10, mainCamera());
  StepSeconds(1);
  EXPECT_GT(mainCamera().transform()->position().x, x + 1) << "the view follows the finger and glides on";
}

TEST_F(GameContentTest, ACrateDroppedOnEachFloorLandsOnItsLedge) {
  for (int32_t floor = 0; floor < 4; ++floor) {
    SCOPED_TRACE(floor);
    camera().GetCurrentFloorObject()->SetActive(false);
    Engine::Transform* room = camera().m_FloorObjects[static_cast<size_t>(floor)]->transform();
    Engine::Transform* ledge = room->Find("Ledge1");
    // The crate nearer the ledge, seen from the side it stands on.
    GravityObject* crate = nullptr;
    for (const char* name : {"Crate1", "Crate2"}) {
      auto* candidate = room->Find(name)->GetComponent<GravityObject>();
      if (!crate || std::abs(candidate->transform()->position().x) < std::abs(crate->transform()->position().x))
        crate = candidate;
    }
    EnterGame(floor, crate->transform()->position().x > 0);
    float ledgeTop = ledge->position().y + 0.75f;  // 1.5 high
    Vector3 from = crate->transform()->position();
    EXPECT_FLOAT_EQ(ledgeTop - 1.5f + 0.5f, from.y) << "standing on the floor's ground";
    DragWorld({from, {ledge->position().x, ledgeTop + 2, from.z}}, 10, mainCamera());
    EXPECT_TRUE(crate->m_IsFalling);
    ASSERT_TRUE(StepUntil([&] { return !crate->m_IsFalling; }, 100, "the crate lands"));
    Vector3 landed = crate->transform()->position();
    EXPECT_FLOAT_EQ(ledgeTop + 0.5f, landed.y);
    EXPECT_NEAR(ledge->position().x, landed.x, 0.01f);
    EXPECT_EQ(ledge->gameObject(), crate->GetGroundObject());
  }
}

TEST_F(GameContentTest, TheFloorsMoveTheirSceneryAndTheTipPointsAtTheCharacterButtonForAWhile) {
  EnterGame(3);
  Engine::Transform* kitchen = camera().GetCurrentFloorObject()->transform();
  auto* belt = kitchen->Find("Belt")->GetComponent<Engine::SpriteRenderer>();
  Engine::Transform* fan = camera().m_FloorObjects[0]->transform()->Find("Fan");
  GameObject* tip = Dock("GUI/Selection/Dock/Button/Tip");
  auto* image = tip->GetComponent<Engine::Image>();
  EXPECT_FALSE(image->enabled());
  StepSeconds(5.1f);
  EXPECT_TRUE(image->enabled()) << "shown after 5 s";
  EXPECT_GT(belt->material()->mainTextureOffset().x, 0) << "the belt runs";
  EXPECT_FLOAT_EQ(mainCamera().transform()->position().x, kitchen->Find("Background")->position().x);
  EXPECT_NEAR(20, kitchen->Find("Toy")->eulerAngles().z, 1e-3f) << "the toy leans on the slope";
  EXPECT_GT(fan->GetComponent<Rotate>()->m_Angle.z, 900) << "the shop's fan turns at 180 degrees a second";
  StepSeconds(5.5f);
  EXPECT_FALSE(tip->activeSelf()) << "shrunk away 5 s later";
}

}  // namespace
