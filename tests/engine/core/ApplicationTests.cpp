/*
 * Covers an application's life as a world runs it: background and quit notices, edit mode, object
 * lookup, scenes, and what is left once a world is destroyed. LifecycleRecorder writes each hook
 * it receives as "Object.Hook" into a shared log, so tests clear the log after their setup and
 * then compare exact order. Application::Quit only makes a request; it is carried out at the end
 * of the frame by Step, or between frames by QuitBetweenFrames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/testing/LifecycleRecorder.hpp"
#include "engine/testing/WorldTest.hpp"
#include "support/Exceptions.hpp"

namespace Engine {
namespace {

using Testing::LifecycleRecorder;
using Lines = std::vector<std::string>;

class ApplicationTests : public Testing::WorldTest {
 protected:
  void RegisterComponents(ComponentRegistry& registry) override {
    // The name given here is what AddComponent looks up when it is passed a string.
    registry.Register<LifecycleRecorder>("LifecycleRecorder");
  }
};

TEST_F(ApplicationTests, NoticesReachEnabledBehavioursOfActiveObjectsInOrder) {
  GameObject::Create("A")->AddComponent<LifecycleRecorder>();
  GameObject::Create("Off")->AddComponent<LifecycleRecorder>()->set_enabled(false);
  GameObject* inactive = GameObject::Create("Inactive");
  inactive->AddComponent<LifecycleRecorder>();
  inactive->SetActive(false);
  GameObject::Create("B")->AddComponent<LifecycleRecorder>();
  // Drops the lines written while the objects were set up, leaving only the notices.
  LifecycleRecorder::log().clear();
  // Each notice reaches every receiver before the next one starts. Going away sends focus lost and
  // then pause; coming back undoes them in reverse, pause first.
  EnterBackground();
  ReturnToForeground();
  EXPECT_EQ(LifecycleRecorder::log(),
            (Lines{"A.OnApplicationFocus(False)", "B.OnApplicationFocus(False)", "A.OnApplicationPause(True)",
                   "B.OnApplicationPause(True)", "A.OnApplicationPause(False)", "B.OnApplicationPause(False)",
                   "A.OnApplicationFocus(True)", "B.OnApplicationFocus(True)"}));
}

TEST_F(ApplicationTests, QuitNotifiesThenTearsEverySceneDownAtTheEndOfTheFrame) {
  GameObject* kept = GameObject::Create("Kept");
  kept->AddComponent<LifecycleRecorder>();
  // Moves Kept to the persistent scene, which is torn down last. Kept was created first and hears
  // of the quit first, yet Plain is disabled and destroyed before it.
  Object::DontDestroyOnLoad(kept);
  GameObject::Create("Plain")->AddComponent<LifecycleRecorder>();
  bool quitPoint = false;
  world().AddFramePoint(FramePoint::Quit, [&] { quitPoint = true; });
  // One full frame first, so Start has already run when the log is cleared.
  Step();
  LifecycleRecorder::log().clear();
  Application::Quit();
  EXPECT_FALSE(world().hasQuit());
  // Step returns false once the world has quit, which tells a driving loop to stop.
  EXPECT_FALSE(world().Step(kDt));
  EXPECT_TRUE(world().hasQuit());
  EXPECT_TRUE(quitPoint);
  // The last frame still runs its updates; LifecycleLines leaves out per-frame lines such as
  // Update, so only the quit and teardown remain.
  EXPECT_EQ(LifecycleRecorder::LifecycleLines(),
            (Lines{"Kept.OnApplicationQuit", "Plain.OnApplicationQuit", "Plain.OnDisable", "Plain.OnDestroy",
                   "Kept.OnDisable", "Kept.OnDestroy"}));
  EXPECT_FALSE(world().Step(kDt)) << "a quit World does not step";
}

TEST_F(ApplicationTests, AQuitAskedBetweenFramesIsCarriedOutThereWithoutAFrame) {
  GameObject::Create("Paused")->AddComponent<LifecycleRecorder>();
  bool quitPoint = false;
  world().AddFramePoint(FramePoint::Quit, [&] { quitPoint = true; });
  Step();
  world().QuitBetweenFrames();
  EXPECT_FALSE(world().hasQuit()) << "nothing happens without a request";

  // The quit must also work while the application is in the background, when no frames may be
  // coming. The focus and pause lines this adds are cleared below.
  EnterBackground();
  LifecycleRecorder::log().clear();
  Application::Quit();
  // Kept to show that the quit points and teardown ran without a frame being counted.
  int32_t frames = Time::frameCount();
  world().QuitBetweenFrames();
  EXPECT_TRUE(world().hasQuit());
  EXPECT_TRUE(quitPoint);
  EXPECT_EQ(Time::frameCount(), frames);
  EXPECT_EQ(LifecycleRecorder::LifecycleLines(),
            (Lines{"Paused.OnApplicationQuit", "Paused.OnDisable", "Paused.OnDestroy"}));
  world().QuitBetweenFrames();
  EXPECT_EQ(LifecycleRecorder::LifecycleLines().size(), 3u) << "a World quits once";
}

TEST_F(ApplicationTests, QuitBetweenFramesIsRefusedInsideAFrame) {
  bool refused = false;
  world().AddFramePoint(FramePoint::Update, [&] {
    // The request comes first, so the refusal below is due to being inside a frame and not to a
    // missing request. The request survives the refusal, and the same Step carries it out.
    Application::Quit();
    try {
      world().QuitBetweenFrames();
    } catch (const Support::InvalidOperationException&) {
      refused = true;
    }
  });
  EXPECT_FALSE(world().Step(kDt)) << "the request is carried out at the end of the frame";
  EXPECT_TRUE(refused);
}

TEST_F(ApplicationTests, EditModeMakesDestroyImmediate) {
  Application::SetEditMode(true);
  EXPECT_FALSE(Application::isPlaying());
  Handle<GameObject> object = GameObject::Create("Edited");
  // No Step follows: in edit mode the object dies within this call instead of at the end of a
  // frame. The Handle can still be asked afterwards, where a raw pointer could not.
  Object::Destroy(object.get());
  EXPECT_FALSE(object.alive());
}

TEST_F(ApplicationTests, SettingsAndRecords) {
  EXPECT_EQ(Application::systemLanguage(), SystemLanguage::English);
  Application::set_systemLanguage(SystemLanguage::Portuguese);
  EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Portuguese);
  EXPECT_FALSE(Application::isBatchMode());
  Application::set_isBatchMode(true);
  EXPECT_TRUE(Application::isBatchMode());
  EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
  Application::OpenURL("https://example.org/a");
  Application::OpenURL("https://example.org/b");
  EXPECT_EQ(Application::openedURLs(), (Lines{"https://example.org/a", "https://example.org/b"}));
  Application::set_clipboardText("copied");
  EXPECT_EQ(Application::clipboardText(), "copied");
}

TEST(WorldLifetime, DestroyingAWorldEndsEveryLifeWithoutHooksAndRunsTheResetHooks) {
  // Declared outside the block so that it outlives the world and can report the object's death.
  Handle<GameObject> object;
  int resets = 0;
  {
    auto world = World::Create();
    // Only one world may exist at a time; a second Create throws while the first is alive.
    EXPECT_THROW(World::Create(), Support::InvalidOperationException);
    object = GameObject::Create("Crash");
    object->AddComponent<LifecycleRecorder>();
    World::OnWorldDestroyed([&] { ++resets; });
    LifecycleRecorder::log().clear();
  }
  EXPECT_FALSE(object.alive());
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(World::currentOrNull(), nullptr);
  // Creation succeeds again because the first world is gone, and it gives the log a new engine to
  // be read in.
  auto next = World::Create();
  EXPECT_TRUE(LifecycleRecorder::log().empty()) << "per-engine state starts clean";
}

TEST_F(ApplicationTests, ComponentsByRegisteredName) {
  // Announces the error before the call that logs it, so the fixture does not take it for an
  // unexpected one.
  ExpectConsoleError("no component type is registered as \"Nope\"");
  GameObject* object = GameObject::Create("Named");
  EXPECT_NE(dynamic_cast<LifecycleRecorder*>(object->AddComponent("LifecycleRecorder")), nullptr);
  // An unknown name gives null and a console error, not an exception.
  EXPECT_EQ(object->AddComponent("Nope"), nullptr);
  EXPECT_THROW(world().registry().Register<Testing::LifecycleRecorder>("Transform"), ArgumentError);
}

TEST_F(ApplicationTests, FindingObjects) {
  GameObject* room = GameObject::Create("Room");
  GameObject* lamp = GameObject::Create("Lamp", room->transform());
  lamp->set_tag("Light");
  GameObject* hidden = GameObject::Create("Hidden", room->transform());
  hidden->set_tag("Light");
  // The only recorder in the scene sits on an inactive object, so the component searches below
  // find it only when asked to include inactive ones.
  hidden->AddComponent<LifecycleRecorder>();
  hidden->SetActive(false);
  EXPECT_EQ(GameObject::Find("Lamp"), lamp);
  EXPECT_EQ(GameObject::Find("Room/Lamp"), lamp);
  EXPECT_EQ(GameObject::Find("/Lamp"), nullptr) << "a leading slash anchors at a root";
  EXPECT_EQ(GameObject::Find("Hidden"), nullptr) << "only active objects";
  EXPECT_EQ(GameObject::FindWithTag("Light"), lamp);
  // Two objects carry the tag, but hidden is inactive, so one is returned.
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Light").size(), 1u);
  EXPECT_EQ(Object::FindObjectOfType<LifecycleRecorder>(), nullptr);
  EXPECT_EQ(Object::FindObjectOfType<LifecycleRecorder>(true), hidden->GetComponent<LifecycleRecorder>());
  EXPECT_EQ(room->GetComponentInChildren<LifecycleRecorder>(), nullptr);
  EXPECT_NE(room->GetComponentInChildren<LifecycleRecorder>(true), nullptr);
  // The search upwards starts at the object itself, so lamp's own Transform comes first, and the
  // full list holds lamp's and room's.
  EXPECT_EQ(lamp->GetComponentInParent<Transform>(), lamp->transform());
  EXPECT_EQ(lamp->GetComponentsInParent<Transform>().size(), 2u);
}

TEST_F(ApplicationTests, ScenesAndThePersistentScene) {
  GameObject* root = GameObject::Create("Root");
  GameObject* child = GameObject::Create("Child", root->transform());
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 1);
  // Only whole hierarchies can move between scenes. Child is not a root, so Root moves and takes
  // Child along, which empties the active scene and logs a warning.
  Object::DontDestroyOnLoad(child);
  EXPECT_EQ(root->scene().name(), "DontDestroyOnLoad");
  EXPECT_EQ(SceneManager::sceneCount(), 1) << "the persistent scene is not listed";
  EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0);
  EXPECT_TRUE(console().Contains(ConsoleLevel::Warning, "moving the root \"Root\" instead"));
}

}  // namespace
}  // namespace Engine
