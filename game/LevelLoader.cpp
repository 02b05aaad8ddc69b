#include "game/LevelLoader.hpp"

#include <memory>

#include "External/Services/State/Runtime/StateManager.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/core/Time.hpp"
#include "game/InitialState.hpp"

void LevelLoader::Start() {
  Engine::Time::set_targetFrameRate(kFrameRate);
  // Log and warning lines would lose their stack traces here; the console keeps none.
  StateManager* states = StateManager::Instance().get();
  if (!states) {
    Log::Error("LevelLoader: there is no StateManager to start the game with");
    return;
  }
  states->SetState(std::make_shared<InitialState>(), "InitialState");
}
