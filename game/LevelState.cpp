/*
 * Sets the intro scene and the HUD flags on entry, hides "Back" again on exit, and turns a back
 * press into a state change.
 */
#include "game/LevelState.hpp"

#include <memory>

#include "External/Services/State/Runtime/StateManager.hpp"
#include "game/App.hpp"
#include "game/GuiElementStatuses.hpp"
#include "game/Intro.hpp"
#include "game/IntroState.hpp"

void LevelState::Start() {
  GameStateBaseWithBack::Start();
  if (Intro* intro = Intro::Instance().get()) intro->SetSceneStateToIntro(false, m_Fast);
  // True hides: without an App, !App::Instance() is true and "Reload" stays hidden; once one
  // exists the value is false.
  GuiElementStatuses::Set(GuiElementStatuses::kStateOwner,
                          {{"Back", false}, {"Reload", !App::Instance()}, {"Sound", true}});
}

void LevelState::Destroy() {
  GameStateBaseWithBack::Destroy();
  GuiElementStatuses::Set(GuiElementStatuses::kStateOwner, {{"Back", true}});
}

void LevelState::OnBack() {
  GameStateBaseWithBack::OnBack();
  if (StateManager* states = StateManager::Instance().get())
    states->SetState(std::make_shared<IntroState>(), "IntroState from OnBack()");
}
