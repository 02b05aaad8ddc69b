/*
 * Drives the game's App, its dock buttons, the screen fade and the particle and music helpers
 * through a test scene. Many tests call BuildGame, then step time and look at active objects, the
 * audio log or the console. What a component reads when it starts, such as a stored preference or
 * an assigned source, has to be in place before the step that starts it. Where an object should be
 * destroyed, a Handle watches it, because the handle turns false once its target is gone.
 */
#include "game/App.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "External/Services/Fader/Runtime/Fader.hpp"
#include "External/Services/State/Runtime/StateManager.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Transform.hpp"
#include "engine/preferences/Preferences.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scenes/Resources.hpp"
#include "game/GameFader.hpp"
#include "game/LevelState.hpp"
#include "game/MusicEnable.hpp"
#include "tests/game/GameTestScene.hpp"

namespace GameTesting {
namespace {

using Engine::GameObject;
using Engine::Transform;
using Lines = std::vector<std::string>;

// One list shared by the recording managers. It outlives a test, so a test that reads it clears it
// first.
Lines& Calls() {
  static Lines calls;
  return calls;
}

// Stands in for a real manager: Init notes the base's name, then runs the base's own Init, so the
// game is still set up. The name is taken from Base::typeName because the typeName declared here
// hides it and is the same for each base.
template <class Base>
class Recording : public Base {
 public:
  static constexpr std::string_view typeNamespace = "Tests", typeName = "Recording";
  void Init() override {
    Calls().push_back(std::string(Base::typeName));
    Base::Init();
  }
};

class AppTest : public GameTest {
 protected:
  // Clip names in the order they were played. Earlier clips stay in the log, so an unchanged list
  // after a release means that the release was silent.
  Lines OneShots() {
    Lines clips;
    for (const Engine::AudioLogEntry& entry : audioLog().values())
      if (entry.event == Engine::AudioEvent::OneShot) clips.push_back(entry.clip);
    return clips;
  }
  // The dock buttons that are active, of the four up and down twins.
  Lines ActiveTwins() {
    Lines active;
    // This fixed order is also the order of the result, so expected lists name the up button
    // before the down button.
    for (const char* path : {"GUI/UD/Dock/Up/Up", "GUI/UD/Dock/Up/Up_Deactivated", "GUI/UD/Dock/Down/Down",
                             "GUI/UD/Dock/Down/Down_Deactivated"})
      if (scene().Dock(path)->activeSelf()) active.push_back(scene().Dock(path)->name());
    return active;
  }
};

TEST_F(AppTest, CreationBecomesTheInstanceAndInitializesTheManagersInOrder) {
  Calls().clear();
  BuildGame([](GameTestScene& s) {
    // Recording managers where App looks for them, listed in another order than they are called.
    s.app->m_Sounds = s.sounds->gameObject()->AddComponent<Recording<SoundManager>>();
    s.app->m_Inputs = s.inputs->gameObject()->AddComponent<Recording<InputProcess>>();
    auto* camera = s.camera->gameObject()->AddComponent<Recording<CameraControll>>();
    // The added component has none of the scene's references, so they are copied over before its
    // Init runs.
    camera->m_Camera = s.camera->m_Camera;
    camera->m_FloorRects = s.camera->m_FloorRects;
    camera->m_FloorObjects = s.camera->m_FloorObjects;
    camera->m_DoorTweens = s.camera->m_DoorTweens;
    s.app->m_Camera = camera;
    s.app->m_Zorder = s.zorder->gameObject()->AddComponent<Recording<Zorder>>();
  });
  EXPECT_EQ(App::Instance().get(), scene().app);
  EXPECT_EQ((Lines{"Zorder", "CameraControll", "InputProcess", "SoundManager"}), Calls());
  EXPECT_EQ(scene().zorder->m_CameraControll.get(), nullptr) << "the replaced Zorder was not initialized";
}

TEST_F(AppTest, TheDockShowsTheDeactivatedTwinOnTheLowestAndTopFloors) {
  BuildGame();
  // Indexed by floor: floor 0 has nothing below it and floor 3 nothing above, while the two
  // between show both working buttons.
  const std::vector<Lines> expected{
      {"Up", "Down_Deactivated"}, {"Up", "Down"}, {"Up", "Down"}, {"Up_Deactivated", "Down"}};
  for (int32_t floor = 0; floor < GameTestScene::kFloors; ++floor) {
    scene().camera->FastElevatorSwitch(floor);
    scene().app->ReactivateButtons();
    EXPECT_EQ(expected[static_cast<size_t>(floor)], ActiveTwins()) << "floor " << floor;
  }
}

TEST_F(AppTest, TheUpAndDownButtonsRideOneFloorAndSwapTheTwins) {
  BuildGame();
  Step();
  // The floor number and the twins change with the click itself, before the cabin arrives. The 1.5
  // seconds let the ride end before the next click.
  ClickUi(scene().Dock("GUI/UD/Dock/Up/Up"));
  EXPECT_EQ(1, scene().app->GetCurrentFloor());
  EXPECT_EQ((Lines{"Up", "Down"}), ActiveTwins());
  StepSeconds(1.5f);
  EXPECT_EQ(scene().floors[1]->gameObject(), scene().app->GetCurrentFloorObject());
  ClickUi(scene().Dock("GUI/UD/Dock/Down/Down"));
  EXPECT_EQ(0, scene().app->GetCurrentFloor());
  EXPECT_EQ((Lines{"Up", "Down_Deactivated"}), ActiveTwins());
}

TEST_F(AppTest, ADockPressPlaysOnePickPlasticAndGrowsTheButtonUntilTheRelease) {
  BuildGame();
  Step();
  GameObject* home = scene().Dock("GUI/Dock/Home");
  Touch(0).Begin(ScreenOf(home));
  StepSeconds(0.3f);
  EXPECT_EQ(Lines{"PickPlastic"}, OneShots());
  EXPECT_EQ(Engine::Vector3(1.2f, 1.2f, 1.2f), home->transform()->localScale());
  Touch(0).End();
  StepSeconds(0.3f);
  EXPECT_EQ(Lines{"PickPlastic"}, OneShots()) << "the release plays nothing";
  EXPECT_EQ(Engine::Vector3::one, home->transform()->localScale());
}

TEST_F(AppTest, SetOnSwitchesTheGameRoot) {
  BuildGame();
  // The app's own object stays active, so it remains there to switch the root on again.
  scene().app->SetOn(false);
  EXPECT_FALSE(scene().root->activeSelf());
  EXPECT_TRUE(scene().app->gameObject()->activeSelf());
  scene().app->SetOn(true);
  EXPECT_TRUE(scene().root->activeSelf());
}

// A state that only counts its OnBack calls. The test keeps a shared pointer to it, so it can read
// the count after handing the state to the StateManager.
class BackState : public GameStateBase {
 public:
  static constexpr std::string_view typeNamespace = "Tests", typeName = "BackState";
  void OnBack() override { ++backs; }
  const Support::Type& GetType() const override { return Support::TypeOf<BackState>(); }
  int32_t backs = 0;
};

TEST_F(AppTest, TheHomeButtonRunsTheCurrentStatesBack) {
  BuildGame();
  Step();
  ClickUi(scene().Dock("GUI/Dock/Home"));  // no state yet: nothing happens
  auto state = std::make_shared<BackState>();
  GameObject::Create("State")->AddComponent<StateManager>()->SetState(state, "BackState");
  ClickUi(scene().Dock("GUI/Dock/Home"));
  EXPECT_EQ(1, state->backs);
}

// The "GameFader" template: a cover with one sprite, and one on an inactive child.
void AddGameFaderTemplate() {
  // The template is found by its name, so this must run before a GameFader starts. The inactive
  // child shows whether a fade leaves hidden sprites alone.
  GameObject* cover = GameObject::Create("GameFader");
  cover->AddComponent<Engine::SpriteRenderer>();
  GameObject* hidden = GameObject::Create("Hidden", cover->transform());
  hidden->AddComponent<Engine::SpriteRenderer>();
  hidden->SetActive(false);
  Engine::Resources::provider().AddTemplate("GameFader", cover);
}

TEST_F(AppTest, TheBackRoutineCoversTheScreenThenLeavesTheFloorAndFadesOut) {
  AddGameFaderTemplate();
  BuildGame();
  auto* fader = GameObject::Create("Fader")->AddComponent<Fader>();
  auto* states = GameObject::Create("State")->AddComponent<StateManager>();
  Step();
  // Switched off first, so that the later check proves the routine turned it on again.
  scene().camera->m_EnabledMovement = false;
  scene().app->BackRoutine();
  auto cover = std::dynamic_pointer_cast<GameFader>(fader->fadeObject());
  ASSERT_TRUE(cover && cover->m_Object);
  EXPECT_EQ(fader->transform(), cover->m_Object->transform()->parent());
  EXPECT_FLOAT_EQ(1.3f, cover->m_Speed);
  GameObject* floor = scene().floors[0]->gameObject();
  // Stepping stops in the very frame the floor goes inactive, so the alpha read below belongs to
  // that moment; with a cover still below 1 the floor would be seen to vanish.
  ASSERT_TRUE(StepUntil([&] { return !floor->activeSelf(); }, 100, "the floor leaves"));
  EXPECT_TRUE(scene().camera->m_EnabledMovement);
  EXPECT_GE(cover->m_Object->GetComponent<Engine::SpriteRenderer>()->color().a, 1.0f) << "covered";
  Step();
  auto floorSelect = std::dynamic_pointer_cast<LevelState>(states->GetState().unsafeGet());
  ASSERT_TRUE(floorSelect) << "the floor-select screen follows";
  EXPECT_TRUE(floorSelect->m_Fast);
  EXPECT_TRUE(console().Contains(Engine::ConsoleLevel::Log, "debugName=LevelSelectState from OnBack()"));
  // A copy apart from the cover's m_Object, so the check follows the object itself and not the
  // field.
  Engine::Handle<GameObject> object = cover->m_Object;
  ASSERT_TRUE(StepUntil([&] { return !object; }, 100, "the cover goes once faded out"));
}

TEST_F(AppTest, AGameFaderTintsTheSpritesOfItsActiveObjectsWhite) {
  AddGameFaderTemplate();
  GameFader fade;
  GameObject* destination = GameObject::Create("Destination");
  fade.StartOut(destination->transform(), {});
  ASSERT_TRUE(fade.m_Object);
  fade.SetAlpha(0.25f);
  EXPECT_EQ(Engine::Color(1, 1, 1, 0.25f), fade.m_Object->GetComponent<Engine::SpriteRenderer>()->color());
  auto* hidden = fade.m_Object->transform()->Find("Hidden")->gameObject()->GetComponent<Engine::SpriteRenderer>();
  EXPECT_EQ(Engine::Color(1, 1, 1, 1), hidden->color());
  // EndOfFader clears m_Object at once, while the object is gone only after the next step, so a
  // copy is needed to see its destruction.
  Engine::Handle<GameObject> object = fade.m_Object;
  fade.EndOfFader();
  EXPECT_FALSE(fade.m_Object);
  Step();
  EXPECT_FALSE(object);
}

TEST_F(AppTest, AGameFaderWithoutItsTemplateLogsAndStillFades) {
  ExpectConsoleError("GameFader: there is no template \"GameFader\"");
  // Without a template m_Object stays empty, and both SetAlpha and Destroy have to cope with that.
  GameFader fade;
  fade.StartOut(GameObject::Create("Destination")->transform(), {});
  EXPECT_FALSE(fade.m_Object);
  fade.SetAlpha(1);
  fade.Destroy();
}

TEST_F(AppTest, AParticleLivesAtItsPlaceForItsTime) {
  BuildGame();
  scene().particles->CreateParticle(ParticleType::GiftOpen, {3, 4, 0}, 0.5f);
  Transform* particle = nullptr;
  for (GameObject* root : Engine::SceneManager::GetActiveScene().GetRootGameObjects())
    if (root->name() == "GiftOpen(Clone)") particle = root->transform();
  ASSERT_TRUE(particle);
  EXPECT_EQ(Engine::Vector3(3, 4, 0), particle->position());
  // The raw pointer must not be used after the step, since the particle's 0.5 seconds end within
  // the 0.6 that are stepped.
  Engine::Handle<Transform> handle(particle);
  StepSeconds(0.6f);
  EXPECT_FALSE(handle);
}

TEST_F(AppTest, AParticleTypeWithoutATemplateIsALoggedErrorThatMakesNothing) {
  ExpectConsoleError("Particles: no template for the particle type 7");
  BuildGame();
  scene().particles->CreateParticle(static_cast<ParticleType>(7), {}, 1);
}

class MusicEnableTest : public GameTest {
 protected:
  MusicEnable* Make() {
    GameObject* object = GameObject::Create("Music");
    auto* intro = object->AddComponent<Engine::AudioSource>();
    auto* music = object->AddComponent<MusicEnable>();
    // The source is assigned before the step, because the component switches it when it starts.
    music->m_MusicIntro = intro;
    Step();
    return music;
  }
};

TEST_F(MusicEnableTest, AFirstStartStoresMusicOnAndEnablesTheIntroMusic) {
  MusicEnable* music = Make();
  EXPECT_EQ(music, MusicEnable::m_Instance().get());
  // The default of −1 tells a stored 1 from a missing entry.
  EXPECT_EQ(1, Engine::Preferences::GetInt("MusicEnabled", -1));
  EXPECT_TRUE(music->m_MusicIntro->enabled());
}

TEST_F(MusicEnableTest, AStoredOffKeepsTheIntroMusicOffAndSwitchingBackStoresOn) {
  // Has to be stored before Make, whose step makes the component read it.
  Engine::Preferences::SetInt("MusicEnabled", 0);
  MusicEnable* music = Make();
  EXPECT_FALSE(MusicEnable::IsMusicEnabled());
  EXPECT_FALSE(music->m_MusicIntro->enabled());
  music->EnableMusic(true);
  EXPECT_TRUE(MusicEnable::IsMusicEnabled());
  EXPECT_TRUE(music->m_MusicIntro->enabled());
}

}  // namespace
}  // namespace GameTesting
