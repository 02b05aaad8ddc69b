/*
 * Wires the intro scene's buttons at start and then animates between its two screens on request.
 * Button callbacks hand over to the state manager, the fader or the reset dialog, and
 * SetSceneStateToIntro moves the visible parts: the floor panel, play button, background and two
 * logos. Parts are looked up by path at each use, so a missing one costs only its own effect.
 * Callbacks that may outlive the component hold a handle to it and test that before using it.
 * Start has to read the background's scales before a screen switch overwrites them in the tween.
 */
#include "game/Intro.hpp"

#include <utility>

#include "External/Services/Dialogs/Runtime/ResetDialog.hpp"
#include "External/Services/Fader/Runtime/Fader.hpp"
#include "External/Services/State/Runtime/StateManager.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableSubscribeOps.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxValOps.Mapping.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/SceneObjectDisposeTrackerExts.hpp"
#include "External/Services/Utils/Runtime/LocalScaleTA.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "External/Services/Utils/Runtime/TweenAdaptive.hpp"
#include "External/Services/Utils/Runtime/persistence/PrefVal.hpp"
#include "engine/audio/AudioListener.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/YieldInstruction.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/scenes/SceneLoading.hpp"
#include "game/EventTriggerEntries.hpp"
#include "game/GameFader.hpp"
#include "game/GameState.hpp"
#include "game/GuiElementStatuses.hpp"
#include "game/LevelState.hpp"
#include "packages/propertytween/TweenPosition.hpp"
#include "packages/propertytween/TweenScale.hpp"

namespace {

using Quillon::Services::Functional::Option;
using Quillon::Services::Functional::Unit;
using Quillon::Services::Utils::Ui::UIButton;

constexpr int32_t kFloorButtons = 4;
// Floor buttons rest at 1.80988 rather than 1, so a press enlarges them only slightly; the other
// buttons go from 1 to 1.2.
constexpr float kFloorPressed = 1.85f;
constexpr float kFloorNormal = 1.80988f;
constexpr float kButtonPressed = 1.2f;
constexpr float kScaleSeconds = 0.3f;
constexpr float kLevelsDelay = 1;

constexpr std::string_view kLevels = "Levels";
constexpr std::string_view kPlay = "PlayButton/Play";
constexpr std::string_view kBackground = "Background";
constexpr std::string_view kLogo = "Background/Logo";
constexpr std::string_view kFree = "Background/Free";
constexpr std::string_view kCars[] = {"Background/BGCar1", "Background/BGCar2", "Background/BGCar3"};

// Accepts null, so a failed Find can be passed straight in, and skips the SetActive call when the
// object already has the wanted state.
void SetActiveIfDifferent(Engine::GameObject* object, bool value) {
  if (object && object->activeSelf() != value) object->SetActive(value);
}

}  // namespace

void Intro::RegisterMessages(Engine::MessageTable& table) {
  table.Add("OnPlayButton", &Intro::OnPlayButton);
  table.Add("OnBackButton", &Intro::OnBackButton);
  table.Add("OnReloadButton", &Intro::OnReloadButton);
}

// An unset m_GUI is reported with the same message as a missing path.
Engine::GameObject* Intro::Find(std::string_view path) const {
  Engine::Transform* found = m_GUI ? m_GUI->transform()->Find(path) : nullptr;
  if (!found) Log::Error("Intro: there is no " + std::string(path) + " under the intro's GUI");
  return found ? found->gameObject() : nullptr;
}

// A missing object is logged by Find alone and a missing component here, so each failure gives one
// error.
template <class T>
T* Intro::FindComponent(std::string_view path) const {
  Engine::GameObject* object = Find(path);
  T* component = object ? object->GetComponent<T>() : nullptr;
  if (object && !component)
    Log::Error("Intro: " + std::string(path) + " has no " + std::string(Support::TypeName<T>::name()));
  return component;
}

void Intro::Start() {
  m_Source = GetComponent<Engine::AudioSource>();
  // The tween's from and to are copied now because SetBackgroundToLevelSelect rewrites both on
  // each animated switch.
  if (auto* background = FindComponent<TweenScale>(kBackground)) {
    m_BackgroundScaleOff = background->from;
    m_BackgroundScaleOn = background->to;
  }
  // Paths count from 1 and floors from 0: n = 2 wires "Levels/Floor2" to floor 1 from the left and
  // "Levels/Floor2a" to floor 1 from the right.
  for (int32_t n = 1; n <= kFloorButtons; ++n) {
    SetUpFloorButton("Levels/Floor" + std::to_string(n), n - 1, false);
    SetUpFloorButton("Levels/Floor" + std::to_string(n) + "a", n - 1, true);
  }
  for (std::string_view path : {"ReloadButton/Reload", "BackButton/Back", "PlayButton/Play"})
    SetUpButton(std::string(path), kButtonPressed, 1);
  SetUpSound();
}

// The load is tied to the release, not the press. SetUpButton then adds a second release entry to
// the same trigger for the scaling, and is skipped without a trigger so that the error is not
// logged twice.
void Intro::SetUpFloorButton(const std::string& path, int32_t floor, bool right) {
  auto* trigger = FindComponent<Engine::EventTrigger>(path);
  if (!trigger) return;
  Engine::Handle<Intro> self(this);
  AddEventTrigger(
      *trigger,
      [self, floor, right] {
        if (self) self->LoadLevel(floor, right);
      },
      Engine::EventTriggerType::PointerUp);
  SetUpButton(path, kFloorPressed, kFloorNormal);
}

// The stored value is the single source: a click only flips it, and the button's look and the
// audio volume each follow from it. The subscriptions are tied to this scene object through the
// tracker.
void Intro::SetUpSound() {
  namespace Reactive = Fablet::core::reactive;
  soundEnabled_ = Quillon::Services::Utils::PrefVal::Bool(std::string(kSoundEnabledKey), true);
  std::shared_ptr<Reactive::ITracker> tracker =
      Reactive::SceneObjectDisposeTrackerExts::AsDisposableTracker(Engine::Handle<Engine::GameObject>(gameObject()));
  if (soundButton) {
    soundButton->SetStateOverride(Reactive::RxValOps::Map(soundEnabled_,
                                                          [](bool on) {
                                                            // Sound on leaves the button's look alone; sound off
                                                            // forces the alternative look.
                                                            return on ? Option<UIButton::StateOverride>::None
                                                                      : Option<UIButton::StateOverride>::Some(
                                                                            UIButton::StateOverride::Alternative);
                                                          }),
                                  true);
    // The click handler shares ownership of the stored value instead of capturing this, so it does
    // not depend on the component being alive.
    std::shared_ptr<Quillon::Services::Utils::IStoredValue<bool>> stored = soundEnabled_;
    Reactive::ObservableSubscribeOps::Subscribe(soundButton->onClick(), tracker,
                                                [stored](const Unit&) { stored->Set(!stored->value()); });
  } else {
    Log::Error("Intro: the sound button is not set");
  }
  Reactive::ObservableSubscribeOps::Subscribe(
      soundEnabled_, tracker, [](const bool& on) { Engine::AudioListener::set_volume(on ? 1.0f : 0.0f); });
}

// The listener has its own switch because it may need a different state from the intro's object.
void Intro::SetOn(bool e, bool listener) {
  gameObject()->SetActive(e);
  if (m_Listener) m_Listener->set_enabled(listener);
}

// Stopping the routines first cancels an EnableLevels(true) still in its one-second wait;
// otherwise going back quickly would bring up the floor panel over the intro screen.
void Intro::SetSceneStateToIntro(bool intro, bool fast) {
  StopAllRoutines();
  const bool levels = !intro;
  StartRoutine(EnableLevels(levels));
  SetPlayButtonToLevelSelect(levels);
  SetBackgroundToLevelSelect(levels, fast);
  EnableLogo(intro);
  EnableFreeLogo(intro);
}

// The busy flag is set only after the fader is found, so a failed attempt does not block later
// taps. It is cleared in the fade's callback, whether or not a state manager was there.
void Intro::LoadLevel(int32_t floor, bool right) {
  if (m_LoadBusy) return;
  Fader* fader = Fader::Instance().get();
  if (!fader) {
    Log::Error("Intro: there is no fader to cover the floor's loading");
    return;
  }
  m_LoadBusy = true;
  GuiElementStatuses::Set(GuiElementStatuses::kStateOwner, {{"Back", true}, {"Reload", true}});
  Engine::Handle<Intro> self(this);
  // The state change needs nothing from the intro, so it goes ahead even if the intro is gone by
  // then; only resetting the flag needs it.
  fader->FadeIn(std::make_shared<GameFader>(), [self, floor, right] {
    if (StateManager* states = StateManager::Instance().get())
      states->SetState(std::make_shared<GameState>(floor, right), GameState::DebugName(floor, right));
    else
      Log::Error("Intro: there is no StateManager to play the floor");
    if (self) self->m_LoadBusy = false;
  });
}

// The event trigger is switched along with the button because it carries the press sound and
// scaling, which would otherwise still react.
void Intro::EnablePlayButtonInput(bool value) {
  if (!m_PlayButton) return;
  m_PlayButton->set_enabled(value);
  if (auto* trigger = m_PlayButton->GetComponent<Engine::EventTrigger>()) trigger->set_enabled(value);
}

// Input goes off before the state change so that a second tap during the switch does nothing.
void Intro::OnPlayButton() {
  EnablePlayButtonInput(false);
  StateManager* states = StateManager::Instance().get();
  if (!states) {
    Log::Error("Intro: there is no StateManager to select a floor");
    return;
  }
  states->SetState(std::make_shared<LevelState>(false), "LevelSelectState from OnPlayButton()");
}

void Intro::OnBackButton() {
  EnablePlayButtonInput(true);
  StateManager* states = StateManager::Instance().get();
  if (!states) return;
  StateContainer::StateOption state = states->GetState();
  // The option may be empty or may hold a null state, so both are tested before the call.
  if (state.isSome() && state.unsafeGet()) state.unsafeGet()->OnBack();
}

// Without a dialog the function returns before hiding the buttons, since nothing would be there to
// show them again.
void Intro::OnReloadButton() {
  ResetDialog* dialog = ResetDialog::Instance().get();
  if (!dialog) {
    Log::Error("Intro: there is no reset dialog to ask");
    return;
  }
  Engine::Handle<Intro> self(this);
  dialog->ShowDialog(
      [self] {
        if (self) self->DoReload();
      },
      [self] {
        if (self) self->DoReloadCancel();
      });
  ShowButtons(false);
}

void Intro::DoReload() {
  // Hidden under the state owner, not the dialog owner that ShowButtons writes, so the
  // ShowButtons(true) at the end of Reload does not undo it.
  GuiElementStatuses::Set(GuiElementStatuses::kStateOwner, {{"Reload", true}});
  StartRoutine(Reload());
}

Engine::Routine Intro::Reload() {
  // The next floor tap loads a fresh game scene.
  std::shared_ptr<Engine::AsyncOperation> unload = Engine::SceneManager::UnloadSceneAsync("Game");
  // A null operation means there is nothing to wait for, and the buttons come back at once.
  if (unload) co_yield unload;
  ShowButtons(true);
}

void Intro::DoReloadCancel() { ShowButtons(true); }

// The status entries mean hidden, hence the negation: ShowButtons(false) writes true for the five
// names.
void Intro::ShowButtons(bool e) {
  GuiElementStatuses::Set(GuiElementStatuses::kDialogOwner,
                          {{"Reload", !e}, {"Sound", !e}, {"MoreAppsIcon", !e}, {"Back", !e}, {"GrownUpsIcon", !e}});
}

// Expects the trigger on the object itself. The press sound is optional and needs both the source
// and the clip, while the scaling happens either way.
void Intro::SetUpButton(const std::string& path, float sizeClicked, float sizeNormal) {
  Engine::GameObject* object = Find(path);
  auto* trigger = object ? object->GetComponent<Engine::EventTrigger>() : nullptr;
  if (!trigger) {
    if (object) Log::Error("Intro: " + path + " has no event trigger");
    return;
  }
  Engine::Handle<Intro> self(this);
  Engine::Handle<Engine::GameObject> button(object);
  AddEventTrigger(
      *trigger,
      [self, button, sizeClicked] {
        if (!self || !button) return;
        if (self->m_Source && self->m_PressButton) self->m_Source->PlayOneShot(self->m_PressButton.get());
        self->ScaleUp(button.get(), sizeClicked);
      },
      Engine::EventTriggerType::PointerDown);
  AddEventTrigger(
      *trigger,
      [self, button, sizeNormal] {
        if (self && button) self->ScaleUp(button.get(), sizeNormal);
      },
      Engine::EventTriggerType::PointerUp);
}

void Intro::AddEventTrigger(Engine::EventTrigger& trigger, std::function<void()> action,
                            Engine::EventTriggerType type) {
  EventTriggerEntries::Add(trigger, std::move(action), type);
}

// Stopping the running tween keeps a quick press and release from pulling the scale two ways; the
// new one starts from wherever the button is. A target of 1.2 ends at (1.2, 1.2, 1.2).
void Intro::ScaleUp(Engine::GameObject* g, float target) {
  if (!g) return;
  namespace Utils = Quillon::Services::Utils;
  Utils::TweenAdaptive& runner = *Utils::TweenAdaptive::Begin(Engine::Handle<Engine::GameObject>(g));
  runner.Stop();
  runner.New<Utils::LocalScaleTA>().Set(Engine::Vector3::one * target, kScaleSeconds);
  runner.Go();
}

// Leaving the intro shrinks the button from 1 to 0 and hides it with the cars only once the tween
// ends; returning shows them first and then grows the button from 0 to 1.
void Intro::SetPlayButtonToLevelSelect(bool value) {
  auto* tween = FindComponent<TweenScale>(kPlay);
  if (!tween) return;
  tween->delay = 0;
  tween->animationCurve = value ? m_TweenPlayButtonOff : m_TweenPlayButtonOn;
  tween->from = value ? Engine::Vector3::one : Engine::Vector3::zero;
  tween->to = value ? Engine::Vector3::zero : Engine::Vector3::one;
  // A hide listener left from the previous switch would otherwise fire when the growing tween ends
  // and hide the button again.
  tween->onFinished.RemoveAllListeners();
  if (value) {
    Engine::Handle<Intro> self(this);
    tween->onFinished.AddListener([self] {
      if (!self) return;
      self->EnablePlayButton(false);
      self->EnableCars(false);
    });
  } else {
    EnablePlayButton(true);
    EnableCars(true);
    // The back key returns here without the back button, which is what switches the play button on.
    EnablePlayButtonInput(true);
  }
  tween->ResetToBeginning();
  tween->PlayForward();
}

void Intro::EnablePlayButton(bool value) { SetActiveIfDifferent(Find(kPlay), value); }

void Intro::EnableCars(bool value) {
  for (std::string_view car : kCars) SetActiveIfDifferent(Find(car), value);
}

// An animated switch starts from the other screen's scale, not from the current one. The fast form
// writes the final scale and leaves the tween's settings alone.
void Intro::SetBackgroundToLevelSelect(bool value, bool fast) {
  auto* tween = FindComponent<TweenScale>(kBackground);
  if (!tween) return;
  Engine::Vector3 target = value ? m_BackgroundScaleOn : m_BackgroundScaleOff;
  if (fast) {
    tween->transform()->set_localScale(target);
    return;
  }
  tween->from = value ? m_BackgroundScaleOff : m_BackgroundScaleOn;
  tween->to = target;
  tween->ResetToBeginning();
  tween->PlayForward();
}

// The panel is looked up after the wait. Hiding uses a wait of 0, which still yields once, so the
// change does not happen inside the call that started the routine.
Engine::Routine Intro::EnableLevels(bool value) {
  co_yield Engine::WaitForSeconds(value ? kLevelsDelay : 0);
  SetActiveIfDifferent(Find(kLevels), value);
}

// The in and out positions swap roles with value, so one tween serves both directions; enabling it
// after the reset sets it going.
void Intro::SlideLogo(std::string_view path, Engine::Vector3 in, Engine::Vector3 out, bool value) {
  auto* tween = FindComponent<TweenPosition>(path);
  if (!tween) return;
  tween->from = value ? out : in;
  tween->to = value ? in : out;
  tween->ResetToBeginning();
  tween->set_enabled(true);
}

// Slides vertically: y goes from 692 to 346 on the way in and back on the way out, with x fixed at
// -11.1.
void Intro::EnableLogo(bool value) { SlideLogo(kLogo, {-11.1f, 346, 0}, {-11.1f, 692, 0}, value); }

// Slides horizontally between x 822 when out and x 559 when in.
void Intro::EnableFreeLogo(bool value) { SlideLogo(kFree, {559, 296, 0}, {822, 296, 0}, value); }

// m_Source, the two background scales and soundEnabled_ are not visited because Start fills them.
void Intro::VisitFields(Engine::FieldVisitor& v) {
  v("m_GUI", m_GUI);
  v("m_TweenPlayButtonOn", m_TweenPlayButtonOn);
  v("m_TweenPlayButtonOff", m_TweenPlayButtonOff);
  v("m_PressButton", m_PressButton);
  v("m_Listener", m_Listener);
  v("m_PlayButton", m_PlayButton);
  v("soundButton", soundButton);
}
