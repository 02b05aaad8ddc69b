/*
 * Drives scene loading end to end: JSON scene text goes into the content store, a load or unload
 * is queued, and Step() runs the frame that carries it out. Results are checked in two ways, by
 * reading the live objects and by comparing the hook log that LifecycleRecorder shares between the
 * components and the tests. Because that log is shared, a test clears it after its setup and
 * before the action it measures. The same Room scene serves loading, copying, unloading and
 * writing, so its ids and its inactive and disabled parts decide most expected values.
 */
#include "engine/scenes/SceneLoading.hpp"

#include <gtest/gtest.h>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/scenes/Instantiate.hpp"
#include "engine/scenes/SceneWriter.hpp"
#include "tests/engine/scenes/SceneSamples.hpp"

namespace Engine::Samples {
namespace {

using Testing::LifecycleRecorder;

// Room holds Door (with the inactive Hidden below it) and Lamp; Sun is a second root. Room's mover
// refers to Door's transform, object and mover, to its own transform, and to Door's mover in an
// event call; Lamp's mover refers to Sun, outside Room's tree.
constexpr std::string_view kRoomScene = R"({"format": 1, "objects": [
  {"id": 1, "name": "Room", "tag": "Respawn", "layer": 3, "active": true,
   "transform": {"id": 2, "localPosition": {"x": 1, "y": 2, "z": 0}, "localScale": {"x": 2, "y": 2, "z": 2}},
   "components": [
     {"id": 3, "type": "Mover", "enabled": true, "fields": {
        "speed": 2.5, "target": {"ref": 5}, "partner": {"ref": 4}, "peer": {"ref": 6},
        "waypoints": [{"label": "door", "target": {"ref": 2}}],
        "steps": [{"$type": "Wait", "seconds": 1.5, "until": {"ref": 4}}],
        "onArrive": {"persistentCalls": [{"target": {"ref": 6}, "methodName": "Arrive"}]}}}],
   "children": [
     {"id": 4, "name": "Door", "transform": {"id": 5, "localPosition": {"x": 3, "y": 0, "z": 0}},
      "components": [{"id": 6, "type": "Mover", "fields": {"speed": 4}}],
      "children": [{"id": 7, "name": "Hidden", "active": false, "components": [{"id": 8, "type": "Mover"}]}]},
     {"id": 9, "name": "Lamp", "components": [{"id": 10, "type": "Mover", "enabled": false,
                                               "fields": {"partner": {"ref": 11}}}]}]},
  {"id": 11, "name": "Sun"}]})";

// Puts the Room scene into the content store under the path that the name "Room" resolves to, so
// tests can load it without touching the disk.
class SceneLoadingTest : public ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    Content::current().AddFile("Scenes/Room.scene.json", std::string(kRoomScene));
  }

  // Loads the room additively and clears the hook log.
  GameObject* LoadRoom() {
    // The call only queues the load. The scene becomes findable in the frame that Step() runs, so
    // the lookup below has to come after it.
    SceneManager::LoadSceneAsync("Room", LoadSceneMode::Additive);
    Step();
    // Drops the Awake, OnEnable and Start lines of the load, which leaves a test with only the
    // hooks it causes itself.
    LifecycleRecorder::log().clear();
    // Roots keep the order of the file, so the front one is Room and Sun comes second.
    return SceneManager::GetSceneByName("Room").GetRootGameObjects().front();
  }
};

// Pins the order within the loading frame: hooks of the new objects, then sceneLoaded, then
// completed, and only then the Start calls.
TEST_F(SceneLoadingTest, ASceneFileLoadsAdditivelyAtTheNextFrameBegin) {
  auto operation = SceneManager::LoadSceneAsync("Room", LoadSceneMode::Additive);
  // Stays false both when the handler does not run and when it runs before the operation counts as
  // done, so one check covers both.
  bool doneWhenLoaded = false;
  // The delegate has a name because the same one is handed to Remove at the end. It captures
  // locals by reference and must not stay subscribed after the test returns.
  Support::Delegate<void(const Scene&, LoadSceneMode)> onLoaded = [&](const Scene& scene, LoadSceneMode mode) {
    doneWhenLoaded = operation->isDone() && scene.name() == "Room" && mode == LoadSceneMode::Additive;
    LifecycleRecorder::log().push_back("sceneLoaded");
  };
  SceneManager::sceneLoaded().Add(onLoaded);
  operation->completed.Add([](AsyncOperation&) { LifecycleRecorder::log().push_back("completed"); });
  // Before the frame runs, the operation reports no progress and the scene cannot be found under
  // its name.
  EXPECT_FALSE(operation->isDone());
  EXPECT_EQ(0.0f, operation->progress());
  EXPECT_FALSE(SceneManager::GetSceneByName("Room").IsValid());

  Step();
  EXPECT_TRUE(operation->isDone());
  EXPECT_EQ(1.0f, operation->progress());
  EXPECT_EQ("", operation->error());
  EXPECT_TRUE(doneWhenLoaded);
  // Lamp's mover is disabled, so it gets Awake but neither OnEnable nor Start. Hidden is inactive,
  // so its mover gets no hook at all.
  EXPECT_EQ((std::vector<std::string>{"Room.Awake", "Room.OnEnable", "Door.Awake", "Door.OnEnable", "Lamp.Awake",
                                      "sceneLoaded", "completed", "Room.Start", "Door.Start"}),
            LifecycleRecorder::LifecycleLines());
  Scene room = SceneManager::GetSceneByName("Room");
  EXPECT_TRUE(room.isLoaded());
  // The second scene is the "Untitled" one that was there before. An additive load keeps it, and
  // keeps it active.
  EXPECT_EQ(2, SceneManager::sceneCount());
  EXPECT_EQ("Untitled", SceneManager::GetActiveScene().name());
  ASSERT_EQ(2, room.rootCount());
  EXPECT_EQ("Sun", room.GetRootGameObjects()[1]->name());
  SceneManager::sceneLoaded().Remove(onLoaded);
}

// Compares the live objects with the values in kRoomScene, including the references, which the
// file stores as numeric ids.
TEST_F(SceneLoadingTest, ObjectsComponentsFieldsAndReferencesAreRestored) {
  GameObject* root = LoadRoom();
  EXPECT_EQ("Respawn", root->tag());
  EXPECT_EQ(3, root->layer());
  EXPECT_TRUE(root->transform()->localPosition().Equals({1, 2, 0}));
  EXPECT_TRUE(root->transform()->localScale().Equals({2, 2, 2}));
  Transform* door = root->transform()->Find("Door");
  ASSERT_NE(nullptr, door);
  EXPECT_TRUE(door->localPosition().Equals({3, 0, 0}));
  GameObject* hidden = door->Find("Hidden")->gameObject();
  EXPECT_FALSE(hidden->activeSelf());

  auto* mover = root->GetComponent<Mover>();
  EXPECT_EQ(2.5f, mover->speed);
  // Ids 5, 4 and 6 stand for Door's transform, object and mover. Each handle resolves to the kind
  // of thing its field holds, although Door comes later in the file than the mover that refers to
  // it.
  EXPECT_EQ(door, mover->target.get());
  EXPECT_EQ(door->gameObject(), mover->partner.get());
  EXPECT_EQ(door->GetComponent<Mover>(), mover->peer.get());
  ASSERT_EQ(1u, mover->waypoints.size());
  EXPECT_EQ("door", mover->waypoints[0].label);
  EXPECT_EQ(root->transform(), mover->waypoints[0].target.get());
  ASSERT_EQ(1u, mover->steps.size());
  // The vector holds IStep pointers, so the "$type" entry has to choose the concrete class. The
  // cast shows that a Wait was built, with its own fields filled in.
  auto* wait = dynamic_cast<Wait*>(mover->steps[0].get());
  ASSERT_NE(nullptr, wait);
  EXPECT_EQ(1.5f, wait->seconds);
  EXPECT_EQ(door->gameObject(), wait->until.get());
  EXPECT_EQ(4.0f, door->GetComponent<Mover>()->speed);
  EXPECT_FALSE(root->transform()->Find("Lamp")->GetComponent<Mover>()->enabled());

  // The stored call has only a target id and the method name "Arrive". Invoking it shows that both
  // were bound: Door's count goes from 0 to 1.
  mover->onArrive.Invoke();
  EXPECT_EQ(1, door->GetComponent<Mover>()->arrivals);
}

// Checks the rule for references in a copy: those that point into the copied tree move to the
// copy's objects, and those that point outside stay as they are.
TEST_F(SceneLoadingTest, InstantiatedCopiesReferToTheirOwnTree) {
  GameObject* room = LoadRoom();
  auto* original = room->GetComponent<Mover>();
  // Mover::VisitFields leaves these two members out. Changing them on the original shows that the
  // copy starts from the defaults, 0 and "x", and does not take the live values.
  original->arrivals = 5;
  original->scratch = "changed";

  GameObject* copy = Instantiate(room);
  // There is no Step() between the copy and this check, so the hooks have run by the time
  // Instantiate returns.
  EXPECT_EQ((std::vector<std::string>{"Room(Clone).Awake", "Room(Clone).OnEnable", "Door.Awake", "Door.OnEnable",
                                      "Lamp.Awake"}),
            LifecycleRecorder::LifecycleLines());
  EXPECT_EQ("Room(Clone)", copy->name());
  EXPECT_EQ("Respawn", copy->tag());
  EXPECT_EQ(3, copy->layer());
  // The copy goes into the active scene, here "Untitled", and not into the scene of its original.
  EXPECT_EQ(SceneManager::GetActiveScene(), copy->scene());

  auto* mover = copy->GetComponent<Mover>();
  Transform* door = copy->transform()->Find("Door");
  ASSERT_NE(nullptr, door);
  EXPECT_NE(room->transform()->Find("Door"), door);
  EXPECT_EQ(door, mover->target.get());
  EXPECT_EQ(door->gameObject(), mover->partner.get());
  EXPECT_EQ(door->GetComponent<Mover>(), mover->peer.get());
  EXPECT_EQ(copy->transform(), mover->waypoints[0].target.get());
  auto* wait = dynamic_cast<Wait*>(mover->steps[0].get());
  ASSERT_NE(nullptr, wait);
  // Steps are held through shared pointers, so copying the pointers alone would let both movers
  // share one Wait. The copy must own a separate one, whose reference leads to its own Door.
  EXPECT_NE(original->steps[0].get(), wait);
  EXPECT_EQ(door->gameObject(), wait->until.get());
  EXPECT_EQ(2.5f, mover->speed);
  EXPECT_EQ(0, mover->arrivals);
  EXPECT_EQ("x", mover->scratch);
  EXPECT_FALSE(door->Find("Hidden")->gameObject()->activeSelf());

  Mover* lamp = copy->transform()->Find("Lamp")->GetComponent<Mover>();
  EXPECT_FALSE(lamp->enabled());
  // Sun is outside the copied tree, so the copied Lamp refers to the one existing Sun.
  EXPECT_EQ(GameObject::Find("Sun"), lamp->partner.get());

  // Targets of stored event calls follow the same rule: the copy's Door counts the arrival, and
  // the original Door stays at 0.
  mover->onArrive.Invoke();
  EXPECT_EQ(1, door->GetComponent<Mover>()->arrivals);
  EXPECT_EQ(0, room->transform()->Find("Door")->GetComponent<Mover>()->arrivals);
}

TEST_F(SceneLoadingTest, UnloadingDestroysEveryRootThroughTheSweep) {
  GameObject* room = LoadRoom();
  // The raw pointer must not be used once the object is destroyed, whereas the handle can still be
  // asked whether it is alive.
  Handle<GameObject> roomHandle(room);
  Testing::Recorder<std::string> unloaded;
  Support::Delegate<void(const Scene&)> onUnloaded = [&](const Scene& scene) {
    // Records the state the scene reports during the callback. By then it counts as unloaded but
    // can still give its name.
    unloaded(scene.name() + (scene.isLoaded() ? " loaded" : " unloaded"));
  };
  SceneManager::sceneUnloaded().Add(onUnloaded);

  auto operation = SceneManager::UnloadSceneAsync("Room");
  EXPECT_FALSE(operation->isDone());
  Step();
  EXPECT_TRUE(operation->isDone());
  EXPECT_EQ("", operation->error());
  // The enabled movers are all disabled before the first one is destroyed. Lamp was never enabled,
  // so it gets only OnDestroy, and Hidden never had its Awake, so it gets nothing.
  EXPECT_EQ((std::vector<std::string>{"Room.OnDisable", "Door.OnDisable", "Room.OnDestroy", "Door.OnDestroy",
                                      "Lamp.OnDestroy"}),
            LifecycleRecorder::LifecycleLines());
  EXPECT_EQ(std::vector<std::string>{"Room unloaded"}, unloaded.values());
  EXPECT_FALSE(roomHandle.alive());
  EXPECT_FALSE(SceneManager::GetSceneByName("Room").IsValid());
  EXPECT_EQ(1, SceneManager::sceneCount());
  SceneManager::sceneUnloaded().Remove(onUnloaded);
}

// Old sits in the scene that gets replaced, while DontDestroyOnLoad takes Kept out of reach of the
// load.
TEST_F(SceneLoadingTest, SingleLoadsReplaceEveryLoadedSceneButThePersistentOne) {
  GameObject::Create<Mover>("Old");
  GameObject* kept = GameObject::Create<Mover>("Kept");
  Object::DontDestroyOnLoad(kept);
  LifecycleRecorder::log().clear();

  // Without a mode argument the load replaces what is there. It still needs the next frame to take
  // effect.
  SceneManager::LoadScene("Room");
  Step();
  std::vector<std::string> lines = LifecycleRecorder::LifecycleLines();
  ASSERT_GE(lines.size(), 2u);
  // The old scene is torn down completely before the first Awake of the new one.
  EXPECT_EQ("Old.OnDisable", lines[0]);
  EXPECT_EQ("Old.OnDestroy", lines[1]);
  EXPECT_EQ("Room.Awake", lines[2]);
  // Kept is still alive in the persistent scene, yet the count is 1, so that scene is not counted.
  EXPECT_EQ(1, SceneManager::sceneCount());
  EXPECT_EQ("Room", SceneManager::GetActiveScene().name());
  EXPECT_TRUE(kept->alive());
  EXPECT_EQ(kept, GameObject::Find("Kept"));
}

// Covers four ways to fail: no file, JSON that breaks off, a format number other than 1, and an
// index without a scene.
TEST_F(SceneLoadingTest, MissingOrBrokenFilesFailTheOperation) {
  Content::current().AddFile("Scenes/Bad.scene.json", "{\"format\": 1, \"objects\": [");
  Content::current().AddFile("Scenes/Old.scene.json", R"({"format": 2, "objects": []})");
  ExpectConsoleError("Scenes/Nowhere.scene.json is missing");
  ExpectConsoleError("Bad.scene.json");
  ExpectConsoleError("Scenes/Old.scene.json: \"format\" must be 1");
  ExpectConsoleError("No scene has the build index 7");
  std::vector<std::shared_ptr<AsyncOperation>> operations{
      SceneManager::LoadSceneAsync("Nowhere"), SceneManager::LoadSceneAsync("Bad"),
      SceneManager::LoadSceneAsync("Old", LoadSceneMode::Additive), SceneManager::LoadSceneAsync(7)};
  Step();
  // One frame settles all four. A failed operation still becomes done, so code waiting for it goes
  // on and has to look at error().
  for (const auto& operation : operations) {
    EXPECT_TRUE(operation->isDone());
    EXPECT_NE("", operation->error());
  }
  // Three of these loads left the mode at its default. The current scene survives because a load
  // that fails removes nothing.
  EXPECT_EQ(1, SceneManager::sceneCount());
  EXPECT_EQ("Untitled", SceneManager::GetActiveScene().name());
}

TEST_F(SceneLoadingTest, HeldActivationHoldsBackLaterLoads) {
  Content::current().AddFile("Scenes/Empty.scene.json", R"({"format": 1, "objects": []})");
  auto held = SceneManager::LoadSceneAsync("Room", LoadSceneMode::Additive);
  // Has to be set before the frame that would load the scene.
  held->set_allowSceneActivation(false);
  auto later = SceneManager::LoadSceneAsync("Empty", LoadSceneMode::Additive);
  StepFrames(3);
  EXPECT_FALSE(held->isDone());
  // Progress stops at 0.9 while activation is held, and isDone() stays false. The later load waits
  // too, although nothing holds it back itself.
  EXPECT_EQ(0.9f, held->progress());
  EXPECT_FALSE(later->isDone());
  held->set_allowSceneActivation(true);
  Step();
  EXPECT_TRUE(held->isDone());
  EXPECT_TRUE(later->isDone());
  // One frame finishes both loads in the order they were requested. Index 0 is the "Untitled"
  // scene.
  EXPECT_EQ("Room", SceneManager::GetSceneAt(1).name());
  EXPECT_EQ("Empty", SceneManager::GetSceneAt(2).name());
}

TEST_F(SceneLoadingTest, DelayFramesPostponeIntegration) {
  // With a delay of 2, frames 1 and 2 pass without the scene and frame 3 brings it in, which is
  // why the frame count ends at 3.
  SceneManager::SceneLoadDelayFrames() = 2;
  auto operation = SceneManager::LoadSceneAsync("Room", LoadSceneMode::Additive);
  StepFrames(2);
  EXPECT_FALSE(operation->isDone());
  Step();
  EXPECT_TRUE(operation->isDone());
  EXPECT_EQ(3, Time::frameCount());
}

// Takes the pointer by value, so the coroutine keeps its own share of the operation while it is
// suspended. The logged text tells whether it woke before the load was done.
Routine AwaitOperation(std::shared_ptr<AsyncOperation> operation) {
  co_yield operation;
  LifecycleRecorder::log().push_back(operation->isDone() ? "resumed after the load" : "resumed early");
}

TEST_F(SceneLoadingTest, RoutinesWaitForOperations) {
  auto* host = GameObject::Create<Mover>("Host")->GetComponent<Mover>();
  auto operation = SceneManager::LoadSceneAsync("Room", LoadSceneMode::Additive);
  host->StartRoutine(AwaitOperation(operation));
  // A single frame both loads the scene and resumes the waiting routine.
  Step();
  EXPECT_EQ(std::vector<std::string>{"resumed after the load"}, LifecycleRecorder::Lines("resumed"));
}

TEST_F(SceneLoadingTest, ScenesLoadByBuildIndexFromTheProjectSettings) {
  // Written first because the first WriteFile call mounts the folder, so the settings file is
  // already there when that happens.
  WriteFile("project.json", R"({"scenes": ["Boot", "Levels/Room"], "fixedDeltaTime": 0.05})");
  WriteFile("Scenes/Levels/Room.scene.json", kRoomScene);
  EXPECT_EQ(0.05f, Time::fixedDeltaTime());
  // Index 1 is the second entry, "Levels/Room". "Boot" has no file here, which does not matter
  // until it is loaded.
  SceneManager::LoadSceneAsync(1, LoadSceneMode::Additive);
  Step();
  // The scene is found by the last part of its path, without "Levels/".
  Scene room = SceneManager::GetSceneByName("Room");
  ASSERT_TRUE(room.IsValid());
  EXPECT_EQ(1, room.buildIndex());
}

TEST_F(SceneLoadingTest, TheLastSceneCannotBeUnloaded) {
  ExpectConsoleError("the last loaded scene");
  ExpectConsoleError("is not a loaded scene");
  auto last = SceneManager::UnloadSceneAsync("Untitled");
  auto unknown = SceneManager::UnloadSceneAsync("Nowhere");
  // An unknown name fails at once, without a frame. The error for the last scene is read only
  // after Step().
  EXPECT_TRUE(unknown->isDone());
  Step();
  EXPECT_NE("", last->error());
  EXPECT_EQ(1, SceneManager::sceneCount());
}

// The object holds four bad values: layer 40, an unregistered component type, text for a number,
// and the id 99 that nothing has. Each costs one warning and leaves the rest of the load alone.
TEST_F(SceneLoadingTest, ProblemsInsideObjectsAreWarningsAndTheRestLoads) {
  Content::current().AddFile("Scenes/Odd.scene.json", R"({"format": 1, "objects": [
    {"name": "A", "layer": 40, "components": [{"type": "Nonexistent"}, {"type": "Mover", "fields": {"speed": "fast",
     "partner": {"ref": 99}}}]}]})");
  auto operation = SceneManager::LoadSceneAsync("Odd", LoadSceneMode::Additive);
  Step();
  EXPECT_EQ("", operation->error());
  GameObject* a = GameObject::Find("A");
  ASSERT_NE(nullptr, a);
  // A rejected value leaves the default in place: layer 0 here, and Mover's initial speed of 1
  // below.
  EXPECT_EQ(0, a->layer());
  EXPECT_EQ(1.0f, a->GetComponent<Mover>()->speed);
  EXPECT_EQ(4, console().Count(ConsoleLevel::Warning));
  EXPECT_TRUE(console().Contains(ConsoleLevel::Warning, "unknown type \"Nonexistent\""));
  EXPECT_TRUE(console().Contains(ConsoleLevel::Warning, "the field 'A.Mover.speed' expects Single"));
}

// Writes the loaded scene, loads that text under another name and writes it again.
TEST_F(SceneLoadingTest, SceneWriterRoundTripsALoadedScene) {
  LoadRoom();
  std::string written = SceneWriter::Write(SceneManager::GetSceneByName("Room"));
  Content::current().AddFile("Scenes/Again.scene.json", written);
  SceneManager::LoadSceneAsync("Again", LoadSceneMode::Additive);
  Step();
  Scene again = SceneManager::GetSceneByName("Again");
  ASSERT_TRUE(again.IsValid());
  // Equal texts mean that the written ids and their order come from the content of the scene and
  // not from the particular objects in memory.
  EXPECT_EQ(written, SceneWriter::Write(again));
  auto* mover = again.GetRootGameObjects().front()->GetComponent<Mover>();
  // Room is still loaded and has a Door of its own, so this shows that ids are resolved within the
  // scene being loaded.
  EXPECT_EQ(again.GetRootGameObjects().front()->transform()->Find("Door"), mover->target.get());
  EXPECT_EQ(0, console().Count(ConsoleLevel::Warning));
}

}  // namespace
}  // namespace Engine::Samples
