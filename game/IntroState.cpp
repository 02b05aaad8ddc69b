/*
 * Moves a set of HUD flags under one owner key: true hides an element and false lets it show, so
 * Start clears the flags the intro needs and Destroy sets them again.
 */
#include "game/IntroState.hpp"

#include "External/Services/Bindings/Runtime/Defines.hpp"
#include "game/GuiElementStatuses.hpp"
#include "game/Intro.hpp"

void IntroState::Start() {
  GameStateBase::Start();
  // The setting is negated because the flag means hidden: with shouldShowSoundButtonInIntro true,
  // "Sound" gets false and shows.
  GuiElementStatuses::Set(GuiElementStatuses::kStateOwner,
                          {{"MoreAppsIcon", false},
                           {"GrownUpsIcon", false},
                           {"Reload", true},
                           {"Sound", !Quillon::Services::Bindings::Defines::shouldShowSoundButtonInIntro},
                           {"PlayButton", false},
                           {"IntroPrivacyPolicy", false},
                           {"MoreAppsBanner", false}});
  if (Intro* intro = Intro::Instance().get()) intro->SetSceneStateToIntro(true, false);
}

void IntroState::Destroy() {
  GameStateBase::Destroy();
  // "Reload" needs no entry, as Start already left it true.
  GuiElementStatuses::Set(GuiElementStatuses::kStateOwner, {{"MoreAppsIcon", true},
                                                            {"Sound", true},
                                                            {"GrownUpsIcon", true},
                                                            {"PlayButton", true},
                                                            {"MoreAppsBanner", true},
                                                            {"IntroPrivacyPolicy", true}});
}
