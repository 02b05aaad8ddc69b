/*
 * Checks the first state of the game's state machine: the intro loads at once when the remote
 * configuration is ready, and after a two second limit when it is not. Both tests start an
 * InitialState in a StateManager, step frames and look at the load operation, the current state
 * and the logged errors.
 */
#include "game/InitialState.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "External/Services/Bindings/Runtime/ImplInit.hpp"
#include "External/Services/State/Runtime/StateManager.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/scenes/Content.hpp"
#include "game/IntroState.hpp"
#include "tests/External/Services/Bindings/Runtime/RemoteConfigTestSupport.hpp"
#include "tests/engine/runner/RunnerSamples.hpp"
#include "tests/game/GameTestScene.hpp"

namespace GameTesting {
namespace {

constexpr std::string_view kTimedOut = "failed to fetch RemoteConfig data in time. timed out after 2";

// The state machine alone, with a one-object scene "Intro" to load.
class InitialStateTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Engine::Content::current().AddFile("Scenes/Intro.scene.json", Engine::RunnerSamples::OneObjectScene("Intro", {}));
    states_ = Engine::GameObject::Create("State")->AddComponent<StateManager>();
  }
  // The caller keeps a share of the state, so its operation can still be read after the manager
  // has gone on to the IntroState.
  std::shared_ptr<InitialState> Start() {
    auto state = std::make_shared<InitialState>();
    states_->SetState(state, "InitialState");
    return state;
  }
  bool IntroShows() const {
    // The isSome test comes first because unsafeGet has a state to give only then.
    return Engine::SceneManager::GetSceneByName("Intro").isLoaded() && states_->GetState().isSome() &&
           std::dynamic_pointer_cast<IntroState>(states_->GetState().unsafeGet());
  }
  int32_t TimeOuts() {
    const auto& entries = console().entries();
    return static_cast<int32_t>(std::count_if(entries.begin(), entries.end(), [](const Engine::ConsoleEntry& entry) {
      return entry.level == Engine::ConsoleLevel::Error && entry.ToString().find(kTimedOut) != std::string::npos;
    }));
  }

  StateManager* states_ = nullptr;
};

TEST_F(InitialStateTest, AConfigurationReadyAtStartLoadsTheIntroInTheFirstFrameWithoutALine) {
  using Fetched = BindingsTestSupport::FakeFetched;
  // The configuration has to be in place before Start, since the state looks for it as it starts.
  Quillon::Services::Bindings::RemoteConfig::ImplInit::Init(
      std::make_shared<Fetched>(std::map<std::string, Fetched::Value>{}));
  std::shared_ptr<InitialState> state = Start();
  EXPECT_TRUE(state->m_Operation) << "the load starts as the state does";
  Step();
  EXPECT_TRUE(IntroShows());
  EXPECT_FALSE(state->m_Operation);
  EXPECT_EQ(0, TimeOuts());
}

TEST_F(InitialStateTest, AConfigurationThatNeverComesLogsTheTimeOutOnceAfterTwoSecondsThenTheIntroShows) {
  ExpectConsoleError(std::string(kTimedOut));
  std::shared_ptr<InitialState> state = Start();
  StepSeconds(1.9f);
  EXPECT_FALSE(state->m_Operation);
  EXPECT_EQ(0, TimeOuts());
  ASSERT_TRUE(StepUntil([&] { return IntroShows(); }, 20, "the intro shows"));
  // Three more seconds are longer than the limit itself, so a time-out that ran again would show
  // up as a second line.
  StepSeconds(3);
  EXPECT_EQ(1, TimeOuts());
}

}  // namespace
}  // namespace GameTesting
