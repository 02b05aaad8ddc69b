/*
 * Pins down how objects and components come to life, run and end: the order of hooks, the reach of
 * activation through the hierarchy, deferred destruction, and changes made while a pass is
 * running. Recorder components append a line such as A.Awake to one static log as their hooks run,
 * and the tests compare parts of that log with the expected order. Scripted adds a callback to
 * some hooks, which lets a test create, disable or destroy things from inside the engine's own
 * walk. Where the hooks of the setup would get in the way, a test clears the log first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/testing/LifecycleRecorder.hpp"
#include "engine/testing/SceneBuilder.hpp"
#include "engine/testing/WorldTest.hpp"

namespace Engine {
namespace {

using Testing::LifecycleRecorder;
using Lines = std::vector<std::string>;

// A recorder whose hooks can also run test code.
class Scripted : public LifecycleRecorder {
 public:
  static constexpr std::string_view typeNamespace = "Tests", typeName = "Scripted";
  std::function<void(Scripted&)> onAwake, onStart, onUpdate, onDisable, onDestroy;

  void Awake() override { Run("Awake", onAwake); }
  void Start() override { Run("Start", onStart); }
  void Update() override { Run("Update", onUpdate); }
  void OnDisable() override { Run("OnDisable", onDisable); }
  void OnDestroy() override { Run("OnDestroy", onDestroy); }

 private:
  void Run(const char* hook, const std::function<void(Scripted&)>& fn) {
    // The line is recorded before the callback runs, so whatever the callback triggers is logged
    // after the hook that caused it. This is why Maker.Update comes before Made.Awake further
    // down.
    Record(hook);
    if (fn) fn(*this);
  }
};

class Thrower : public Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Tests", typeName = "Thrower";
  void Update() override { throw std::runtime_error("boom"); }
};

class Late : public LifecycleRecorder {
 public:
  static constexpr std::string_view typeNamespace = "Tests", typeName = "Late";
};

// Pauses the app on losing focus, from inside the focus notice.
class Pauser : public LifecycleRecorder {
 public:
  static constexpr std::string_view typeNamespace = "Tests", typeName = "Pauser";
  void OnApplicationFocus(bool focused) override {
    LifecycleRecorder::OnApplicationFocus(focused);
    world().SetPause(!focused);
  }
};

class SceneGraphRules : public Testing::WorldTest {
 protected:
  void RegisterComponents(ComponentRegistry& registry) override { registry.Register<Late>("Late", 10); }
  static void ClearLog() { LifecycleRecorder::log().clear(); }
  // LifecycleLines leaves out per-frame hooks: after a Step it shows Start but no Update. Tests
  // that need the order within a frame read Lines instead.
  static Lines Log() { return LifecycleRecorder::LifecycleLines(); }
};

// 1. Awake runs inside the call that makes the component live; on an inactive object it waits.
TEST_F(SceneGraphRules, AwakeRunsInsideTheCreatingCall) {
  GameObject* active = GameObject::Create("A");
  active->AddComponent<LifecycleRecorder>();
  EXPECT_EQ(Log(), (Lines{"A.Awake", "A.OnEnable"}));

  ClearLog();
  GameObject* inactive = GameObject::Create("B");
  inactive->SetActive(false);
  auto* disabled = inactive->AddComponent<LifecycleRecorder>();
  disabled->set_enabled(false);
  EXPECT_TRUE(Log().empty());
  inactive->SetActive(true);
  EXPECT_EQ(Log(), (Lines{"B.Awake"})) << "Awake runs for a disabled behaviour too, OnEnable does not";
  // The behaviour is still disabled, so this round trip gives neither OnDisable nor OnEnable.
  inactive->SetActive(false);
  inactive->SetActive(true);
  EXPECT_EQ(Log(), (Lines{"B.Awake"})) << "Awake runs once";
}

// 2. OnEnable follows each component's own Awake; objects in pre-order, components in order.
TEST_F(SceneGraphRules, EnableFollowsAwakeInPreOrder) {
  Testing::SceneBuilder b;
  // Both recorders on Root log under the object's name, so the first four lines are two pairs.
  // Waking both before enabling either would give Awake, Awake, OnEnable, OnEnable instead.
  auto& root = b.Object("Root").Add<LifecycleRecorder>().Add<Scripted>();
  // Child returns the new child, so Deep lands under Left and is visited before Right.
  root.Child("Left").Add<LifecycleRecorder>().Child("Deep").Add<LifecycleRecorder>();
  root.Child("Right").Add<LifecycleRecorder>();
  b.Build();
  EXPECT_EQ(Log(), (Lines{"Root.Awake", "Root.OnEnable", "Root.Awake", "Root.OnEnable", "Left.Awake",
                          "Left.OnEnable", "Deep.Awake", "Deep.OnEnable", "Right.Awake", "Right.OnEnable"}));
}

// 3. Cascades: immediate, pre-order, only enabled behaviours, no second Awake, routines stopped.
TEST_F(SceneGraphRules, ActivationCascadesOverTheSubtree) {
  Testing::SceneBuilder b;
  auto& root = b.Object("Root").Add<LifecycleRecorder>();
  root.Child("On").Add<LifecycleRecorder>();
  // Off has a disabled behaviour and Never an inactive object, so neither answers when the root is
  // switched. Never has not even had its Awake, which comes with its own activation at the end.
  root.Child("Off").Add<LifecycleRecorder>([](LifecycleRecorder& r) { r.set_enabled(false); });
  root.Child("Never").Inactive().Add<LifecycleRecorder>();
  GameObject* top = b.Build()[0];
  ClearLog();

  top->SetActive(false);
  EXPECT_EQ(Log(), (Lines{"Root.OnDisable", "On.OnDisable"}));
  ClearLog();
  top->SetActive(true);
  EXPECT_EQ(Log(), (Lines{"Root.OnEnable", "On.OnEnable"}));
  ClearLog();
  top->transform()->Find("Never")->gameObject()->SetActive(true);
  EXPECT_EQ(Log(), (Lines{"Never.Awake", "Never.OnEnable"}));
}

TEST_F(SceneGraphRules, ReparentingCascadesAndEnabledChangesOnlyOnEffect) {
  GameObject* shelf = GameObject::Create("Shelf");
  shelf->SetActive(false);
  GameObject* cup = GameObject::Create("Cup");
  auto* recorder = cup->AddComponent<LifecycleRecorder>();
  ClearLog();

  // The new parent is inactive, so the move takes Cup out of the active hierarchy and runs
  // OnDisable inside the call. The change of parent itself leaves no line, unlike the move back
  // below.
  cup->transform()->SetParent(shelf->transform());
  EXPECT_EQ(Log(), (Lines{"Cup.OnDisable"}));
  recorder->set_enabled(false);
  recorder->set_enabled(true);
  EXPECT_EQ(Log(), (Lines{"Cup.OnDisable"})) << "no hooks while inactive in the hierarchy";
  // Back at the root Cup is active again: OnEnable comes first, then the notice of the new parent.
  // The behaviour is already enabled, so setting it to true adds nothing, and setting it to false
  // adds OnDisable.
  cup->transform()->SetParent(nullptr);
  recorder->set_enabled(true);
  recorder->set_enabled(false);
  EXPECT_EQ(Log(), (Lines{"Cup.OnDisable", "Cup.OnEnable", "Cup.OnTransformParentChanged", "Cup.OnDisable"}));
}

// 4. Start comes in the start pass before the first update; a component made in Update starts next frame.
TEST_F(SceneGraphRules, StartPrecedesTheFirstUpdate) {
  GameObject* maker = GameObject::Create("Maker");
  auto* scripted = maker->AddComponent<Scripted>();
  scripted->onUpdate = [](Scripted& self) {
    // Without this check the second frame would make another child, whose Awake and OnEnable would
    // join the Made lines compared below.
    if (!self.gameObject()->transform()->Find("Made")) {
      GameObject::Create("Made", self.transform())->AddComponent<LifecycleRecorder>();
    }
  };
  ClearLog();
  // Made gets Awake and OnEnable inside Maker's Update, but no LateUpdate or OnGUI in that frame:
  // those wait for its Start, which runs in the next frame.
  Step();
  EXPECT_EQ(LifecycleRecorder::Lines(), (Lines{"Maker.Start", "Maker.FixedUpdate", "Maker.Update", "Made.Awake",
                                               "Made.OnEnable", "Maker.LateUpdate", "Maker.OnGUI"}));
  ClearLog();
  Step();
  EXPECT_EQ(LifecycleRecorder::Lines("Made."),
            (Lines{"Made.Start", "Made.FixedUpdate", "Made.Update", "Made.LateUpdate", "Made.OnGUI"}));
}

TEST_F(SceneGraphRules, DisabledBehavioursStartWhenFirstEnabled) {
  auto* recorder = GameObject::Create("Lazy")->AddComponent<LifecycleRecorder>();
  recorder->set_enabled(false);
  StepFrames(2);
  ClearLog();
  recorder->set_enabled(true);
  // OnEnable was logged by the call above; Start waits for this frame's start pass.
  Step();
  EXPECT_EQ(Log(), (Lines{"Lazy.OnEnable", "Lazy.Start"}));
}

// 5. Destroy marks; the object stays readable but later dispatch skips it; the sweep ends it.
TEST_F(SceneGraphRules, DestroyIsDeferredToTheEndOfTheFrame) {
  // First is created before Victim, so its lower instance id puts its Update first. In the other
  // order Victim would have had its Update before it was marked.
  GameObject* first = GameObject::Create("First");
  auto* killer = first->AddComponent<Scripted>();
  GameObject* victim = GameObject::Create("Victim");
  victim->AddComponent<LifecycleRecorder>();
  GameObject::Create("Child", victim->transform())->AddComponent<LifecycleRecorder>();
  Handle<GameObject> victimHandle = victim;
  killer->onUpdate = [victim](Scripted&) {
    Object::Destroy(victim);
    EXPECT_TRUE(victim->alive());
    EXPECT_NE(victim->GetComponent<LifecycleRecorder>(), nullptr);
  };
  Step();
  EXPECT_FALSE(victimHandle.alive());
  EXPECT_TRUE(LifecycleRecorder::Lines("Victim.Update").empty()) << "a pending object gets no later Update";
  EXPECT_EQ(LifecycleRecorder::Lines("Child.OnDestroy").size(), 1u) << "children go with their parent";
}

TEST_F(SceneGraphRules, DelayedImmediateAndBetweenFrameDestroys) {
  Handle<GameObject> later = GameObject::Create("Later");
  Handle<GameObject> now = GameObject::Create("Now");
  Handle<GameObject> between = GameObject::Create("Between");
  // At 0.02 s a frame the delay takes five steps: one and then three leave the object alive at
  // 0.08 s, and the fifth reaches 0.1 s.
  Object::Destroy(later.get(), 0.1f);
  Object::DestroyImmediate(now.get());
  EXPECT_FALSE(now.alive());
  Object::Destroy(between.get());
  EXPECT_TRUE(between.alive());
  Step();
  EXPECT_FALSE(between.alive()) << "carried out at the end of the next frame";
  StepFrames(3);
  EXPECT_TRUE(later.alive()) << "0.08 s passed";
  Step();
  EXPECT_FALSE(later.alive()) << "the frame whose scaled time reaches 0.1 s";
}

TEST_F(SceneGraphRules, TheTransformCannotBeDestroyedAlone) {
  ExpectConsoleError("cannot be destroyed on its own");
  GameObject* object = GameObject::Create("Solid");
  Object::Destroy(object->transform());
  Object::DestroyImmediate(object->transform());
  Step();
  EXPECT_TRUE(object->transform()->alive());
}

// 6. The sweep: OnDisable over the subtree, then OnDestroy, then liveness; hooks extend it.
TEST_F(SceneGraphRules, TheSweepRunsDisableThenDestroyAndGrows) {
  GameObject* parent = GameObject::Create("P");
  auto* parentScript = parent->AddComponent<Scripted>();
  GameObject* child = GameObject::Create("C", parent->transform());
  auto* childScript = child->AddComponent<Scripted>();
  GameObject* other = GameObject::Create("O");
  other->AddComponent<LifecycleRecorder>();
  Handle<GameObject> otherHandle = other;
  // This runs within the sweep, after P.OnDestroy. Destroying O here extends the sweep in
  // progress, so O's two hooks close the log of the same Step.
  childScript->onDestroy = [other, parent](Scripted&) {
    EXPECT_TRUE(parent->alive()) << "liveness flips after every OnDestroy";
    Object::Destroy(other);
  };
  // The disabling goes from parent to child, so the child's behaviour still counts as active while
  // P.OnDisable runs.
  parentScript->onDisable = [childScript](Scripted&) { EXPECT_TRUE(childScript->isActiveAndEnabled()); };
  // This frame gets the Start calls out of the way, which would otherwise appear in the log
  // compared below.
  Step();
  Object::Destroy(parent);
  ClearLog();
  Step();
  EXPECT_EQ(Log(), (Lines{"P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy", "O.OnDisable", "O.OnDestroy"}));
  EXPECT_FALSE(otherHandle.alive());
}

TEST_F(SceneGraphRules, ARunawayDestroyChainIsBoundedAndLogged) {
  ExpectConsoleError("Destroy sweep");
  // Each OnDestroy makes and marks a successor, so every sweep round leaves work for the next. The
  // function captures itself by reference and is copied into each component, so the original has
  // to stay in scope for as long as a copy can run.
  std::function<void(Scripted&)> respawn = [&respawn](Scripted&) {
    auto* next = GameObject::Create("Phoenix")->AddComponent<Scripted>();
    next->onDestroy = respawn;
    Object::Destroy(next->gameObject());
  };
  auto* first = GameObject::Create("Phoenix")->AddComponent<Scripted>();
  first->onDestroy = respawn;
  Object::Destroy(first->gameObject());
  Step();
  // One Phoenix ends per round, so the number of lines equals the round limit, and the last
  // successor stays behind, still marked.
  EXPECT_EQ(LifecycleRecorder::Lines("Phoenix.OnDestroy").size(), static_cast<size_t>(Lifecycle::kMaxSweepRounds));
  // With its hook cleared the leftover ends in the next sweep without a successor, and no
  // component still refers to respawn when the test returns.
  for (auto* phoenix : Object::FindObjectsOfType<Scripted>()) phoenix->onDestroy = nullptr;
  Step();
  EXPECT_TRUE(Object::FindObjectsOfType<Scripted>().empty());
}

// 8. Component order: the Transform first, insertion order, first match of a base type.
TEST_F(SceneGraphRules, ComponentsKeepInsertionOrder) {
  GameObject* object = GameObject::Create("Stack");
  auto* plain = object->AddComponent<LifecycleRecorder>();
  auto* scripted = object->AddComponent<Scripted>();
  auto all = object->GetComponents<Component>();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0], object->transform());
  EXPECT_EQ(object->GetComponent<LifecycleRecorder>(), plain);
  EXPECT_EQ(object->GetComponent<Scripted>(), scripted);
  // A lookup by a base type matches derived types as well, so both components are listed here,
  // while the single lookup above stops at the first, plain.
  EXPECT_EQ(object->GetComponents<LifecycleRecorder>(), (std::vector<LifecycleRecorder*>{plain, scripted}));
  EXPECT_EQ(object->GetComponent(ComponentType::Of<LifecycleRecorder>()), plain);
}

// An interface a component may also implement, found by GetComponent as a cross-cast.
class Countable {
 public:
  virtual ~Countable() = default;
};
class CountedRecorder : public LifecycleRecorder, public Countable {
 public:
  static constexpr std::string_view typeNamespace = "Tests", typeName = "CountedRecorder";
};

// The lookups remember per component type what it is not: asked again, over objects that hold the
// types in other orders, they give the same answers.
TEST_F(SceneGraphRules, LookupsByTypeGiveTheSameAnswersWhenAskedAgain) {
  GameObject* plainFirst = GameObject::Create("PlainFirst");
  auto* plain = plainFirst->AddComponent<LifecycleRecorder>();
  auto* counted = plainFirst->AddComponent<CountedRecorder>();
  GameObject* countedOnly = GameObject::Create("CountedOnly");
  auto* alone = countedOnly->AddComponent<CountedRecorder>();
  for (int round = 0; round < 2; ++round) {
    // The plain recorder stands first and is not Countable, so the lookup has to pass over it.
    // Countable is a second base of the component, hence the cast to that part of the object for
    // the comparison.
    EXPECT_EQ(plainFirst->GetComponent<Countable>(), static_cast<Countable*>(counted)) << round;
    EXPECT_EQ(plainFirst->GetComponent<Scripted>(), nullptr) << round;
    EXPECT_EQ(plainFirst->GetComponents<LifecycleRecorder>(), (std::vector<LifecycleRecorder*>{plain, counted}));
    EXPECT_EQ(countedOnly->GetComponent<LifecycleRecorder>(), alone) << round;
    EXPECT_EQ(countedOnly->GetComponent<Countable>(), static_cast<Countable*>(alone)) << round;
    EXPECT_EQ(countedOnly->GetComponent<Transform>(), countedOnly->transform()) << round;
    EXPECT_EQ(countedOnly->GetComponents<Scripted>(), std::vector<Scripted*>{}) << round;
  }
}

// 9. An object inactive in the hierarchy gets no per-frame hooks, routine steps or messages.
TEST_F(SceneGraphRules, InactiveObjectsDoNothing) {
  GameObject* object = GameObject::Create("Sleeper");
  object->AddComponent<LifecycleRecorder>();
  // Start runs here while the object is still active. Clearing after the deactivation then drops
  // this frame's lines and the OnDisable, so the whole log, per-frame hooks included, must stay
  // empty.
  Step();
  object->SetActive(false);
  ClearLog();
  StepFrames(3);
  object->SendMessage("Anything", SendMessageOptions::DontRequireReceiver);
  EXPECT_TRUE(LifecycleRecorder::log().empty());
}

// 11. An exception leaving a hook is logged with the component's text form; the others still run.
TEST_F(SceneGraphRules, ExceptionsAreContained) {
  ExpectConsoleError("Bad (Thrower)");
  // Bad has the lower instance id, so it throws before Good's turn in the same Update pass, and
  // Good's line shows that the pass went on.
  GameObject::Create("Bad")->AddComponent<Thrower>();
  GameObject::Create("Good")->AddComponent<LifecycleRecorder>();
  Step();
  EXPECT_EQ(LifecycleRecorder::Lines("Good.Update").size(), 1u);
  EXPECT_TRUE(console().Contains(ConsoleLevel::Exception, "boom"));
}

// 12. Receivers run in (execution order, instance id) order.
TEST_F(SceneGraphRules, ReceiversRunInExecutionOrderThenInstanceId) {
  // Z is created first and has the lowest instance id, yet the order of 10 registered for Late
  // puts it last in each pass. A and B share an order and fall back on their ids.
  GameObject::Create("Z")->AddComponent<Late>();
  GameObject::Create("A")->AddComponent<LifecycleRecorder>();
  GameObject::Create("B")->AddComponent<LifecycleRecorder>();
  ClearLog();
  Step();
  EXPECT_EQ(LifecycleRecorder::Lines(), (Lines{"A.Start", "B.Start", "Z.Start", "A.FixedUpdate", "B.FixedUpdate",
                                               "Z.FixedUpdate", "A.Update", "B.Update", "Z.Update", "A.LateUpdate",
                                               "B.LateUpdate", "Z.LateUpdate", "A.OnGUI", "B.OnGUI", "Z.OnGUI"}));
}

// Changes a receiver makes during a pass reach the receivers after it in the same pass, and the
// next pass walks the list as changed.
TEST_F(SceneGraphRules, ChangesDuringAPassReachTheRestOfIt) {
  struct Case {
    const char* name;
    bool disabledBefore;
    std::function<void(Scripted& actor, LifecycleRecorder& target)> change;
    size_t updates, lateUpdates;
  };
  const Case cases[] = {
      {"no change", false, [](Scripted&, LifecycleRecorder&) {}, 1, 1},
      {"another receiver disabled", false, [](Scripted& actor, LifecycleRecorder&) { actor.set_enabled(false); }, 1, 1},
      {"disabled", false, [](Scripted&, LifecycleRecorder& t) { t.set_enabled(false); }, 0, 0},
      {"disabled and enabled again", false,
       [](Scripted&, LifecycleRecorder& t) {
         // Switched off and on within the actor's turn, the target keeps its place in the running
         // pass and still gets its Update. In the next case it was disabled when the pass began,
         // so it joins only with LateUpdate.
         t.set_enabled(false);
         t.set_enabled(true);
       },
       1, 1},
      {"enabled after the pass began", true, [](Scripted&, LifecycleRecorder& t) { t.set_enabled(true); }, 0, 1},
      {"object deactivated", false, [](Scripted&, LifecycleRecorder& t) { t.gameObject()->SetActive(false); }, 0, 0},
      {"object destroyed", false, [](Scripted&, LifecycleRecorder& t) { Object::Destroy(t.gameObject()); }, 0, 0},
      {"parent destroyed", false,
       [](Scripted&, LifecycleRecorder& t) { Object::Destroy(t.transform()->parent()->gameObject()); }, 0, 0},
      {"destroyed at once", false, [](Scripted&, LifecycleRecorder& t) { Object::DestroyImmediate(&t); }, 0, 0},
      {"component destroyed", false, [](Scripted&, LifecycleRecorder& t) { Object::Destroy(&t); }, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The actor is created before the target, so its lower instance id lets it make the change
    // ahead of the target's Update.
    auto* actor = GameObject::Create("Actor")->AddComponent<Scripted>();
    GameObject* parent = GameObject::Create("Parent");
    auto* target = GameObject::Create("Target", parent->transform())->AddComponent<LifecycleRecorder>();
    Handle<GameObject> actorObject = actor->gameObject(), parentHandle = parent;
    Step();
    if (c.disabledBefore) target->set_enabled(false);
    ClearLog();
    // The hook holds a plain pointer to the target, which its case may destroy. It runs in one
    // Step only, as the actor is destroyed below before the next.
    actor->onUpdate = [&c, target](Scripted& self) { c.change(self, *target); };
    Step();
    auto count = [](const char* line) {
      auto lines = LifecycleRecorder::Lines(line);
      return static_cast<size_t>(std::count(lines.begin(), lines.end(), std::string(line)));
    };
    EXPECT_EQ(count("Target.Update"), c.updates);
    EXPECT_EQ(count("Target.LateUpdate"), c.lateUpdates);
    // The case may have destroyed them: handles read as absent then.
    Object::DestroyImmediate(actorObject.get());
    // After the "parent destroyed" case this passes null. In the other cases the parent takes
    // Target with it, so neither is left to log lines in the next case.
    Object::DestroyImmediate(parentHandle.get());
    Step();
  }
}

// A notice sent from inside another reaches every receiver, and the outer one goes on.
TEST_F(SceneGraphRules, NoticesNestInsideNotices) {
  GameObject::Create("A")->AddComponent<LifecycleRecorder>();
  GameObject::Create("P")->AddComponent<Pauser>();
  GameObject::Create("B")->AddComponent<LifecycleRecorder>();
  Step();
  ClearLog();
  // A and P get the focus notice, then P pauses the world from inside it, and all three receive
  // the pause notice before B's turn for the focus notice comes.
  world().SetFocus(false);
  EXPECT_EQ(LifecycleRecorder::Lines(), (Lines{"A.OnApplicationFocus(False)", "P.OnApplicationFocus(False)",
                                               "A.OnApplicationPause(True)", "P.OnApplicationPause(True)",
                                               "B.OnApplicationPause(True)", "B.OnApplicationFocus(False)"}));
}

}  // namespace
}  // namespace Engine
