#pragma once
#include <memory>
#include <string_view>

#include "External/Services/State/Runtime/GameStateBase.hpp"
#include "engine/async/Task.hpp"
#include "support/Type.hpp"

namespace Engine {
class AsyncOperation;
}

// The first state, under the splash screen: it hides the HUD, shows the splash, waits at most 2 s of
// scaled time for the remote configuration, loads the scene "Intro" beside the boot scene and, once
// that has loaded, fades the splash out and moves to IntroState. Held by shared_ptr (the wait keeps
// it). Main thread only.
class InitialState : public GameStateBase, public std::enable_shared_from_this<InitialState> {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "InitialState";
  static constexpr float kRemoteConfigSeconds = 2;

  // Hides the HUD for the owner "State", shows the splash and starts the wait without awaiting it.
  void Start() override;
  // Once the intro's load is done: fades the splash out and switches to IntroState.
  void Update() override;
  // Awaits the remote configuration's initialization for at most 2 s; a time-out logs "failed to fetch
  // RemoteConfig data in time. timed out after 2", any other failure its exception; then loads "Intro".
  Engine::Task<void> WaitForRemoteConfigAndStartGame();

  const Support::Type& GetType() const override { return Support::TypeOf<InitialState>(); }

  // The intro scene's load, or null.
  std::shared_ptr<Engine::AsyncOperation> m_Operation;
};
