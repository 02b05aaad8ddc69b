/*
 * Drives a component that runs registered callbacks once its fetch is done, and checks when, in
 * what order and how often they run. The status carries the control: the fetch routine or the test
 * sets it to Fetched, the next step runs the waiting callbacks, and it then reads Finished. The
 * fixture's callbacks append their ids to one list, so that list shows both order and repeats.
 */
#include "External/Services/Utils/Runtime/FetchInstanceComponent.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/testing/WorldTest.hpp"
#include "support/Exceptions.hpp"

namespace {

using Engine::GameObject;

// Its fetch ends once `ready` is set; the status can also be set from the test.
class Loader final : public FetchInstanceComponent<Loader> {
 public:
  static constexpr std::string_view typeName = "Loader";
  // Yields once per pass until `ready` is set, so without it the routine never changes the status
  // itself.
  Engine::Routine Fetch() override {
    while (!ready) co_yield nullptr;
    m_Status = FetchType::Fetched;
  }
  // Counts the call, then hands on to the base version so that the normal handling still takes
  // place.
  void OnFetched() override {
    ++onFetchedCalls;
    FetchInstanceComponent::OnFetched();
  }
  FetchType status() const { return m_Status; }
  void set_status(FetchType status) { m_Status = status; }

  bool ready = false;
  int32_t onFetchedCalls = 0;
};

// Keeps the base fetch.
class Idle final : public FetchInstanceComponent<Idle> {
 public:
  static constexpr std::string_view typeName = "Idle";
  FetchType status() const { return m_Status; }
};

class FetchInstanceComponentTest : public Engine::Testing::WorldTest {
 protected:
  // The delegate keeps a pointer to the fixture, so it must not run after the test has ended.
  Support::Delegate<void()> Record(int32_t id) {
    return [this, id] { ran.push_back(id); };
  }
  std::vector<int32_t> ran;
};

TEST_F(FetchInstanceComponentTest, WaitingCallbacksRunInTheFirstStepAfterTheFetchIsDone) {
  Loader* loader = GameObject::Create("Loader")->AddComponent<Loader>();
  EXPECT_EQ(Loader::Instance().get(), loader);
  loader->RegisterRunAfterFetch(Record(1));
  loader->RegisterRunAfterFetch(Record(2));
  // A null callback is accepted and leaves no trace: the list below holds just 1 and 2.
  loader->RegisterRunAfterFetch(nullptr);
  StepFrames(3);
  EXPECT_TRUE(ran.empty());

  // `ready` is still false here, so it is the status that releases the callbacks, not the end of
  // the routine.
  loader->set_status(FetchType::Fetched);
  Step();
  EXPECT_EQ(ran, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(loader->status(), FetchType::Finished);
  // Further frames would reveal a second OnFetched call or a repeated callback.
  StepFrames(3);
  EXPECT_EQ(loader->onFetchedCalls, 1);
  EXPECT_EQ(ran, (std::vector<int32_t>{1, 2}));
}

TEST_F(FetchInstanceComponentTest, TheFetchRoutineStartsWithTheComponent) {
  Loader* loader = GameObject::Create("Loader")->AddComponent<Loader>();
  loader->RegisterRunAfterFetch(Record(1));
  StepFrames(2);
  loader->ready = true;
  EXPECT_TRUE(StepUntil([&] { return !ran.empty(); }, 3, "the callback after the fetch"));
  EXPECT_EQ(loader->status(), FetchType::Finished);
}

TEST_F(FetchInstanceComponentTest, ACallbackRegisteredOnceFetchedRunsAtOnceAndOnlyOnce) {
  Loader* loader = GameObject::Create("Loader")->AddComponent<Loader>();
  loader->RegisterRunAfterFetch(Record(1));
  loader->set_status(FetchType::Fetched);
  // The status is already Fetched but no step has passed, so 2 runs inside this call and overtakes
  // 1, which waits for the step.
  loader->RegisterRunAfterFetch(Record(2));
  EXPECT_EQ(ran, (std::vector<int32_t>{2}));
  Step();
  EXPECT_EQ(ran, (std::vector<int32_t>{2, 1}));
  loader->RegisterRunAfterFetch(Record(3));
  Step();
  EXPECT_EQ(ran, (std::vector<int32_t>{2, 1, 3}));
}

// The base fetch leaves the status at NotFetched, so a callback waits for as long as nothing else
// changes it.
TEST_F(FetchInstanceComponentTest, WithTheBaseFetchNothingEverRuns) {
  Idle* idle = GameObject::Create("Idle")->AddComponent<Idle>();
  idle->RegisterRunAfterFetch(Record(1));
  StepFrames(10);
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(idle->status(), FetchType::NotFetched);
}

TEST_F(FetchInstanceComponentTest, AThrowingCallbackStopsTheLaterOnesForGood) {
  Loader* loader = GameObject::Create("Loader")->AddComponent<Loader>();
  loader->RegisterRunAfterFetch(Record(1));
  loader->RegisterRunAfterFetch([] { throw Support::InvalidOperationException("broken"); });
  loader->RegisterRunAfterFetch(Record(3));
  loader->set_status(FetchType::Fetched);
  // Announced before the frames run, because the exception surfaces as a console error during the
  // step and not as a throw into the test.
  ExpectConsoleError("broken");
  StepFrames(3);
  EXPECT_EQ(ran, (std::vector<int32_t>{1}));
  // The status reaches Finished despite the exception, so callback 3 gets no second chance in
  // later frames.
  EXPECT_EQ(loader->status(), FetchType::Finished);
}

}  // namespace
