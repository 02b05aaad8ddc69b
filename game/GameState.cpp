/*
 * Takes one floor from entry to exit. Start either turns the game on at once or begins an additive
 * load that Update polls until it is done; both paths meet in TurnGameOn, which needs the game
 * root to place the camera. Destroy reverses the switching: the intro comes back, the game goes
 * off and the buttons are hidden.
 */
#include "game/GameState.hpp"

#include "External/Services/Ads/Runtime/AdsManager.hpp"
#include "External/Services/Fader/Runtime/Fader.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxVal.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/scenes/SceneLoading.hpp"
#include "game/App.hpp"
#include "game/CameraControll.hpp"
#include "game/GuiElementStatuses.hpp"
#include "game/Intro.hpp"
#include "game/XmasGiftsEvent.Init.hpp"
#include "support/Format.hpp"

namespace {

// Asked for anew at each use; callers skip their report when it is null.
std::shared_ptr<Quillon::Services::Ads::IAdsManager> CurrentAdsManager() {
  return Quillon::Services::Ads::AdsManager::Instance()->value();
}

void SetIntroOn(bool on, bool listener) {
  if (Intro* intro = Intro::Instance().get()) intro->SetOn(on, listener);
}

}  // namespace

std::string GameState::DebugName(int32_t floor, bool right) {
  return Support::Format("GameState, {0}={1}, {2}={3}", "floor", floor, "right", right);
}

void GameState::Start() {
  GameStateBaseWithBack::Start();
  if (auto ads = CurrentAdsManager()) ads->GameplayStart();
  SetIntroOn(false, true);
  if (!App::Instance())
    m_Operation = Engine::SceneManager::LoadSceneAsync("Game", Engine::LoadSceneMode::Additive);
  else
    TurnGameOn();
  SetButtonsPermit(false);
}

void GameState::Update() {
  GameStateBaseWithBack::Update();
  if (!m_Operation || !m_Operation->isDone()) return;
  // Dropping the operation makes this a one-time step: later updates return at the check above.
  m_Operation.reset();
  TurnGameOn();
}

void GameState::TurnGameOn() {
  // Start left the intro's listener on for the time of the load; here it goes off too.
  SetIntroOn(false, false);
  if (App* app = App::Instance().get()) {
    app->SetOn(true);
    if (CameraControll* camera = app->m_Camera.get()) {
      // Written directly: the floor's setter would start a ride.
      camera->m_CurrentFloor = m_Floor;
      camera->FastElevatorSwitch(m_Floor);
      camera->SetFloorSide(m_Right);
    }
    // The dock's floor buttons follow the floor entered, not the one the scene was left on.
    app->ReactivateButtons();
  } else {
    Log::Error("GameState: there is no game to switch on");
  }
  // Reached with or without a game root, so a failed load does not leave the cover in place.
  if (Fader* fader = Fader::Instance().get()) fader->FadeOut();
  App* app = App::Instance().get();
  // The spawning is not awaited, so it may go on after this method returns.
  if (app && app->xmasInit.isSome()) app->xmasInit.unsafeGet()->SpawnInitialGifts(m_Floor).Forget();
}

void GameState::Destroy() {
  GameStateBaseWithBack::Destroy();
  if (auto ads = CurrentAdsManager()) ads->GamePlayStop();
  SetIntroOn(true, true);
  if (App* app = App::Instance().get()) app->SetOn(false);
  // Repeats what OnBack has done when the player went back, and does it for the first time when
  // the state ends another way.
  SetButtonsPermit(true);
}

void GameState::OnBack() {
  GameStateBaseWithBack::OnBack();
  if (App* app = App::Instance().get()) app->BackRoutine();
  SetButtonsPermit(true);
}

// True hides, false shows; the five entries are written together.
void GameState::SetButtonsPermit(bool hidden) {
  GuiElementStatuses::Set(GuiElementStatuses::kStateOwner,
                          {{"GHome", hidden},
                           {"GSelect", hidden},
                           {"GUp", hidden},
                           {"GDown", hidden},
                           {"GameExit", hidden}});
}
