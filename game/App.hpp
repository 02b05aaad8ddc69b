#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/InstanceComponent.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/maths/Vector3.hpp"
#include "engine/ui/EventTrigger.hpp"
#include "game/XmasGiftsEvent.hpp"

class CameraControll;
class CharRepositioning;
class ClothesManager;
class GravityManager;
class InputProcess;
class Particles;
class SoundManager;
class Zorder;

// The root of the game scene, a scene singleton reached through Instance(): it holds the game's
// managers and initializes them in a fixed order when the scene is created, sets up the seasonal gifts
// when the remote configuration's "SpecialEvent" reads "xmas" then, switches the whole game on and
// off, wires the in-game dock buttons (home, floor up, floor down) with their press feedback and
// leaves the played floor for the floor-select screen behind the fader. A manager missing from the
// scene is a logged error and is skipped. Main thread only.
class App : public InstanceComponent<App> {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "App";
  // The remote-configuration key of the seasonal event.
  static constexpr std::string_view SPECIAL_EVENT_KEY = "SpecialEvent";
  static constexpr float kPressedScale = 1.2f;

  Engine::Handle<Zorder> m_Zorder;
  Engine::Handle<CameraControll> m_Camera;
  Engine::Handle<InputProcess> m_Inputs;
  Engine::Handle<ClothesManager> m_Clothes;
  Engine::Handle<SoundManager> m_Sounds;
  Engine::Handle<CharRepositioning> m_Reposition;
  Engine::Handle<Particles> m_Particles;
  Engine::Handle<GravityManager> m_Gravity;
  // The scene object under which the whole game lives.
  Engine::Handle<Engine::GameObject> m_RootSceneObject;
  // The seasonal event's settings.
  Engine::Handle<XmasGiftsEvent> _xmasGiftsEvent;
  // The seasonal event, when it was switched on as the scene was created; None otherwise.
  Quillon::Services::Functional::Option<std::shared_ptr<XmasGiftsEvent::Init>> xmasInit;

  // Becomes the instance, initializes Zorder, CameraControll, InputProcess, ClothesManager,
  // SoundManager and GravityManager, in this order, then sets up the seasonal event when "SpecialEvent" reads exactly
  // "xmas".
  void Awake() override;
  // Wires the dock buttons: their click actions and their press feedback (SetUpButton).
  void Start() override;

  void SetOn(bool e);
  int32_t GetCurrentFloor() const;
  Engine::GameObject* GetCurrentFloorObject() const;
  // An elevator ride one floor down or up, then ReactivateButtons.
  void LowerFloor();
  void UpperFloor();
  // The up button is replaced by its deactivated twin on the top floor (3), the down button on floor 0.
  void ReactivateButtons();
  // The current state's back action, when there is a current state.
  void LoadMenu();
  // Leaves the played floor: closes an open character panel, covers the screen with a GameFader;
  // once it is covered, allows camera movement again, switches the floor's object off, switches to
  // the floor-select screen (LevelState, fast) and fades out.
  void BackRoutine();
  // The seasonal event's handler of a new gift at the position on the floor: a GiftOpen particle
  // there for 2 s, the gift's GravityObject set on the floor and started, a Down event that at the
  // first touch keeps its falls to layer 8 and removes its extra events, then its up action, so that
  // it falls. A gift without a GravityObject is a logged error and stays where it appeared.
  void OnGiftSpawned(Engine::Transform* gift, Engine::Vector3 position, int32_t floor);
  // Press feedback of the button at the path under App: a press plays PickPlastic and scales it to
  // 1.2, a release scales it back to 1. A path without an event trigger is a logged error.
  void SetUpButton(const std::string& path);
  // Appends to the trigger one entry of the type that runs the action.
  void AddEventTrigger(Engine::EventTrigger& trigger, std::function<void()> action, Engine::EventTriggerType type);
  // Tweens g's local scale from where it is to the unit scale times target (its TweenScale, rewound
  // and played forward); nothing without one.
  void ScaleUp(Engine::GameObject* g, float target);

  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  // The object at the path under App; null, with a logged error, when there is none.
  Engine::GameObject* ChildAt(std::string_view path) const;
  void AddClick(std::string_view path, void (App::*action)());
  void SetUpSeasonalEvent();
};
