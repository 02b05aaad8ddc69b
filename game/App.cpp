/*
 * Ties the game scene together. Awake initialises the managers and then the seasonal gifts, and
 * Start connects the dock buttons, which are found by path below this object. Floor buttons act
 * through m_Camera and are then refreshed from the floor it reports, while the home button is
 * passed to the current state. Actions stored for later hold handles and test them, because this
 * object or their target may be gone when they run.
 */
#include "game/App.hpp"

#include <memory>

#include "External/Services/Bindings/Runtime/RemoteConfig.hpp"
#include "External/Services/Fader/Runtime/Fader.hpp"
#include "External/Services/State/Runtime/StateManager.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/ui/Button.hpp"
#include "game/CameraControll.hpp"
#include "game/CharRepositioning.hpp"
#include "game/CharSelectionRefactor.hpp"
#include "game/ClothesManager.hpp"
#include "game/EventTriggerEntries.hpp"
#include "game/GameFader.hpp"
#include "game/GravityManager.hpp"
#include "game/GravityObject.hpp"
#include "game/InputProcess.hpp"
#include "game/LevelState.hpp"
#include "game/Particles.hpp"
#include "game/SoundManager.hpp"
#include "game/XmasGiftsEvent.Init.hpp"
#include "game/Zorder.hpp"
#include "packages/propertytween/TweenScale.hpp"

namespace {

// Floors are numbered from 0, so the range is 0 to 3; ReactivateButtons uses this to decide when
// Up is unavailable.
constexpr int32_t kTopFloor = 3;
constexpr float kGiftParticleSeconds = 2;
// The ground layer (8) alone.
constexpr int32_t kGiftGroundMask = 256;
// These paths are resolved from this object's transform and must match the scene hierarchy; a
// renamed object is logged by ChildAt and its button stays unconnected.
constexpr std::string_view kHome = "GUI/Dock/Home";
constexpr std::string_view kDown = "GUI/UD/Dock/Down/Down";
constexpr std::string_view kDownDeactivated = "GUI/UD/Dock/Down/Down_Deactivated";
constexpr std::string_view kUp = "GUI/UD/Dock/Up/Up";
constexpr std::string_view kUpDeactivated = "GUI/UD/Dock/Up/Up_Deactivated";
constexpr std::string_view kSelection = "GUI/Selection/Dock/Button";

// A manager that is not set is logged and skipped, so the remaining ones are still initialised.
void InitManager(MainComponent* manager, std::string_view field) {
  if (manager)
    manager->Init();
  else
    Log::Error("App: the manager " + std::string(field) + " is not set");
}

}  // namespace

void App::Awake() {
  InstanceComponent<App>::Awake();
  InitManager(m_Zorder.get(), "m_Zorder");
  InitManager(m_Camera.get(), "m_Camera");
  InitManager(m_Inputs.get(), "m_Inputs");
  InitManager(m_Clothes.get(), "m_Clothes");
  InitManager(m_Sounds.get(), "m_Sounds");
  InitManager(m_Gravity.get(), "m_Gravity");
  // Comes last because it reads the camera and the floor objects from m_Camera, whose Init has run
  // by this point.
  SetUpSeasonalEvent();
}

void App::SetUpSeasonalEvent() {
  namespace Bindings = Quillon::Services::Bindings;
  const std::string event = Bindings::RemoteConfig::instance()->string_()->GetUnreliable(
      Bindings::RemoteConfigKey(std::string(SPECIAL_EVENT_KEY)));
  // Only the exact value "xmas" turns the event on; an empty or different value leaves xmasInit as
  // it was.
  if (event != "xmas") return;
  if (!_xmasGiftsEvent || !m_Camera) {
    Log::Error("App: the seasonal event needs _xmasGiftsEvent and m_Camera; it stays off");
    return;
  }
  Engine::Handle<App> self(this);
  auto onGiftSpawn = [self](Engine::Transform* gift, Engine::Vector3 position, int32_t floor) {
    if (self) self->OnGiftSpawned(gift, position, floor);
  };
  xmasInit = Quillon::Services::Functional::Option<std::shared_ptr<XmasGiftsEvent::Init>>::Some(
      std::make_shared<XmasGiftsEvent::Init>(_xmasGiftsEvent, m_Camera->m_Camera, m_Camera->m_FloorObjects,
                                             std::move(onGiftSpawn)));
}

// Prepares a gift that has just appeared. The particle is played before the GravityObject check,
// so a gift without that component still shows its effect but is otherwise left alone.
void App::OnGiftSpawned(Engine::Transform* gift, Engine::Vector3 position, int32_t floor) {
  if (!gift) return;
  auto* box = gift->GetComponent<GravityObject>();
  if (m_Particles) m_Particles->CreateParticle(ParticleType::GiftOpen, position, kGiftParticleSeconds);
  if (!box) {
    Log::Error("App: the gift " + gift->name() + " has no GravityObject; it stays where it appeared");
    return;
  }
  // The floor is assigned before ManualInit so that the initialisation already finds it.
  box->m_PFloor = floor;
  box->ManualInit();
  Engine::Handle<GravityObject> handle(box);
  box->AddEvent(
      ActionType::Down, box->gameObject(),
      [handle] {
        if (!handle) return;
        // Once touched, the gift falls onto the floor's ground only, as any toy does.
        handle->m_Mask = kGiftGroundMask;
        // Must stay the last step: it removes the event whose action is running, so nothing after
        // it should rely on the captured handle.
        handle->RemoveAllEvents();
      },
      1);
  // Treats the new gift as just released, although no touch has happened.
  box->ActionUp(Engine::Vector3::zero);
}

void App::Start() {
  AddClick(kHome, &App::LoadMenu);
  AddClick(kDown, &App::LowerFloor);
  AddClick(kUp, &App::UpperFloor);
  // The selection button gets only the press effect here; no click is attached to it.
  for (std::string_view path : {kHome, kDown, kUp, kSelection}) SetUpButton(std::string(path));
}

Engine::GameObject* App::ChildAt(std::string_view path) const {
  Engine::Transform* found = transform()->Find(path);
  if (!found) Log::Error("App: there is no " + std::string(path) + " under the game root");
  return found ? found->gameObject() : nullptr;
}

void App::AddClick(std::string_view path, void (App::*action)()) {
  Engine::GameObject* object = ChildAt(path);
  auto* button = object ? object->GetComponent<Engine::Button>() : nullptr;
  if (!button) {
    if (object) Log::Error("App: " + std::string(path) + " has no button");
    return;
  }
  Engine::Handle<App> self(this);
  button->onClick().AddListener([self, action] {
    if (self) (self.get()->*action)();
  });
}

void App::SetOn(bool e) {
  if (m_RootSceneObject) m_RootSceneObject->SetActive(e);
}

// Without a camera the answer is 0, so ReactivateButtons then shows the buttons as on the lowest
// floor.
int32_t App::GetCurrentFloor() const { return m_Camera ? m_Camera->m_Floor() : 0; }

Engine::GameObject* App::GetCurrentFloorObject() const {
  return m_Camera ? m_Camera->GetCurrentFloorObject() : nullptr;
}

void App::LowerFloor() {
  if (m_Camera) m_Camera->ElevatorSwitchFloor(GetCurrentFloor() - 1, 0);
  ReactivateButtons();
}

void App::UpperFloor() {
  if (m_Camera) m_Camera->ElevatorSwitchFloor(GetCurrentFloor() + 1, 0);
  ReactivateButtons();
}

// Each direction has a working button and a deactivated twin, and exactly one of the pair is meant
// to show. On floor 3 Up gives way to its twin, on floor 0 Down does, and on floors 1 and 2 both
// working buttons are on. The floor is read at the moment of the call, after the switch has been
// requested.
void App::ReactivateButtons() {
  int32_t floor = GetCurrentFloor();
  auto setActive = [this](std::string_view path, bool active) {
    if (Engine::GameObject* button = ChildAt(path)) button->SetActive(active);
  };
  setActive(kUp, floor != kTopFloor);
  setActive(kDown, floor != 0);
  setActive(kUpDeactivated, floor == kTopFloor);
  setActive(kDownDeactivated, floor == 0);
}

// Leaves the meaning of going back to the current state; without a manager or a state the click
// does nothing.
void App::LoadMenu() {
  StateManager* states = StateManager::Instance().get();
  if (!states) return;
  StateContainer::StateOption state = states->GetState();
  if (state.isSome() && state.unsafeGet()) state.unsafeGet()->OnBack();
}

// Closes an open selection panel at once, then leaves the rest to the fader's callback. Without a
// fader it stops there, and the floor and the state stay as they are.
void App::BackRoutine() {
  if (CharSelectionRefactor* panel = CharSelectionRefactor::Instance().get(); panel && panel->m_Opened)
    panel->TogglePanel();
  Fader* fader = Fader::Instance().get();
  if (!fader) {
    Log::Error("App: there is no fader to leave the floor behind");
    return;
  }
  Engine::Handle<App> self(this);
  fader->FadeIn(std::make_shared<GameFader>(), [self] {
    if (!self) return;
    if (self->m_Camera) self->m_Camera->m_EnabledMovement = true;
    if (Engine::GameObject* floor = self->GetCurrentFloorObject()) floor->SetActive(false);
    // The managers are looked up again inside the callback, since they may have changed or gone
    // since the fade began.
    if (StateManager* states = StateManager::Instance().get())
      states->SetState(std::make_shared<LevelState>(true), "LevelSelectState from OnBack()");
    else
      Log::Error("App: there is no StateManager to return to the floor select");
    // Runs even when the state change failed, so that the screen is not left covered.
    if (Fader* covering = Fader::Instance().get()) covering->FadeOut();
  });
}

// Adds the press effect: pointer down plays a sound and scales the button to kPressedScale, and
// pointer up scales it back to 1. A button without an event trigger is logged and left without the
// effect.
void App::SetUpButton(const std::string& path) {
  Engine::GameObject* object = ChildAt(path);
  auto* trigger = object ? object->GetComponent<Engine::EventTrigger>() : nullptr;
  if (!trigger) {
    if (object) Log::Error("App: " + path + " has no event trigger");
    return;
  }
  Engine::Handle<App> self(this);
  Engine::Handle<Engine::GameObject> button(object);
  AddEventTrigger(
      *trigger,
      [self, button] {
        if (!self || !button) return;
        if (self->m_Sounds) self->m_Sounds->PlayOneShot(SoundType::PickPlastic);
        self->ScaleUp(button.get(), kPressedScale);
      },
      Engine::EventTriggerType::PointerDown);
  AddEventTrigger(
      *trigger,
      [self, button] {
        if (self && button) self->ScaleUp(button.get(), 1);
      },
      Engine::EventTriggerType::PointerUp);
}

void App::AddEventTrigger(Engine::EventTrigger& trigger, std::function<void()> action, Engine::EventTriggerType type) {
  EventTriggerEntries::Add(trigger, std::move(action), type);
}

void App::ScaleUp(Engine::GameObject* g, float target) {
  auto* tween = g ? g->GetComponent<TweenScale>() : nullptr;
  if (!tween) return;
  // Starting from the present scale avoids a jump when the pointer is lifted before the press
  // animation has finished.
  tween->from = g->transform()->localScale();
  tween->to = Engine::Vector3::one * target;
  // The same tween serves both press and release, so it is rewound before it plays again with the
  // new end values.
  tween->ResetToBeginning();
  tween->PlayForward();
}

// xmasInit is left out because SetUpSeasonalEvent builds it at run time.
void App::VisitFields(Engine::FieldVisitor& v) {
  v("m_Zorder", m_Zorder);
  v("m_Camera", m_Camera);
  v("m_Inputs", m_Inputs);
  v("m_Sounds", m_Sounds);
  v("m_Reposition", m_Reposition);
  v("m_Clothes", m_Clothes);
  v("m_Particles", m_Particles);
  v("m_Gravity", m_Gravity);
  v("m_RootSceneObject", m_RootSceneObject);
  v("_xmasGiftsEvent", _xmasGiftsEvent);
}
