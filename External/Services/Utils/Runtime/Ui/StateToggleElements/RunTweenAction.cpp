/*
 * Hands an action to a timeline player, testing on each call whether the application is playing to
 * pick the entry point.
 */
#include "External/Services/Utils/Runtime/Ui/StateToggleElements/RunTweenAction.hpp"

#include "engine/core/Application.hpp"

namespace Quillon::Services::Utils::StateToggleElement {

void RunTweenAction::Apply(const Engine::Handle<Player>& target, const Player::Action& value) {
  if (Engine::Application::isPlaying())
    target->Run(value);
  else
    target->RunEditMode(value);
}

}  // namespace Quillon::Services::Utils::StateToggleElement
