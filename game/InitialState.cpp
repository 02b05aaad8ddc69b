/*
 * Covers the start of the game: Start hides HUD elements, shows the splash and launches a
 * coroutine, which waits for the configuration and then stores the scene load in m_Operation.
 * Update polls that field, the link between the two, and hands over to IntroState when the load is
 * done. A failed or late configuration is logged and the load goes ahead.
 */
#include "game/InitialState.hpp"

#include <exception>

#include "External/Services/Bindings/Runtime/RemoteConfig.hpp"
#include "External/Services/Splash/Runtime/SplashScreen.hpp"
#include "External/Services/State/Runtime/StateManager.hpp"
#include "External/Services/Utils/Runtime/Functional/Extensions.Futures.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/async/AsyncErrors.hpp"
#include "engine/async/Timeout.hpp"
#include "engine/scenes/SceneLoading.hpp"
#include "game/GuiElementStatuses.hpp"
#include "game/IntroState.hpp"
#include "support/ExceptionRef.hpp"
#include "support/Format.hpp"

using Quillon::Services::Functional::Unit;

void InitialState::Start() {
  GameStateBase::Start();
  GuiElementStatuses::Set(GuiElementStatuses::kStateOwner,
                          {{"MoreAppsIcon", true},
                           {"GrownUpsIcon", true},
                           {"IntroPrivacyPolicy", true},
                           {"Back", true},
                           {"Reload", true},
                           {"Sound", true},
                           {"MoreAppsBanner", true},
                           {"GHome", true},
                           {"GSelect", true},
                           {"GUp", true},
                           {"GDown", true},
                           {"PlayButton", true}});
  if (SplashScreen* splash = SplashScreen::Instance().get()) splash->StartSplash();
  WaitForRemoteConfigAndStartGame().Forget();
}

Engine::Task<void> InitialState::WaitForRemoteConfigAndStartGame() {
  // shared_from_this needs a shared_ptr that already owns this state; the copy lives in the
  // coroutine, so the members stay valid when it resumes after the wait.
  const std::shared_ptr<InitialState> self = shared_from_this();
  try {
    Engine::Task<Unit> initialized = Engine::Async::WithTimeout(
        Quillon::Services::Functional::Extensions::ToAsyncTask(
            Quillon::Services::Bindings::RemoteConfig::instance()->initialized()),
        kRemoteConfigSeconds, Engine::Async::Clock::Scaled);
    co_await initialized;
  } catch (const Engine::TimeoutError&) {
    Log::Error(Support::Format("failed to fetch RemoteConfig data in time. timed out after {0}", kRemoteConfigSeconds));
  } catch (const std::exception&) {
    // The intro still loads: without it the splash would stay for good.
    Log::Exception(Support::ExceptionRef::Current());
  }
  // Placed after the handlers so that success, time-out and failure alike reach it.
  m_Operation = Engine::SceneManager::LoadSceneAsync("Intro", Engine::LoadSceneMode::Additive);
}

void InitialState::Update() {
  GameStateBase::Update();
  // m_Operation is null until the wait is over, so until then the update ends here.
  if (!m_Operation || !m_Operation->isDone()) return;
  if (SplashScreen* splash = SplashScreen::Instance().get()) splash->FadeOutSplash();
  if (StateManager* states = StateManager::Instance().get())
    states->SetState(std::make_shared<IntroState>(), "IntroState");
  // Cleared so that the next Update stops at the check above and the switch happens once.
  m_Operation.reset();
}
