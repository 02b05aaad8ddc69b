/*
 * Boots the shipped content in a test world, plays it through its own buttons and touches, and
 * reads the results from the live objects. SetUp brings the program to the intro screen; EnterGame
 * goes on through the floor-select screen into a floor, where tests drag, tap and ride. Where a
 * fade, a dock or a scene load lies in between, the helpers wait for a condition and not for a
 * fixed time. camera(), mainCamera(), Dock() and Ride() go through App, so they need a loaded game
 * scene. Two derived fixtures change a stored setting or the configuration in BeforeBoot, before
 * the program starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "External/Services/Dialogs/Runtime/CleanDialog.hpp"
#include "External/Services/Fader/Runtime/Fader.hpp"
#include "External/Services/Guielements/Runtime/GuiElementsManager.hpp"
#include "External/Services/PromoPopup/Runtime/PromoPopup.Init.hpp"
#include "External/Services/Servicesall/Runtime/Services.hpp"
#include "External/Services/Splash/Runtime/SplashScreen.hpp"
#include "External/Services/State/Runtime/StateManager.hpp"
#include "External/Services/Utils/Runtime/Ui/UIButton.hpp"
#include "app/RegisterEverything.hpp"
#include "engine/animation/ParticleSystem.hpp"
#include "engine/audio/AudioListener.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Transform.hpp"
#include "engine/drawing/Drawing.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/preferences/Preferences.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/cameras/Camera.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/RenderTexture.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/runner/RunnerFolders.hpp"
#include "engine/scenes/Content.hpp"
#include "engine/scenes/Resources.hpp"
#include "engine/scenes/SceneLoading.hpp"
#include "engine/scenes/TextAsset.hpp"
#include "engine/testing/WorldTest.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "game/App.hpp"
#include "game/CameraControll.hpp"
#include "game/CharSelectionRefactor.hpp"
#include "game/Character.hpp"
#include "game/ClothesHolderLine.hpp"
#include "game/ClothesManager.hpp"
#include "game/ClothesSnapper.hpp"
#include "game/ClothesSnapperHolder.hpp"
#include "game/CreateCube.hpp"
#include "game/Floor.hpp"
#include "game/GameFader.hpp"
#include "game/GameState.hpp"
#include "game/GravityObject.hpp"
#include "game/HatTrigger.hpp"
#include "game/MouthOpen.hpp"
#include "game/InputProcess.hpp"
#include "game/InteractableObject.hpp"
#include "game/Intro.hpp"
#include "game/IntroState.hpp"
#include "game/LevelState.hpp"
#include "game/MaterialOffsetAnimation.hpp"
#include "game/MountRefactor.hpp"
#include "game/Particles.hpp"
#include "game/PlaceSameObjetOnAnother.hpp"
#include "game/PolygonBuilding.hpp"
#include "game/Rotate.hpp"
#include "game/Snapper.hpp"
#include "game/SnapperHolder.hpp"
#include "game/SoundManager.hpp"
#include "game/XmasGiftOpen.hpp"
#include "game/XmasGiftsEvent.Init.hpp"
#include "engine/animation/ParticleSystem.hpp"
#include "engine/audio/AudioSource.hpp"
#include "game/CanEatFood.hpp"
#include "game/props/ATM.hpp"
#include "game/props/ChairDryer.hpp"
#include "game/props/CoffeBoxButton.hpp"
#include "game/props/Dough.hpp"
#include "game/props/DrinkBoxGroup.hpp"
#include "game/props/DrinksMashineSnapperHolder.hpp"
#include "game/props/FillableWaterGlass.hpp"
#include "game/props/FlameResizer.hpp"
#include "game/props/GiftBox.hpp"
#include "game/props/GiftMashine.hpp"
#include "game/props/HairDryer.hpp"
#include "game/props/HairDryerMovable.hpp"
#include "game/props/HairSpray.hpp"
#include "game/props/ObjectInstanceCreator.hpp"
#include "game/props/PhotoBackground.hpp"
#include "game/props/PhotoCamera.hpp"
#include "game/props/PicaBake.hpp"
#include "game/props/PizzaPart.hpp"
#include "game/props/RollingPin.hpp"
#include "tests/External/Services/Bindings/Runtime/RemoteConfigTestSupport.hpp"

namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;

// The shipped content with every library registered, booted from the scene "Boot" up to the intro
// screen; the game is entered through the screens, as a child does.
class GameContentTest : public Engine::Testing::WorldTest {
 protected:
  // Runs once for the suite, and the derived fixtures inherit it for theirs. The empty setup
  // installed at the end keeps these registrations out of the worlds of later suites.
  static void SetUpTestSuite() { InstallWorldSetup(PlayHouse::RegisterEverything); }
  static void TearDownTestSuite() { InstallWorldSetup({}); }
  void SetUp() override {
    WorldTest::SetUp();
    std::string error;
    // The order matters: the content folder must be set before BeforeBoot, as an override may load
    // resources, and both must come before the Boot scene starts the program. A failed ASSERT in
    // here skips the test body, but TearDown still runs.
    auto content = Engine::RunnerFolders::FindContent("", error);
    ASSERT_TRUE(content) << error;
    Engine::Content::current().SetFolder(*content);
    Engine::Preferences::SetInt("introPrivacyPopupShown", 1);  // the first start's privacy notice was closed
    BeforeBoot();
    Engine::SceneManager::LoadScene("Boot", Engine::LoadSceneMode::Additive);
    // The intro state alone is not enough, since the splash can still be on at that point, so both
    // are awaited before a test begins to click.
    ASSERT_TRUE(StepUntil([] { return CurrentIs<IntroState>() && !SplashScreen::Instance()->IsOn(); }, 200,
                          "the intro screen shows"));
  }
  void TearDown() override {
    // Offline, the more-apps icon's feed gives up its download after its retries, in the longer runs.
    constexpr std::string_view kFeedGivesUp = "Cant download json request so abort update MoreAppsIcon";
    // The error is expected only if it has been logged, because a short test ends before the
    // retries run out.
    if (console().Contains(Engine::ConsoleLevel::Error, kFeedGivesUp)) ExpectConsoleError(std::string(kFeedGivesUp));
    // The services object is destroyed at once, before the base class takes the world down. The
    // check is needed because TearDown also runs when SetUp failed before the services existed.
    if (Services::Instance()) Engine::Object::DestroyImmediate(Services::Instance()->gameObject());
    WorldTest::TearDown();
  }
  // Runs in the fresh World before the program starts; nothing here.
  virtual void BeforeBoot() {}
  template <class State>
  static std::shared_ptr<State> CurrentIs() {
    StateManager* states = StateManager::Instance().get();
    // Gives null when there is no state machine yet, no state, or a state of another type, so
    // callers can use the result as a plain yes or no.
    if (!states || states->GetState().isNone()) return nullptr;
    return std::dynamic_pointer_cast<State>(states->GetState().unsafeGet());
  }
  // The object at the path under the intro's GUI.
  static GameObject* IntroUi(const std::string& path) {
    return Intro::Instance()->m_GUI->transform()->Find(path)->gameObject();
  }
  static bool Uncovered() {
    // A finished cover may stay around, so its presence alone says little: it must stand still and
    // have no alpha left. The direction is tested too, because a cover that has just begun to
    // close can still have an alpha of 0.
    const auto& cover = Fader::Instance()->fadeObject();
    return !cover || (cover->m_Direction == 0 && cover->m_Alpha <= 0);
  }
  // The game scene beside the intro, as the first floor tap loads it.
  void LoadGame() {
    // Loading additively keeps the intro and its screens alive, and the Step lets the new scene
    // start before App is looked up. A failed ASSERT leaves this helper but not the calling test,
    // and it needs a function that returns void.
    Engine::SceneManager::LoadScene("Game", Engine::LoadSceneMode::Additive);
    Step();
    ASSERT_TRUE(App::Instance());
  }
  // From the screen shown now to the floor-select screen: the play button, or back from a floor.
  void ShowFloorSelect() {
    // The intro clicks play, a played floor clicks home, and the floor-select screen needs no
    // click. The wait then asks for the state, the visible floor buttons and a lifted cover
    // together, so that the next click finds the screen ready.
    if (CurrentIs<IntroState>()) ClickIntroButton("PlayButton/Play");
    if (CurrentIs<GameState>()) ClickUi(Dock("GUI/Dock/Home"));
    ASSERT_TRUE(
        StepUntil([] { return CurrentIs<LevelState>() && IntroUi("Levels")->activeInHierarchy() && Uncovered(); }, 200,
                  "the floor-select screen shows"));
  }
  // Taps the floor's button for the side on the floor-select screen and waits for the uncovered game.
  void TapFloor(int32_t floor, bool right = false) {
    // The floor counts from 0 but the buttons count from 1, and a trailing "a" marks the right
    // side, so TapFloor(1, true) clicks Levels/Floor2a. App is awaited as well, since the first
    // tap still has to load the game scene.
    ClickUi(IntroUi("Levels/Floor" + std::to_string(floor + 1) + (right ? "a" : "")));
    ASSERT_TRUE(
        StepUntil([] { return CurrentIs<GameState>() && App::Instance() && Uncovered(); }, 300, "the floor is played"));
  }
  // The floor-select screen once it has shown, then the floor's tap.
  void TapFloorWhenShown(int32_t floor) {
    ASSERT_TRUE(StepUntil([] { return IntroUi("Levels")->activeInHierarchy(); }, 100, "the floors show"));
    TapFloor(floor);
  }
  void EnterGame(int32_t floor, bool right = false) {
    ShowFloorSelect();
    TapFloor(floor, right);
  }
  // Clicks the intro's button at the path once its dock has brought it in.
  void ClickIntroButton(const std::string& path) {
    ASSERT_TRUE(StepUntil([&] { return IntroUi(path)->GetComponent<Engine::Button>()->interactable(); }, 200,
                          "the button has come in"));
    ClickUi(IntroUi(path));
  }
  // Back from the floor-select screen to the intro screen with the intro's back button.
  void BackToIntro() {
    ClickIntroButton("BackButton/Back");
    ASSERT_TRUE(CurrentIs<IntroState>());
  }
  // The keys the owner "State" hides now, of those the states set.
  static std::set<std::string> HiddenByState() {
    std::set<std::string> hidden;
    // A key can be hidden by several owners at once, such as State and Dialog, and Lookup may give
    // null for a key. A key missing from this list can't appear in the result, so one newly used
    // by the states has to be added here.
    for (const char* key : {"MoreAppsIcon", "GrownUpsIcon", "IntroPrivacyPolicy", "Back", "Reload", "Sound",
                            "MoreAppsBanner", "PlayButton", "GHome", "GSelect", "GUp", "GDown", "GameExit"}) {
      const auto* owners = GuiElementsManager::Instance()->m_Permissions.Lookup(key);
      if (owners && owners->Contains("State")) hidden.insert(key);
    }
    return hidden;
  }
  // The debug names the state machine logged, in order.
  std::vector<std::string> DebugNames() {
    std::vector<std::string> names;
    const std::string marker = "debugName=";
    for (const auto& entry : console().entries()) {
      const std::string text = entry.ToString();
      // The name runs from the end of the marker to one character before the end of the entry, so
      // the last character is dropped. The state machine's own text is asked for as well, as
      // another message could contain the marker.
      const size_t at = text.find(marker);
      if (at != std::string::npos && text.find("StateManager state changed") != std::string::npos)
        names.push_back(text.substr(at + marker.size(), text.size() - at - marker.size() - 1));
    }
    return names;
  }
  CameraControll& camera() { return *App::Instance()->m_Camera; }
  Engine::Camera& mainCamera() { return *camera().m_Camera; }
  std::vector<std::string> ActiveFloors() {
    // The names come in the order of m_FloorObjects, whichever floor was entered last, so expected
    // lists must be written from the Shop upward.
    std::vector<std::string> active;
    for (const auto& floor : camera().m_FloorObjects)
      if (floor->gameObject()->activeSelf()) active.push_back(floor->name());
    return active;
  }
  GameObject* Dock(const std::string& path) { return App::Instance()->transform()->Find(path)->gameObject(); }
  void Ride(const std::string& button) {
    // The wait takes enabled inputs as the end of the ride, so it relies on the click having
    // turned them off before the first check.
    ClickUi(Dock(button));
    ASSERT_TRUE(StepUntil([&] { return App::Instance()->m_Inputs->m_InputsEnabled; }, 200, "the ride ends"));
  }
};

TEST_F(GameContentTest, TheGameSceneStartsItsManagersOnTheShopFloor) {
  LoadGame();
  App& app = *App::Instance();
  ASSERT_TRUE(app.m_Zorder && app.m_Camera && app.m_Inputs && app.m_Sounds && app.m_Particles && app.m_Reposition &&
              app.m_Gravity && app.m_Clothes);
  EXPECT_EQ(4u, camera().m_FloorRects.size());
  EXPECT_EQ(std::vector<std::string>{"Shop"}, ActiveFloors());
  EXPECT_FLOAT_EQ(5, mainCamera().transform()->position().y);
  // These counts pin the shipped scene: a clip added to the sound manager or one more particle
  // means changing 86 or 2 here. The loop then shows that no clip slot is empty.
  ASSERT_EQ(86u, app.m_Sounds->m_Sounds.size());
  for (const auto& clip : app.m_Sounds->m_Sounds) EXPECT_TRUE(clip);
  EXPECT_TRUE(app.m_Sounds->m_Source && app.m_Sounds->m_AudioShot);
  EXPECT_EQ(2u, app.m_Particles->m_Particles.size());
  EXPECT_TRUE(Engine::Resources::Load<GameObject>(GameFader::kTemplate));
  // The Shop is the lowest floor, so the dock shows the deactivated look of the down button in
  // place of the live one.
  EXPECT_TRUE(Dock("GUI/UD/Dock/Down/Down_Deactivated")->activeSelf());
  EXPECT_FALSE(Dock("GUI/UD/Dock/Down/Down")->activeSelf());
}

TEST_F(GameContentTest, EveryFloorIsEnteredFromEitherSide) {
  const std::vector<std::string> names{"Shop", "Fashion", "MusicAndSport", "Kitchen"};
  // Floor 0 coming first matters: a freshly loaded game keeps the Shop on beside another floor
  // that is entered, so beginning with floor 1 would list two names. The later passes reuse the
  // loaded game and show one floor. The down button is live except on floor 0, and the up button
  // except on floor 3.
  for (int32_t floor = 0; floor < 4; ++floor)
    for (bool right : {false, true}) {
      EnterGame(floor, right);
      EXPECT_EQ(std::vector<std::string>{names[static_cast<size_t>(floor)]}, ActiveFloors());
      Vector3 position = mainCamera().transform()->localPosition();
      EXPECT_FLOAT_EQ(right ? 6 : -6, position.x);
      EXPECT_FLOAT_EQ(camera().m_FloorRects[static_cast<size_t>(floor)].yMin() + 5, position.y);
      EXPECT_EQ(floor != 0, Dock("GUI/UD/Dock/Down/Down")->activeSelf());
      EXPECT_EQ(floor != 3, Dock("GUI/UD/Dock/Up/Up")->activeSelf());
    }
}

TEST_F(GameContentTest, TheDockRidesTheElevatorAndTheThirdRideOfAFirstLaunchShowsThePromoPopup) {
  EnterGame(1);
  EXPECT_EQ((std::vector<std::string>{"Shop", "Fashion"}), ActiveFloors()) << "until the first ride";
  // The rides go from floor 1 to 2, back to 1 and down to 0. Two of them leave the popup's count
  // at 0 and the third raises it to 1. Entering the floor is not counted as a change, so
  // timesChanged ends at 3 and not at 4.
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
  // The touch begins where the crate appears on the screen and needs one Step to be taken up.
  // Finger 0 fills slot 0 of m_CurrentObject, which is why the crate is looked for there.
  Vector3 screen = mainCamera().WorldToScreenPoint(crate->transform()->position());
  Touch(0).Begin({screen.x, screen.y});
  Step();
  EXPECT_TRUE(interactable->m_Pressed);
  EXPECT_EQ(crate, App::Instance()->m_Inputs->m_CurrentObject[0].get());
  Touch(0).End();
  Step();
  EXPECT_FALSE(interactable->m_Pressed);

  // The finger goes down 3 above the view's centre and 2 to its right, where it must not meet
  // anything that can be picked, or the view would not pan. It moves 2 to the left, so the view
  // goes to the right, and after a second of gliding it must have covered more than 1.
  float x = mainCamera().transform()->position().x;
  float y = mainCamera().transform()->position().y;
  DragWorld({{x + 2, y + 3, 0}, {x, y + 3, 0}}, 10, mainCamera());
  StepSeconds(1);
  EXPECT_GT(mainCamera().transform()->position().x, x + 1) << "the view follows the finger and glides on";
}

TEST_F(GameContentTest, TheStatesSetTheHudOnTheRoadIntoAFloorAndBack) {
  using Keys = std::set<std::string>;
  const Keys gameDock{"GHome", "GSelect", "GUp", "GDown"};
  const Keys introHud{"MoreAppsIcon", "GrownUpsIcon", "IntroPrivacyPolicy", "MoreAppsBanner", "PlayButton"};
  // The first set comes in by value, so the shared sets stay unchanged and calls can be nested to
  // join three of them.
  auto with = [](Keys keys, const Keys& more) {
    keys.insert(more.begin(), more.end());
    return keys;
  };
  EXPECT_EQ(with(gameDock, {"Back", "Reload", "Sound"}), HiddenByState()) << "the intro screen";
  ShowFloorSelect();
  EXPECT_EQ(with(with(gameDock, introHud), {"Reload", "Sound"}), HiddenByState()) << "no game scene yet";
  EXPECT_FALSE(GuiElementsManager::Instance()->GetVisualState("Reload"));
  TapFloor(2);
  EXPECT_EQ(with(introHud, {"Back", "Reload", "Sound"}), HiddenByState()) << "a played floor";
  ShowFloorSelect();
  // With a loaded game behind it, the floor-select screen no longer hides Reload but hides
  // GameExit. The intro reached from here hides GameExit too, unlike the intro of the first start,
  // so the two expected intro sets differ by that key.
  EXPECT_EQ(with(with(gameDock, introHud), {"Sound", "GameExit"}), HiddenByState()) << "back from the floor";
  EXPECT_TRUE(GuiElementsManager::Instance()->GetVisualState("Reload"));
  BackToIntro();
  EXPECT_EQ(with(gameDock, {"Back", "Reload", "Sound", "GameExit"}), HiddenByState()) << "the intro again";
  // The names stand in the order they were logged, one for each change, so a state entered once
  // too often would show up as an extra name. They also tell the two ways to floor select apart:
  // OnPlayButton from the intro and OnBack from a floor.
  EXPECT_EQ((std::vector<std::string>{"InitialState", "IntroState", "LevelSelectState from OnPlayButton()",
                                      "GameState, floor=2, right=False", "LevelSelectState from OnBack()",
                                      "IntroState from OnBack()"}),
            DebugNames());
}

TEST_F(GameContentTest, ASecondEntrySwitchesTheLoadedGameOnAndAReloadLoadsAFreshOne) {
  EnterGame(0);
  // A handle turns false once its object is destroyed, so it can still be asked after the reload,
  // when a bare pointer would dangle.
  Engine::Handle<App> first(App::Instance().get());
  ShowFloorSelect();
  EXPECT_FALSE(first->m_RootSceneObject->activeSelf()) << "the game is off on the floor-select screen";
  // Clicked directly and not through TapFloor, because the checks below are about the moment the
  // state starts, which may come before the cover has lifted. App must still be the same object,
  // merely switched on again.
  ClickUi(IntroUi("Levels/Floor2a"));
  ASSERT_TRUE(StepUntil([] { return CurrentIs<GameState>() != nullptr; }, 200, "the floor's state starts"));
  EXPECT_EQ(first.get(), App::Instance().get()) << "no new game scene";
  EXPECT_TRUE(first->m_RootSceneObject->activeSelf()) << "switched on within the state's start";
  EXPECT_FLOAT_EQ(6, mainCamera().transform()->localPosition().x);
  EXPECT_EQ(std::vector<std::string>{"Fashion"}, ActiveFloors());
  EXPECT_FALSE(Intro::Instance()->gameObject()->activeSelf());

  ShowFloorSelect();
  ClickIntroButton("ReloadButton/Reload");
  ASSERT_TRUE(CleanDialog::Instance());
  // The dialog hides these keys under an owner of its own, beside State. Its entries can therefore
  // be withdrawn when it closes without touching what the state hides: after the reload, Reload is
  // hidden by State while Back is free of Dialog.
  for (const char* key : {"Reload", "Sound", "MoreAppsIcon", "Back", "GrownUpsIcon"})
    EXPECT_TRUE(GuiElementsManager::Instance()->m_Permissions.Lookup(key)->Contains("Dialog")) << key;
  CleanDialog::Instance()->OnAccept();
  ASSERT_TRUE(StepUntil([] { return !App::Instance(); }, 100, "the game scene goes"));
  EXPECT_TRUE(HiddenByState().count("Reload"));
  EXPECT_FALSE(GuiElementsManager::Instance()->m_Permissions.Lookup("Back")->Contains("Dialog"));
  TapFloor(3);
  EXPECT_FALSE(first) << "the old game is gone";
  EXPECT_EQ((std::vector<std::string>{"Shop", "Kitchen"}), ActiveFloors())
      << "a fresh game scene, whose ground floor stays on until the first ride";
}

TEST_F(GameContentTest, TwoQuickFloorTapsStartOneFadeAndOneGame) {
  ShowFloorSelect();
  ClickUi(IntroUi("Levels/Floor1"));
  // The first tap's cover is kept for comparison: had the second tap begun a fade of its own, the
  // Fader would hold another object. The ten frames after the floor shows give a late second game
  // state time to appear before the names are counted.
  std::shared_ptr<FaderObjectBase> cover = Fader::Instance()->fadeObject();
  ASSERT_TRUE(cover);
  ClickUi(IntroUi("Levels/Floor3a"));
  EXPECT_EQ(cover, Fader::Instance()->fadeObject()) << "no second fade";
  ASSERT_TRUE(StepUntil([] { return CurrentIs<GameState>() && Uncovered(); }, 300, "the floor is played"));
  StepFrames(10);
  EXPECT_EQ(0, CurrentIs<GameState>()->m_Floor);
  EXPECT_FALSE(CurrentIs<GameState>()->m_Right);
  std::vector<std::string> names = DebugNames();
  EXPECT_EQ(1, std::count(names.begin(), names.end(), "GameState, floor=0, right=False"));
  EXPECT_EQ("GameState, floor=0, right=False", names.back());
}

TEST_F(GameContentTest, CancellingTheResetDialogShowsTheButtonsAgainAndKeepsTheGame) {
  // The reload button is hidden on the floor-select screen until a game has been loaded, so a
  // floor is entered first and left again.
  EnterGame(1);
  ShowFloorSelect();
  ClickIntroButton("ReloadButton/Reload");
  ASSERT_TRUE(CleanDialog::Instance());
  CleanDialog::Instance()->OnCancel();
  Step();
  for (const char* key : {"Reload", "Sound", "MoreAppsIcon", "Back", "GrownUpsIcon"})
    EXPECT_FALSE(GuiElementsManager::Instance()->m_Permissions.Lookup(key)->Contains("Dialog")) << key;
  EXPECT_TRUE(App::Instance());
  EXPECT_TRUE(GuiElementsManager::Instance()->GetVisualState("Reload"));
}

TEST_F(GameContentTest, BackFromAFloorTheBackgroundStandsAtOnce) {
  Transform* background = IntroUi("Background")->transform();
  const Vector3 near = Intro::Instance()->m_BackgroundScaleOn;
  // If the near scale were one, a background that never zoomed could pass the checks below. One
  // frame after play the scale must still be on its way. Back from a floor it must be reached as
  // soon as the state changes, and it must hold for more than a second.
  ASSERT_NE(Vector3::one, near);
  ClickIntroButton("PlayButton/Play");
  Step();
  EXPECT_NE(near, background->localScale()) << "from the intro screen the background zooms";
  TapFloorWhenShown(0);
  ClickUi(Dock("GUI/Dock/Home"));
  ASSERT_TRUE(StepUntil([] { return CurrentIs<LevelState>() != nullptr; }, 200, "the floor-select screen"));
  EXPECT_EQ(near, background->localScale()) << "at once";
  StepSeconds(1.1f);
  EXPECT_EQ(near, background->localScale());
}

// The intro's sound switch, stored off before the program starts.
class SoundOffContentTest : public GameContentTest {
 protected:
  // The value is stored before the Boot scene loads, so the program finds it like a setting left
  // by an earlier run.
  void BeforeBoot() override { Engine::Preferences::SetInt(Intro::kSoundEnabledKey, 0); }
};

TEST_F(SoundOffContentTest, AStoredOffMutesTheListenerAndShowsTheButtonsAlternativeStateFromTheStart) {
  EXPECT_EQ(0, Engine::AudioListener::volume());
  ASSERT_TRUE(Intro::Instance()->soundButton);
  EXPECT_EQ(Quillon::Services::Functional::Option<Quillon::Services::Utils::Ui::UIButtonStateOverride>::Some(
                Quillon::Services::Utils::Ui::UIButtonStateOverride::Alternative),
            Intro::Instance()->soundButton->currentStateOverride());
}

TEST_F(GameContentTest, ACrateDroppedOnEachFloorLandsOnItsLedge) {
  LoadGame();
  for (int32_t floor = 0; floor < 4; ++floor) {
    SCOPED_TRACE(floor);
    // The floor shown so far is switched off, so its crates and ledges take no part in the next
    // drag. EnterGame has to switch the wanted floor on again, even when it is the same one, as in
    // the first pass.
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
    // The heights are worked out from the ledge. Its top lies 0.75 above its centre, and a crate's
    // centre lies 0.5 above whatever it stands on. With the ground at g, the ledge's top is g +
    // 1.5, and the crate goes from g + 0.5 to g + 2.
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

// The area a mesh's triangles cover in the x-y plane.
float MeshArea(const Engine::Mesh& mesh) {
  // Half the absolute cross product of two edges is a triangle's area, whichever way it winds: (0,
  // 0), (2, 0), (0, 1) gives 2 / 2 = 1. Overlaps are counted twice, so a mesh that covers its
  // outline but overlaps itself comes out larger than the outline. A mesh without triangles gives
  // 0.
  float area = 0;
  const auto& v = mesh.vertices();
  const auto& t = mesh.triangles();
  for (size_t i = 0; i + 2 < t.size(); i += 3) {
    Vector3 a = v[static_cast<size_t>(t[i])], b = v[static_cast<size_t>(t[i + 1])],
            c = v[static_cast<size_t>(t[i + 2])];
    area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
  }
  return area;
}

TEST_F(GameContentTest, EveryFloorsGroundIsARoundedPolygonMeshWithItsContourAndItsLedgesAreSubdividedQuads) {
  LoadGame();
  for (const auto& floor : camera().m_FloorObjects) {
    SCOPED_TRACE(floor->name());
    Engine::Transform* room = floor->transform();
    GameObject* ground = room->Find("Ground")->gameObject();
    EXPECT_EQ(nullptr, ground->GetComponent<Engine::SpriteRenderer>()) << "the mesh shows the ground";
    ASSERT_NE(nullptr, ground->GetComponent<Engine::BoxCollider2D>());
    auto* building = room->Find("GroundShape")->GetComponent<PolygonBuilding>();
    ASSERT_NE(nullptr, building);
    ASSERT_EQ(4u, building->m_GroundVertexes.size());
    // The four corners become twelve outline points, three for each rounded corner. The contour
    // line checked below has thirteen, one more than the outline, which is enough to come back to
    // its first point.
    ASSERT_EQ(12u, building->m_RoundedGroundVertexes.size());
    ASSERT_TRUE(building->m_MeshFilter && building->m_MeshRenderer);
    const Engine::Mesh* mesh = building->m_MeshFilter->sharedMesh();
    // Comparing pointers shows that the floor uses the stored mesh asset itself and not a copy
    // built when the scene started.
    ASSERT_EQ(Engine::Resources::Load<Engine::Mesh>("Game/Meshes/" + floor->name() + "/Ground"), mesh);
    // The rounded outline's own area: the triangles cover it once.
    float outline = 0;
    const auto& points = building->m_RoundedGroundVertexes;
    for (size_t i = 0; i < points.size(); ++i) {
      // This is the shoelace sum. The index wraps after the last point to close the outline, and
      // the absolute value is taken afterwards because the sign depends on the direction in which
      // the points run.
      Vector3 a = points[i]->localPosition(), b = points[(i + 1) % points.size()]->localPosition();
      outline += (a.x * b.y - b.x * a.y) / 2;
    }
    EXPECT_NEAR(std::abs(outline), MeshArea(*mesh), 1e-3f);
    EXPECT_NEAR(40, MeshArea(*mesh), 0.02f) << "the strip less its four cut corners";
    EXPECT_EQ(30, mesh->vertexCount());
    EXPECT_EQ(building->m_MeshRenderer->sharedMaterial(),
              Engine::Resources::Load<Engine::Material>("Game/Materials/" + floor->name() + "Ground"));
    EXPECT_EQ(13, building->transform()->Find("Contour")->GetComponent<Engine::LineRenderer>()->positionCount());
    for (const char* name : {"Ledge1", "Ledge2"}) {
      auto* cube = room->Find(std::string(name) + "Shape")->GetComponent<CreateCube>();
      ASSERT_NE(nullptr, cube) << name;
      EXPECT_EQ(4u, cube->m_GroundVertexes.size()) << "a saved quad keeps its points";
      const Engine::Mesh* quad = cube->m_MeshFilter->sharedMesh();
      ASSERT_NE(nullptr, quad);
      // A plain quad needs 2 triangles; these ledges have 72, with three indices each. The
      // subdivision must not change the shape, so their areas still have to add up to the ledge's
      // width times its height, taken from its scale.
      EXPECT_EQ(72u * 3, quad->triangles().size());
      Vector3 size = room->Find(name)->localScale();
      EXPECT_NEAR(size.x * size.y, MeshArea(*quad), 1e-3f) << name;
    }
  }
  // Drawn in the shop's ground colour, inside the strip below the things standing on it and clear of
  // the shell's corner buttons.
  EnterGame(0);
  Vector3 pixel = mainCamera().WorldToScreenPoint({-8, 0.5f, 0});
  Engine::Images::ImageData screen = Engine::Drawing::CaptureScreen();
  // Screen points count y from the bottom, while the image counts its rows from the top: at a
  // height of 600, a point at y 50 lies in row 549. Each pixel takes four bytes, hence the factor
  // 4 below. The expected values are the colour's parts times 255, such as 0.4 · 255 = 102.
  const auto row = static_cast<size_t>(screen.height - 1 - static_cast<int32_t>(pixel.y));
  const size_t at = 4 * (row * static_cast<size_t>(screen.width) + static_cast<size_t>(pixel.x));
  EXPECT_NEAR(140, screen.rgba[at], 2);      // 0.55
  EXPECT_NEAR(102, screen.rgba[at + 1], 2);  // 0.4
  EXPECT_NEAR(64, screen.rgba[at + 2], 2);   // 0.25
}

TEST_F(GameContentTest, TheFloorsMoveTheirSceneryAndTheTipPointsAtTheCharacterButtonForAWhile) {
  EnterGame(3);
  Engine::Transform* kitchen = camera().GetCurrentFloorObject()->transform();
  auto* belt = kitchen->Find("Belt")->GetComponent<Engine::SpriteRenderer>();
  // The kitchen is the first floor entered in this game, so the Shop is still on and its fan turns
  // as well. At 180 degrees a second, 5.1 s make 918. m_Angle adds up past 360 and does not wrap,
  // so it can be compared with 900.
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
  // 5.1 s and 5.5 s make 10.6 s, which is past the 5 s before the tip appears and the 5 s for
  // which it stays.
  StepSeconds(5.5f);
  EXPECT_FALSE(tip->activeSelf()) << "shrunk away 5 s later";
}

TEST_F(GameContentTest, ACharacterDraggedOutOfThePanelLandsOnTheFloorAndDraggedBackJoinsTheRow) {
  EnterGame(0);
  CharSelectionRefactor& panel = *CharSelectionRefactor::Instance();
  ASSERT_EQ(4u, panel.m_CharactersInGUI.size());
  ClickUi(Dock(std::string(CharSelectionRefactor::kButton)));
  StepSeconds(0.4f);
  ASSERT_TRUE(panel.m_Opened);
  Character* c = panel.m_CharactersInGUI[1].get();
  Engine::Camera& panelCamera = *panel.m_Camera;
  Vector3 body = c->transform()->position() + Vector3(0, 0.7f, 0);
  // The finger takes the character 0.7 above its position and leaves the panel upward in two legs.
  // Its parent and the length of the row are checked right after the drag, before the 2 s in which
  // it falls and lands.
  DragWorld({body, body + Vector3(0, 1.5f, 0), body + Vector3(0, 6, 0)}, 20, panelCamera);
  EXPECT_FALSE(c->m_InGUI);
  EXPECT_EQ(camera().GetCurrentFloorObject()->transform(), c->transform()->parent());
  EXPECT_EQ(3u, panel.m_CharactersInGUI.size());
  StepSeconds(2);
  EXPECT_FLOAT_EQ(CharSelectionRefactor::kGameScale, c->transform()->localScale().x);
  EXPECT_FALSE(c->m_IsFalling);
  EXPECT_NEAR(camera().GetCurrentFloorRect().yMin() + 1, c->transform()->position().y, 1e-3f) << "on the ground";
  EXPECT_EQ(Character::kIdleLayer, c->gameObject()->layer());

  ASSERT_TRUE(panel.m_Opened) << "used within its 10 s";
  // Its head, above the panel's strip over the bottom 30 % of the screen.
  Vector3 standing = c->transform()->position() + Vector3(0, 2.2f, 0);
  Vector3 bottom = mainCamera().ScreenToWorldPoint({100, 60, 0});
  // The way back first goes left at head height and then straight down into the panel, near the
  // left edge of the screen. The side on which it comes in decides its place, so it joins the row
  // as the first although it was the second before.
  DragWorld({standing, {bottom.x, standing.y, standing.z}, {bottom.x, bottom.y + 1, standing.z}}, 20, mainCamera());
  EXPECT_TRUE(c->m_InGUI);
  ASSERT_EQ(4u, panel.m_CharactersInGUI.size());
  EXPECT_EQ(c, panel.m_CharactersInGUI[0].get()) << "dragged in at the left, first in the row";
  EXPECT_TRUE(StepUntil([&] { return c->transform()->localPosition() == Vector3(-5, -0.1f, 0); }, 400,
                        "it settles into its place at 4 units a second"));
  EXPECT_FLOAT_EQ(CharSelectionRefactor::kPanelScale, c->transform()->localScale().x);
}

// The shipped content with the seasonal event switched on in the remote configuration's defaults.
class XmasContentTest : public GameContentTest {
 protected:
  void BeforeBoot() override {
    const std::string path = "Builder-Generated/RemoteConfigData";
    // Works on a copy of the shipped defaults and swaps the event's value from none to xmas. The
    // search needs the exact spelling and spacing of the entry. If the layout of the asset
    // changes, the ASSERT fails here instead of passing npos on to replace.
    std::string defaults(Engine::Resources::Load<Engine::TextAsset>(path)->text());
    const std::string none = R"("SpecialEvent", "Type": 2, "StringValue": "none")";
    const size_t at = defaults.find(none);
    ASSERT_NE(std::string::npos, at);
    defaults.replace(at, none.size(), R"("SpecialEvent", "Type": 2, "StringValue": "xmas")");
    BindingsTestSupport::SetDefaults(defaults);
  }
  std::vector<XmasGiftOpen*> Gifts() {
    std::vector<XmasGiftOpen*> gifts;
    // Looks at the direct children of the current floor and skips those without the component. A
    // second floor's gifts are therefore never mixed in, and the result changes as soon as the
    // camera's current floor does.
    Transform* floor = camera().GetCurrentFloorObject()->transform();
    for (int32_t i = 0; i < floor->childCount(); ++i)
      if (auto* gift = floor->GetChild(i)->GetComponent<XmasGiftOpen>()) gifts.push_back(gift);
    return gifts;
  }
};

TEST_F(XmasContentTest, GiftsFallInFrontOfTheCameraAndATappedOneLeavesItsToys) {
  EnterGame(2);
  ASSERT_TRUE(App::Instance()->xmasInit.isSome());
  ASSERT_TRUE(StepUntil([&] { return Gifts().size() == 3; }, 60, "three gifts a second after the entry"));
  // The same point may have been chosen twice, so the tap opens whichever box lies on top there.
  std::vector<std::pair<Engine::Handle<GameObject>, std::vector<Engine::Handle<Transform>>>> boxes;
  for (XmasGiftOpen* gift : Gifts()) {
    auto* gravity = gift->GetComponent<GravityObject>();
    ASSERT_TRUE(StepUntil([&] { return !gravity->m_IsFalling; }, 200, "the gift lands"));
    // The toys' handles are copied because the box and its component are gone once it bursts. The
    // box is kept as a handle too; it turns false at that moment, which is how opened() finds the
    // box that popped.
    boxes.emplace_back(gift->gameObject(), gift->gifts);
  }
  auto opened = [&]() -> const std::vector<Engine::Handle<Transform>>* {
    for (const auto& box : boxes)
      if (!box.first) return &box.second;
    return nullptr;
  };
  // A prop of the floor may stand in front of a box: the first box a tap reaches opens.
  for (const auto& box : boxes) {
    TapWorld(box.first->transform()->position(), mainCamera());
    StepFrames(40);
    if (opened()) break;
  }
  ASSERT_TRUE(opened()) << "a box grows and pops";
  ASSERT_FALSE(opened()->empty());
  for (const auto& toy : *opened()) {
    ASSERT_TRUE(toy);
    EXPECT_TRUE(toy->gameObject()->activeSelf());
    EXPECT_EQ(camera().GetCurrentFloorObject()->transform(), toy->parent());
  }
  // Three of the four boxes fell on the floor entered first, so the ride brings down the last and
  // leaves the stack empty. The floor number is awaited together with the count, so the boxes left
  // on the old floor are not taken for the new one.
  ClickUi(Dock("GUI/UD/Dock/Down/Down"));
  // Of the four boxes, the next floor gets the one left.
  ASSERT_TRUE(StepUntil([&] { return camera().m_CurrentFloor == 1 && Gifts().size() == 1; }, 200,
                        "the last gift at one of the floor's points after the ride"));
  const float x = Gifts().front()->transform()->position().x;
  EXPECT_TRUE(x == -10 || x == 0 || x == 10) << x;
  EXPECT_TRUE(App::Instance()->xmasInit.unsafeGet()->giftStack.empty());
}

TEST_F(GameContentTest, AKitchenCupDroppedOnAnotherStacksAndThePlateSnapsIntoItsShelf) {
  EnterGame(3);
  Engine::Transform* kitchen = camera().GetCurrentFloorObject()->transform();
  auto* top = kitchen->Find("Cup1")->GetComponent<PlaceSameObjetOnAnother>();
  auto* below = kitchen->Find("Cup2")->GetComponent<PlaceSameObjetOnAnother>();
  // Cup1 is let go over Cup2, which becomes its parent and records it as the cup on top. The
  // height is compared after half a second, when Cup1 has settled on the snap point.
  DragWorld({top->transform()->position(), below->transform()->position()}, 10, mainCamera());
  StepSeconds(0.5f);
  EXPECT_EQ(below->transform(), top->transform()->parent());
  EXPECT_EQ(top, below->m_SnappedTop.get());
  EXPECT_NEAR(below->m_SnapPoint->position().y, top->transform()->position().y, 1e-4f);

  auto* shelf = kitchen->Find("PlateShelf")->GetComponent<SnapperHolder>();
  auto* plate = kitchen->Find("Plate")->GetComponent<Snapper>();
  Vector3 slot = shelf->transform()->position();
  // The finger aims 0.6 below the slot because a picked object rides above the finger. The plate
  // must come to rest at 0.1 + 0.15 = 0.25 above the shelf's position.
  DragWorld({plate->transform()->position(), slot - Vector3(0, 0.6f, 0)}, 10, mainCamera());
  StepSeconds(0.5f);
  EXPECT_EQ(shelf->transform(), plate->transform()->parent());
  EXPECT_EQ(plate, shelf->m_SnapObject.get());
  EXPECT_NEAR(slot.y + 0.1f + 0.15f, plate->transform()->position().y, 1e-4f) << "its bottom on the shelf";
}

TEST_F(GameContentTest, AHatDraggedOntoAHeadIsWornAndASecondReplacesIt) {
  EnterGame(1);
  Transform* fashion = camera().GetCurrentFloorObject()->transform();
  auto* girl = fashion->Find("Girl")->GetComponent<Character>();
  auto* head = girl->transform()->Find("Body1/Spine1/Spine2/Spine3/Head 1")->GetComponent<HatTrigger>();
  ASSERT_TRUE(head);
  EXPECT_EQ(girl, head->m_Parent.get());
  auto* first = fashion->Find("Hat1")->GetComponent<MountRefactor>();
  auto* second = fashion->Find("Hat2")->GetComponent<MountRefactor>();
  auto giveToHead = [&](MountRefactor* hat) {
    DragWorld({hat->transform()->position(), head->transform()->position() - Vector3(0, 0.3f, 0)}, 20, mainCamera());
  };
  giveToHead(first);
  EXPECT_TRUE(first->m_IsMounted);
  EXPECT_EQ(head->transform(), first->transform()->parent());
  EXPECT_EQ(first, head->m_MountedObject.get());
  // The head records one mounted hat, so the second has to free the first. The wait asks for a
  // ground object as well as for the end of the fall, because m_IsFalling alone could be false
  // before the fall has begun. At rest the hat's position is 0.175 above the ground.
  giveToHead(second);
  EXPECT_TRUE(second->m_IsMounted);
  EXPECT_EQ(second, head->m_MountedObject.get());
  EXPECT_FALSE(first->m_IsMounted);
  ASSERT_TRUE(StepUntil([&] { return !first->m_IsFalling && first->GetGroundObject(); }, 100, "the first hat lands"));
  StepSeconds(0.5f);
  EXPECT_NEAR(camera().GetCurrentFloorRect().yMin() + 1, first->transform()->position().y - 0.175f, 1e-3f)
      << "on the ground below the character";
}

TEST_F(GameContentTest, AnAppleBroughtToAKitchenCharactersMouthIsEatenAndTheCarrotRefused) {
  EnterGame(3);
  Transform* kitchen = camera().GetCurrentFloorObject()->transform();
  auto* grandpa = kitchen->Find("Grandpa")->GetComponent<Character>();
  auto* mouth = grandpa->transform()->Find("Body1/Spine1/Spine2/Spine3/MouthTrigger")->GetComponent<MouthOpen>();
  ASSERT_TRUE(mouth);
  EXPECT_EQ(grandpa, mouth->m_Character.get());
  Engine::Handle<GameObject> apple(kitchen->Find("Apple")->gameObject());
  DragWorld({apple->transform()->position(), mouth->transform()->position() - Vector3(0, 0.2f, 0)}, 20, mainCamera());
  // After half a second the apple is gone while the Eat expression still shows. The 1.5 s further
  // down let it pass, so the Mad expression checked later belongs to the carrot.
  StepSeconds(0.5f);
  EXPECT_FALSE(apple) << "eaten";
  EXPECT_EQ(ExpressionType::Eat, grandpa->m_CurrentEmotion);
  StepSeconds(1.5f);

  Engine::Handle<GameObject> carrot(kitchen->Find("Carrot")->gameObject());
  DragWorld({carrot->transform()->position(), mouth->transform()->position() - Vector3(0, 0.2f, 0)}, 20, mainCamera());
  StepSeconds(0.5f);
  EXPECT_TRUE(carrot) << "refused";
  EXPECT_EQ(ExpressionType::Mad, grandpa->m_CurrentEmotion);
}

TEST_F(GameContentTest, AShirtDroppedOnACharacterDressesIt) {
  EnterGame(1);
  Transform* fashion = camera().GetCurrentFloorObject()->transform();
  auto* girl = fashion->Find("Girl")->GetComponent<Character>();
  auto* shirt = fashion->Find("Shirt")->GetComponent<ClothesSnapper>();
  ASSERT_TRUE(shirt && shirt->m_Parameters);
  EXPECT_TRUE(shirt->m_PackedObject->activeSelf()) << "packed while it lies around";
  DragWorld({shirt->transform()->position(), girl->transform()->position() + Vector3(0, 0.6f, 0)}, 20, mainCamera());
  Step();
  EXPECT_EQ(shirt->gameObject(), girl->m_UpperPart.get());
  EXPECT_FALSE(shirt->gameObject()->activeSelf());
  // A character stores the garment's position in the catalogue as its id. Asking IndexOf for it
  // keeps the test independent of the order of the shipped entries.
  EXPECT_EQ(App::Instance()->m_Clothes->IndexOf(*shirt->m_Parameters), girl->m_ClothesUpperID);
  EXPECT_TRUE(girl->m_ArmRightSprite1->GetComponent<Engine::SpriteRenderer>()->sprite());

  // The costume's template carries its second half.
  auto* costume = Engine::Resources::Load<GameObject>("Game/Clothes/Templates/PirateCoat");
  // The links between the two halves are checked on the template itself, which is not placed in a
  // scene here, so they must already be stored in it.
  ASSERT_TRUE(costume);
  auto* coat = costume->GetComponent<ClothesSnapper>();
  ASSERT_TRUE(coat && coat->m_Costume);
  EXPECT_EQ(coat, coat->m_Costume->m_CostumeParent.get());
  EXPECT_TRUE(costume->transform()->Find(ClothesSnapper::kCostumeParts));
}

TEST_F(GameContentTest, TheRailsHangersHoldTheirGarmentsAndAPullDownTakesOneOff) {
  EnterGame(1);
  Transform* fashion = camera().GetCurrentFloorObject()->transform();
  auto* hanger = fashion->Find("Hanger2")->GetComponent<ClothesSnapperHolder>();
  auto* dress = fashion->Find("Hanger2/Dress")->GetComponent<ClothesSnapper>();
  ASSERT_TRUE(hanger && dress);
  EXPECT_EQ(dress, hanger->m_SnapObject.get());
  EXPECT_TRUE(hanger->m_Parent);
  Vector3 at = dress->transform()->position();
  // A pull of 1.5 is far more than the hanger needs to let go. The rail still names this hanger as
  // the one being dragged, although the dress has already left it.
  DragWorld({at, at - Vector3(0, 1.5f, 0)}, 20, mainCamera());
  EXPECT_EQ(nullptr, hanger->m_SnapObject.get()) << "the pull hands the dress to the finger";
  EXPECT_EQ(nullptr, dress->m_Parent.get());
  EXPECT_EQ(hanger, hanger->m_Parent->m_CurrentlyDragging.get());
  EXPECT_LT(dress->transform()->position().y, at.y - 1) << "the finger took it down";
}

TEST_F(GameContentTest, TheShopServesANoteAFilledCupOfCoffeeAndACan) {
  EnterGame(0);
  Transform* shop = camera().GetCurrentFloorObject()->transform();
  // The ground's top lies 1 above the floor's lower edge. Things at rest are checked against it by
  // the distance of their position from their underside: 0.15 for the note and 0.2 for the cup.
  float groundTop = camera().GetCurrentFloorRect().yMin() + 1;

  auto* atm = shop->Find("ATM")->GetComponent<ATM>();
  TapWorld(atm->transform()->position(), mainCamera());
  // The created money is read after the count-out has ended, and one tap must have made exactly
  // one note. The note is then still falling, so its height is compared after a second wait.
  ASSERT_TRUE(StepUntil([&] { return !atm->isPlaying; }, 200, "the count-out ends"));
  ASSERT_EQ(1u, atm->m_CreatedMoney.size());
  GameObject* note = atm->m_CreatedMoney[0].get();
  EXPECT_TRUE(note->activeSelf());
  EXPECT_TRUE(note->CompareTag("Money"));
  ASSERT_TRUE(StepUntil([&] { return !note->GetComponent<GravityObject>()->m_IsFalling; }, 100, "the note lands"));
  EXPECT_NEAR(groundTop + 0.15f, note->transform()->position().y, 1e-3f) << "on the ground below the machine";

  Transform* coffee = shop->Find("CoffeMashine");
  auto* button = coffee->Find("CoffeButton")->GetComponent<CoffeBoxButton>();
  GameObject* reference = button->m_CoffeCupReference.get();
  TapWorld(button->transform()->position(), mainCamera());
  FillableWaterGlass* cup = nullptr;
  ASSERT_TRUE(StepUntil(
      [&] {
        // The served cup appears under the machine together with the reference cup, so the
        // reference is left out of the search. The new cup can't be dragged until it is full,
        // which is why the next wait watches m_CanDrag.
        for (auto* glass : coffee->GetComponentsInChildren<FillableWaterGlass>())
          if (glass->gameObject() != reference) cup = glass;
        return cup != nullptr;
      },
      100, "a cup is served"));
  auto* held = cup->GetComponent<GravityObject>();
  ASSERT_TRUE(StepUntil([&] { return held->m_CanDrag; }, 200, "the cup is full"));
  EXPECT_FLOAT_EQ(1, cup->m_Value);
  EXPECT_EQ(button->m_Color, cup->m_Material->color());
  DragWorld({cup->transform()->position(), {-8, groundTop + 2, 0}}, 20, mainCamera());
  EXPECT_EQ(shop, cup->transform()->parent()) << "taken out of the machine";
  ASSERT_TRUE(StepUntil([&] { return !held->m_IsFalling; }, 100, "the cup lands"));
  EXPECT_NEAR(groundTop + 0.2f, cup->transform()->position().y, 1e-3f);

  auto* machine = shop->Find("DrinkMachine/DrinkBox")->GetComponent<DrinkBoxGroup>();
  // The handle keeps track of the front can, because another can takes index 0 after it drops.
  // Three cans in the machine and the dropped one make four. The second tap follows 0.3 s after
  // the first and must not bring down another.
  Engine::Handle<GameObject> can = machine->m_Drinks[0];
  TapWorld(machine->transform()->position(), mainCamera());
  StepSeconds(0.3f);
  TapWorld(machine->transform()->position(), mainCamera());
  StepSeconds(2);
  EXPECT_NE(can.get(), machine->m_Drinks[0].get()) << "the front can dropped";
  EXPECT_EQ(3u, machine->m_Drinks.size());
  EXPECT_EQ(3u + 1u, machine->GetComponentsInChildren<GravityObject>().size()) << "one can for two quick taps";
  EXPECT_NEAR(270, can->transform()->localEulerAngles().z, 0.01f) << "lying on its side";
  EXPECT_EQ(machine->transform(), can->transform()->parent());
  TapWorld(can->transform()->position(), mainCamera());
  StepSeconds(1);
  EXPECT_EQ(shop, can->transform()->parent()) << "taken";
  EXPECT_NEAR(0, can->transform()->localEulerAngles().z, 0.01f) << "upright again";
}

TEST_F(GameContentTest, EveryFloorsElevatorPanelRidesToTheOtherFloorsAndTheKitchenCoffeeMachineFillsAMug) {
  EnterGame(0, true);
  Transform* shop = camera().GetCurrentFloorObject()->transform();
  for (int32_t n = 1; n <= 4; ++n) EXPECT_TRUE(shop->Find("ElevatorButton" + std::to_string(n) + "/ElevatorOutline"));
  // Button n leads to floor n − 1, so button 1 stands for the Shop itself. The second that follows
  // gives an unwanted ride time to begin before the floor is checked.
  TapWorld(shop->Find("ElevatorButton1")->position(), mainCamera());
  StepSeconds(1);
  EXPECT_EQ(0, camera().m_Floor()) << "the current floor's button starts no ride";
  TapWorld(shop->Find("ElevatorButton4")->position(), mainCamera());
  ASSERT_TRUE(StepUntil([&] { return camera().m_Floor() == 3 && App::Instance()->m_Inputs->m_InputsEnabled; }, 300,
                        "the ride to the kitchen ends"));
  EXPECT_EQ(std::vector<std::string>{"Kitchen"}, ActiveFloors());

  Transform* kitchen = camera().GetCurrentFloorObject()->transform();
  for (int32_t n = 1; n <= 4; ++n) EXPECT_TRUE(kitchen->Find("ElevatorButton" + std::to_string(n)));
  Transform* view = mainCamera().transform();
  // The camera is put at x −6 by hand and keeps its height and depth, so the machine and the mug
  // are in view before their places are turned into touches.
  view->set_position({-6, view->position().y, view->position().z});  // looked over to the counter
  Step();
  auto* slot = kitchen->Find("CoffeMashine/CupSlot")->GetComponent<DrinksMashineSnapperHolder>();
  auto* mug = kitchen->Find("Mug")->GetComponent<FillableWaterGlass>();
  DragWorld({mug->transform()->position(), slot->transform()->position() + Vector3(0, 0.2f, 0)}, 20, mainCamera());
  EXPECT_EQ(slot->transform(), mug->transform()->parent()) << "snapped into the slot";
  // 2.3 s after the drop the mug has taken in some coffee but the stream need not be over. The end
  // of the particle's emission marks the end of the filling, and the level must then be exactly 1.
  StepSeconds(0.3f + 1.9f + 0.1f);
  EXPECT_GT(mug->m_Value, 0) << "pouring";
  ASSERT_TRUE(StepUntil([&] { return !slot->m_Particle->emission.enabled; }, 200, "the filling ends"));
  EXPECT_FLOAT_EQ(1, mug->m_Value);
}

TEST_F(GameContentTest, ACharacterSeatedUnderTheLoweredHoodDryerGetsAnAfroInItsHairColour) {
  EnterGame(1, true);
  Transform* fashion = camera().GetCurrentFloorObject()->transform();
  auto* dad = fashion->Find("Dad")->GetComponent<Character>();
  auto* chair = fashion->Find("ChairDryer")->GetComponent<ChairDryer>();
  auto* dryer = fashion->Find("HairDryer")->GetComponent<HairDryer>();
  Transform* hair = dad->transform()->Find(HairDryer::kHairPath);
  ASSERT_TRUE(chair && dryer && hair);
  ASSERT_TRUE(hair->Find("Short")->gameObject()->activeSelf());
  // The colour is copied before the drying, as the short hair it comes from is switched off
  // afterwards. The afro and its curls have renderers of their own, so both must have taken the
  // colour over.
  const Engine::Color colour = hair->Find("Short")->GetComponent<Engine::SpriteRenderer>()->color();
  const Vector3 body(0, 1.2f, 0);
  DragWorld({dad->transform()->position() + body, chair->transform()->position() + body}, 20, mainCamera());
  StepSeconds(0.5f);
  ASSERT_EQ(dad, chair->m_Character()) << "seated";
  TapWorld(dryer->transform()->position(), mainCamera());
  // Counted from the tap, the dryer is down and blowing at 0.6 s, the afro is finished at 2.2 s,
  // and the dryer is back at its raised position at 2.8 s. The waits build on each other, so
  // changing one shifts the checks after it.
  StepSeconds(0.6f);
  EXPECT_TRUE(dryer->makingAfro) << "lowered over the seated dad, it blows";
  StepSeconds(1.6f);
  EXPECT_FALSE(dryer->makingAfro);
  EXPECT_FALSE(hair->Find("Short")->gameObject()->activeSelf());
  GameObject* afro = hair->Find("Afro1")->gameObject();
  EXPECT_TRUE(afro->activeSelf());
  EXPECT_EQ(colour, afro->GetComponent<Engine::SpriteRenderer>()->color());
  EXPECT_EQ(colour, afro->transform()->Find("Curls")->GetComponent<Engine::SpriteRenderer>()->color());
  StepSeconds(0.6f);
  EXPECT_TRUE(dryer->m_IsRaised);
  EXPECT_EQ(dryer->m_RaisedPosition, dryer->transform()->localPosition()) << "risen again";
}

TEST_F(GameContentTest, AShoeDroppedIntoTheGiftMachineRidesOutInABoxAndATapOnTheBoxHandsItBack) {
  EnterGame(1, true);
  Transform* fashion = camera().GetCurrentFloorObject()->transform();
  auto* shoes = fashion->Find("Shoes")->GetComponent<GravityObject>();
  auto* machine = fashion->Find("GiftMashine")->GetComponent<GiftMashine>();
  ASSERT_TRUE(shoes && machine);
  // The scale is noted before the shoe is wrapped, so any change made for the box can be seen
  // after it hands the shoe back.
  const Vector3 scale = shoes->transform()->localScale();
  DragWorld({shoes->transform()->position(), machine->transform()->position() + Vector3(0, 0.3f, 0)}, 20,
            mainCamera());
  GiftBox* box = nullptr;
  ASSERT_TRUE(StepUntil(
      [&] {
        // A box counts only if it holds this very shoe, so another box under the machine can't be
        // taken for it. The pointer found here is turned into a handle before the tap, because the
        // box does not outlive its bursting.
        for (GiftBox* made : machine->GetComponentsInChildren<GiftBox>())
          if (made->m_Object.get() == shoes->gameObject()) box = made;
        return box != nullptr;
      },
      100, "the shoe is wrapped"));
  EXPECT_FALSE(shoes->gameObject()->activeSelf()) << "packed inside";
  EXPECT_TRUE(machine->m_Track->enabled()) << "the belt runs";
  StepSeconds(1.2f);
  Engine::Handle<GameObject> wrapped(box->gameObject());
  TapWorld(box->transform()->position(), mainCamera());
  ASSERT_TRUE(StepUntil([&] { return !wrapped; }, 60, "the tapped box bursts"));
  EXPECT_TRUE(shoes->gameObject()->activeSelf());
  EXPECT_EQ(fashion, shoes->transform()->parent());
  EXPECT_EQ(scale, shoes->transform()->localScale()) << "with the scale it had";
  ASSERT_TRUE(StepUntil([&] { return !shoes->m_IsFalling; }, 200, "the shoe lands"));
  // The 1.2 s before the tap and these 2 s make 3.2 s, even without the waits for the burst and
  // the landing, so the belt's 2.5 s are over.
  StepSeconds(2);
  EXPECT_FALSE(machine->m_Track->enabled()) << "the belt stops 2.5 s after the box";
}

TEST_F(GameContentTest, TheStudioCameraPrintsWhatTheStudioDrawsAndATapOnTheBackdropRollsInTheNext) {
  EnterGame(1);
  Transform* fashion = camera().GetCurrentFloorObject()->transform();
  auto* photoCamera = fashion->Find("PhotoCamera")->GetComponent<PhotoCamera>();
  auto* studio = fashion->Find("StudioCamera")->GetComponent<Engine::Camera>();
  ASSERT_TRUE(photoCamera && studio);
  ASSERT_EQ(photoCamera->m_RenderPhoto.get(), studio->targetTexture());
  Transform* body = photoCamera->transform()->Find(PhotoCamera::kBody);
  TapWorld(photoCamera->transform()->position(), mainCamera());
  StepSeconds(0.5f);
  // The photo is appended behind the body's two fixed children, so it is the child with index 2.
  ASSERT_EQ(3, body->childCount()) << "its look, its lens and the photo";
  Transform* photo = body->GetChild(2);
  // The cast gives null if the picture is not a Texture2D, which the ASSERT below catches. Equal
  // pixels would also be found on two blank images, so the first pixel must differ from
  // transparent black as well.
  auto* picture = dynamic_cast<Engine::Texture2D*>(
      photo->Find("Photo")->GetComponent<Engine::SpriteRenderer>()->material()->mainTexture());
  ASSERT_TRUE(picture);
  EXPECT_EQ(photoCamera->m_RenderPhoto->pixels(), picture->pixels()) << "the still studio as drawn";
  EXPECT_NE(Engine::Color32(0, 0, 0, 0), picture->pixels().front());

  auto* backdrop = fashion->Find("PhotoBackground")->GetComponent<PhotoBackground>();
  Vector3 roll = backdrop->transform()->position() - Vector3(0.9f, 1.3f, 0);
  // The tap lands 0.9 to the left of the backdrop's position and 1.3 below it. The index counts
  // from 0, so after one change it is 1, and Photo2 is the one switched on.
  TapWorld(roll, mainCamera());
  StepSeconds(1.5f);
  EXPECT_EQ(1, backdrop->m_Index);
  EXPECT_FALSE(fashion->Find("PhotoBackground/Photos/Photo1")->gameObject()->activeSelf());
  EXPECT_TRUE(fashion->Find("PhotoBackground/Photos/Photo2")->gameObject()->activeSelf());
}


TEST_F(GameContentTest, TheSalonsHandDryerBlowsACharactersHairAndTheSprayTintsIt) {
  EnterGame(1, true);
  Transform* fashion = camera().GetCurrentFloorObject()->transform();
  auto* dad = fashion->Find("Dad")->GetComponent<Character>();
  Transform* head = dad->transform()->Find("Body1/Spine1/Spine2/Spine3/Head 1");
  const Vector3 hair = head->Find("HairTrigger")->position();
  auto* blower = fashion->Find("HairDryerMovable")->GetComponent<HairDryerMovable>();
  auto* spray = fashion->Find("HairSpray")->GetComponent<HairSpray>();
  ASSERT_TRUE(blower && spray);
  auto screen = [&](Vector3 world) {
    Vector3 point = mainCamera().WorldToScreenPoint(world);
    return Engine::Vector2(point.x, point.y);
  };
  // Takes the tool off the shelf and brings its position to `aim` in 20 frames (then mends how far
  // the pick lifted it), still held.
  auto bring = [&](Engine::Component* tool, Vector3 aim) {
    const Vector3 grip = tool->transform()->position();
    Touch(0).Begin(screen(grip));
    Step();
    // The pick moves the tool away from the finger, so the target is corrected by that distance.
    // If the grip is at y 2 and the picked tool at 2.4, an aim of 5 sends the finger to 5 + 2 −
    // 2.4 = 4.6. After the 20 frames, whatever still separates the tool from the aim is added once
    // more.
    Vector3 to = aim + grip - tool->transform()->position();
    for (int32_t frame = 1; frame <= 20; ++frame) {
      Touch(0).Move(screen(grip + (to - grip) * (static_cast<float>(frame) / 20)));
      Step();
    }
    to = to + aim - tool->transform()->position();
    Touch(0).Move(screen(to));
    Step();
  };

  auto* eyes = head->Find("Eyes")->GetComponent<Engine::Animator>();
  bring(blower, hair - Vector3(1.2f, 0, 0));
  // The blower is still held here, because bring leaves the finger down. These frames let the
  // hair's animation and the closing of the eyes begin; the release after the checks then has to
  // open the eyes again.
  StepFrames(5);
  EXPECT_EQ(dad, blower->m_LastTarget.get());
  EXPECT_TRUE(head->Find("Hair")->GetComponent<Engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("HairAnimation"));
  EXPECT_TRUE(eyes->GetBool("Close"));
  Touch(0).End();
  Step();
  EXPECT_FALSE(eyes->GetBool("Close")) << "let go, the eyes open";

  auto* style = head->Find("Hair/Short")->GetComponent<Engine::SpriteRenderer>();
  // The colour is copied because the spray changes the renderer's own. One second of spraying must
  // raise the red part, but the final tint is left open.
  const Engine::Color before = style->color();
  bring(spray, hair - Vector3(0.7f, HairSpray::kAimHeight, 0));
  StepSeconds(1);
  Touch(0).End();
  Step();
  EXPECT_GT(style->color().r, before.r) << "towards the spray's pink";
}
}  // namespace

// This test and the next stand outside the unnamed namespace closed above. They still reach its
// fixture and its short names, since those are visible in the scope around it.
TEST_F(GameContentTest, APizzaIsRolledToppedAndBakedOnALitFire) {
  EnterGame(3);
  Transform* kitchen = camera().GetCurrentFloorObject()->transform();
  auto* dough = kitchen->Find("Dough")->GetComponent<Dough>();
  const Vector3 onWorktop{-3, dough->transform()->position().y, 0};
  DragWorld({dough->transform()->position(), onWorktop}, 20, mainCamera());
  StepSeconds(1);
  ASSERT_TRUE(dough->GetComponent<ObjectInstanceCreator>()->m_Dublicated) << "taken from its stand";
  Transform* stand = nullptr;
  // The dragged dough and the new one on the stand share their name, so a look-up by name could
  // return either. The loop goes over the kitchen's children and leaves out the dragged one.
  for (int32_t i = 0; i < kitchen->childCount(); ++i)
    if (Transform* child = kitchen->GetChild(i); child->name() == "Dough" && child != dough->transform()) stand = child;
  ASSERT_TRUE(stand) << "the next dough waits on the stand";

  auto* pin = kitchen->Find("RollingPin")->GetComponent<RollingPin>();
  // A picked object rides 0.4 above the finger (its lift, then the pick's offset).
  const Vector3 lift{0, 0.4f, 0};
  // The pin has to pass at the dough's own height, so the finger aims 0.4 lower. The strokes then
  // swing 0.3 to either side, starting on the left, so each change of direction covers 0.6. With
  // the start and the first contact they make 14 points, spread over 120 frames.
  const Vector3 at = dough->transform()->position() - lift;
  std::vector<Vector3> strokes{pin->transform()->position(), at};
  for (int32_t i = 0; i < 12; ++i) strokes.push_back(at + Vector3(i % 2 ? 0.3f : -0.3f, 0, 0));
  DragWorld(strokes, 120, mainCamera());
  StepSeconds(0.5f);
  ASSERT_TRUE(dough->m_Rolled);
  EXPECT_TRUE(dough->transform()->Find("Pizza")->gameObject()->activeSelf());

  auto* salami = kitchen->Find("Salami")->GetComponent<PizzaPart>();
  DragWorld({salami->transform()->position(), dough->transform()->position() - lift}, 20, mainCamera());
  StepSeconds(0.5f);
  EXPECT_TRUE(salami->m_IsMounted);
  EXPECT_EQ(dough->transform(), salami->transform()->parent());
  EXPECT_EQ(1, dough->m_ProductCount);

  Transform* fire = kitchen->Find("Fire");
  auto* flames = fire->GetComponent<FlameResizer>();
  // The three logs go into the same spot one after another, and together they must bring the
  // flames' multiplier above 1.
  for (const char* log : {"Log1", "Log2", "Log3"})
    DragWorld({kitchen->Find(log)->position(), fire->position() - lift}, 15, mainCamera());
  EXPECT_GT(flames->m_Multiplier, 1);

  Transform* oven = kitchen->Find("Oven");
  auto* bake = oven->GetComponent<PicaBake>();
  // This is checked with the fire already fed but the oven still empty, so the emission seen
  // further down is due to the dough and not to the fire.
  EXPECT_FALSE(bake->m_Particle->emission.enabled) << "an empty oven stays dark";
  DragWorld({dough->transform()->position(), oven->position() - lift}, 20, mainCamera());
  StepSeconds(0.6f);
  EXPECT_EQ(oven, dough->transform()->parent()) << "in the oven's slot";
  EXPECT_TRUE(bake->m_Particle->emission.enabled);
  EXPECT_TRUE(bake->m_Audio->enabled());
  EXPECT_TRUE(dough->GetComponent<CanEatFood>()->m_Eatable) << "baked";
}

TEST_F(GameContentTest, TwoCharactersPlayTwoInstrumentsInTime) {
  EnterGame(2);
  Transform* music = camera().GetCurrentFloorObject()->transform();
  // The lambda returns a pointer, so it has to use EXPECT: an ASSERT would return without a value,
  // which does not compile here. A failed mount is therefore reported, and the test goes on.
  auto giveToRightHand = [&](const char* instrument, const char* character) {
    auto* held = music->Find(instrument)->GetComponent<MountRefactor>();
    Transform* hand = music->Find(character)->Find(Character::kRightHand);
    DragWorld({held->transform()->position(), hand->position() - Vector3(0, 0.3f, 0)}, 20, mainCamera());
    EXPECT_TRUE(held->m_IsMounted) << instrument;
    EXPECT_EQ(hand, held->transform()->parent()) << instrument;
    return held->GetComponent<Engine::AudioSource>();
  };
  Engine::AudioSource* trumpet = giveToRightHand("Trumpet", "Dad");
  // The trumpet's head start gives the last checks their meaning. A clapper that began at its own
  // zero would be at least 1.3 s behind the trumpet, far outside the 1e-3 allowed.
  StepSeconds(1.3f);
  Engine::AudioSource* clapper = giveToRightHand("Clapper", "Grandma");
  StepSeconds(0.5f);
  ASSERT_TRUE(trumpet->isPlaying());
  ASSERT_TRUE(clapper->isPlaying());
  EXPECT_GT(trumpet->time(), 1.5f);
  EXPECT_NEAR(trumpet->time(), clapper->time(), 1e-3f) << "the second joined the first in time";
  EXPECT_TRUE(App::Instance()->m_Sounds->HasInstrument(clapper->transform()));
}
