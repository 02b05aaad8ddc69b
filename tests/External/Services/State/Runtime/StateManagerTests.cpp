/*
 * Checks how StateManager switches, ticks and saves its current state. JournalState objects append
 * each hook call to one journal shared through the fixture, so the order of calls across several
 * states can be compared as a single list. Callbacks hung on Start and Destroy let a test look at
 * the manager, ask for another switch or throw in the middle of a switch.
 */
#include "External/Services/State/Runtime/StateManager.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "External/Services/State/Runtime/RegisterState.hpp"
#include "engine/core/Application.hpp"
#include "engine/testing/SceneBuilder.hpp"
#include "engine/testing/WorldTest.hpp"
#include "support/Exceptions.hpp"

namespace {

// A state that writes its hooks into a shared journal and may run a callback from Start or Destroy.
class JournalState : public GameStateBase {
 public:
  // The log line of a switch names the state by this type name, which the first test matches as
  // "JournalState".
  static constexpr std::string_view typeNamespace = "", typeName = "JournalState";

  JournalState(std::string name, std::shared_ptr<std::vector<std::string>> journal)
      : name_(std::move(name)), journal_(std::move(journal)) {}

  // The entry is written before the callback runs, so a Start that throws still shows in the
  // journal.
  void Start() override {
    journal_->push_back(name_ + ".Start");
    if (onStart) onStart();
  }
  void Destroy() override {
    journal_->push_back(name_ + ".Destroy");
    if (onDestroy) onDestroy();
  }
  void Update() override { journal_->push_back(name_ + ".Update"); }
  void FixedUpdate() override { journal_->push_back(name_ + ".FixedUpdate"); }
  void AutoSave() override { journal_->push_back(name_ + ".AutoSave"); }
  const Support::Type& GetType() const override { return Support::TypeOf<JournalState>(); }

  // Both callbacks are empty by default and are tested before the call; a test sets them after the
  // state is made.
  std::function<void()> onStart;
  std::function<void()> onDestroy;

 private:
  std::string name_;
  std::shared_ptr<std::vector<std::string>> journal_;
};

class StateManagerTest : public Engine::Testing::WorldTest {
 protected:
  void RegisterComponents(Engine::ComponentRegistry& registry) override { RegisterStateComponents(registry); }
  void SetUp() override {
    WorldTest::SetUp();
    Engine::Testing::SceneBuilder b;
    b.Object("State").Add<StateManager>();
    manager = b.Build().front()->GetComponent<StateManager>();
  }
  // Every state made here writes to the fixture's journal, so entries of different states keep
  // their relative order.
  std::shared_ptr<JournalState> State(std::string name) {
    return std::make_shared<JournalState>(std::move(name), journal);
  }
  // Counts the console entries that contain the text, whatever their level.
  int32_t InfoLines(const std::string& text) {
    int32_t count = 0;
    for (const auto& entry : console().entries())
      if (entry.message.find(text) != std::string::npos) ++count;
    return count;
  }

  std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();
  StateManager* manager = nullptr;
};

using Journal = std::vector<std::string>;

// A switch runs in a fixed order: Destroy on the old state, Start on the new one, then the change
// of the current state and its publication.
TEST_F(StateManagerTest, ASwitchLogsTheTypeDestroysTheOldBeforeStartingTheNewAndPublishesLast) {
  EXPECT_EQ(StateManager::Instance().get(), manager);
  EXPECT_TRUE(manager->GetState().isNone());
  auto a = State("A");
  std::vector<std::string> published;
  // Records the journal's length at the moment of each publication. "None" comes first because
  // subscribing delivers the present value; then 1 means after A.Start, and 3 means after
  // A.Destroy and B.Start.
  auto subscription = manager->currentStateRx().Subscribe([&](const StateContainer::StateOption& state) {
    published.push_back(state.isSome() ? std::to_string(journal->size()) : "None");
  });

  manager->SetState(a, "first");
  EXPECT_EQ(1, InfoLines("StateManager state changed to JournalState, debugName=first."));
  EXPECT_EQ(a, manager->GetState().unsafeGet());
  EXPECT_EQ(manager->m_Container, a->m_Parent.lock()) << "the parent is set";

  auto b = State("B");
  bool sawOldDuringStart = false;
  b->onStart = [&] { sawOldDuringStart = manager->GetState().unsafeGet() == a; };
  manager->SetState(b, "second");
  EXPECT_TRUE(sawOldDuringStart) << "during Start the old state is still the current one";
  EXPECT_EQ(b, manager->GetState().unsafeGet());
  EXPECT_EQ((Journal{"A.Start", "A.Destroy", "B.Start"}), *journal);
  EXPECT_EQ((std::vector<std::string>{"None", "1", "3"}), published) << "published after each Start";

  // There is no shortcut for an equal state: B goes through Destroy and Start like any other
  // switch.
  manager->SetState(b, "again");
  EXPECT_EQ((Journal{"A.Start", "A.Destroy", "B.Start", "B.Destroy", "B.Start"}), *journal)
      << "the same state set again is destroyed and started";
  subscription->Dispose();
}

// Both requests made while A gives way to B are queued, so B finishes starting before C replaces
// it. The queue then runs in turn: the first request gives B.Destroy and C.Start, the second
// C.Destroy and C.Start. A is destroyed once, since by then B is the current state.
TEST_F(StateManagerTest, ASwitchAskedForDuringOneWaitsUntilItEndsAndNoStateIsDestroyedTwice) {
  auto a = State("A");
  auto b = State("B");
  auto c = State("C");
  manager->SetState(a, "a");
  a->onDestroy = [&] { manager->SetState(c, "from A.Destroy"); };
  b->onStart = [&] {
    EXPECT_EQ(a, manager->GetState().unsafeGet());
    manager->SetState(c, "from B.Start");
  };
  manager->SetState(b, "b");
  EXPECT_EQ((Journal{"A.Start", "A.Destroy", "B.Start", "B.Destroy", "C.Start", "C.Destroy", "C.Start"}), *journal);
  EXPECT_EQ(c, manager->GetState().unsafeGet());
  EXPECT_EQ(1, InfoLines("debugName=from A.Destroy."));
}

// Start throws after A has been destroyed but before the new state is made current, so A remains
// the current state.
TEST_F(StateManagerTest, AThrowingStartLeavesTheOldStatePublishedAndTheNextSwitchWorks) {
  auto a = State("A");
  manager->SetState(a, "a");
  auto broken = State("Broken");
  auto never = State("Never");
  // The request is queued before the throw, to show that a failed switch clears the queue: "Never"
  // does not appear in the journal after the later switch to B.
  broken->onStart = [&] {
    manager->SetState(never, "queued by the broken state");
    throw Support::InvalidOperationException("broken");
  };
  EXPECT_THROW(manager->SetState(broken, "broken"), Support::InvalidOperationException);
  EXPECT_EQ(a, manager->GetState().unsafeGet());
  auto b = State("B");
  // As A is still current, it receives Destroy a second time here, while the state whose Start
  // failed gets no Destroy at all. A state's Destroy therefore has to bear a repeated call after a
  // failed switch.
  manager->SetState(b, "b");
  EXPECT_EQ(b, manager->GetState().unsafeGet());
  EXPECT_EQ((Journal{"A.Start", "A.Destroy", "Broken.Start", "A.Destroy", "B.Start"}), *journal)
      << "the switch queued by the failed one is dropped";
  EXPECT_THROW(manager->SetState(nullptr, "null"), Support::ArgumentNullException);
}

TEST_F(StateManagerTest, TheCurrentStateIsTickedEveryFrameAndSavesOnceOnFocusLossPauseAndQuit) {
  // A frame, a focus loss and a pause with no state set must pass without an error. Focus and
  // pause are put back so that the later changes count as new ones.
  Step();
  world().SetFocus(false);
  world().SetPause(true);
  EXPECT_TRUE(journal->empty()) << "no state: nothing happens";
  world().SetPause(false);
  world().SetFocus(true);

  manager->SetState(State("A"), "a");
  // Drops A.Start so that the comparisons below see just the ticks and saves.
  journal->clear();
  StepFrames(2);
  EXPECT_EQ((Journal{"A.Update", "A.Update"}), *journal) << "the manager forwards no fixed step";
  journal->clear();
  world().SetFocus(false);
  EXPECT_EQ((Journal{"A.AutoSave"}), *journal);
  world().SetFocus(true);
  world().SetPause(true);
  world().SetPause(false);
  EXPECT_EQ((Journal{"A.AutoSave", "A.AutoSave"}), *journal) << "focus regained and resume save nothing";
  // The manager does not pass on fixed steps, so the container is called directly to show that it
  // would hand one to the state.
  manager->m_Container->FixedUpdate();
  EXPECT_EQ("A.FixedUpdate", journal->back());
  journal->clear();
  // Quit takes effect during the next step: the state gets that frame's Update first and then
  // saves.
  Engine::Application::Quit();
  Step();
  EXPECT_EQ((Journal{"A.Update", "A.AutoSave"}), *journal);
}

}  // namespace
