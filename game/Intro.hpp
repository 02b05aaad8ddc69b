#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "External/Services/Utils/Runtime/InstanceComponent.hpp"
#include "External/Services/Utils/Runtime/Ui/UIButton.hpp"
#include "External/Services/Utils/Runtime/persistence/IStoredValue.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/MessageTable.hpp"
#include "engine/core/Routine.hpp"
#include "engine/maths/AnimationCurve.hpp"
#include "engine/maths/Vector3.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventTrigger.hpp"

// The scene singleton of the intro scene, reached through Instance(). One scene, two screens: the
// intro screen (logo, "Free" badge, driving cars, play button) and the floor-select screen (the panel
// "Levels" with a button per floor and entrance side, back and reload). The game states switch between
// them; a floor button covers the screen and starts the game state for that floor; the reload button
// resets the game after a confirmation; the sound button mutes all audio and remembers the choice
// ("SoundEnabled"). Every path names an object under m_GUI; a missing one is a logged error and its
// part is skipped. Main thread only.
class Intro : public InstanceComponent<Intro> {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "Intro";
  static constexpr std::string_view kSoundEnabledKey = "SoundEnabled";

  static void RegisterMessages(Engine::MessageTable& table);

  // Takes the sound source and the background's two scales, wires the floor buttons and the press
  // feedback of every button, and makes the sound button follow the stored sound switch.
  void Start() override;

  // The intro's object active = e, m_Listener enabled = listener.
  void SetOn(bool e, bool listener);
  // The intro screen (intro) or the floor-select screen; fast sets the background's scale at once.
  // Stops the intro's routines first.
  void SetSceneStateToIntro(bool intro, bool fast);
  // Plays floor 0 to 3 entered from the right or the left: hides "Back" and "Reload" (owner "State"),
  // covers the screen with a GameFader, then switches to the GameState. Taps while one runs are ignored.
  void LoadLevel(int32_t floor, bool right);
  // The play button: switches it off and moves to the floor-select screen.
  void OnPlayButton();
  // The back button: switches the play button on and runs the current state's back action.
  void OnBackButton();
  // The reload button: asks the reset dialog, with DoReload and DoReloadCancel, and hides the buttons.
  void OnReloadButton();
  // Hides "Reload" (owner "State") and unloads the scene "Game"; once it is gone, shows the buttons.
  void DoReload();
  void DoReloadCancel();
  // "Reload", "Sound", "MoreAppsIcon", "Back" and "GrownUpsIcon" hidden (false) or shown for the owner
  // "Dialog".
  void ShowButtons(bool e);

  // Press feedback of the button at the path: a press plays m_PressButton and scales it to
  // sizeClicked, a release scales it to sizeNormal. A path without an event trigger is a logged error.
  void SetUpButton(const std::string& path, float sizeClicked, float sizeNormal);
  // Appends to the trigger one entry of the type that runs the action.
  void AddEventTrigger(Engine::EventTrigger& trigger, std::function<void()> action, Engine::EventTriggerType type);
  // Stops g's adaptive tween, then scales g to the unit scale times target in 0.3 s.
  void ScaleUp(Engine::GameObject* g, float target);

  // The screen's parts; value true moves toward the floor-select screen unless stated.
  void SetPlayButtonToLevelSelect(bool value);
  void EnablePlayButton(bool value);
  void EnableCars(bool value);
  void SetBackgroundToLevelSelect(bool value, bool fast);
  // After 1 s (value true) or the next frame, "Levels" active = value.
  Engine::Routine EnableLevels(bool value);
  // value true = the intro screen: the logo and the badge slide in, else out.
  void EnableLogo(bool value);
  void EnableFreeLogo(bool value);

  void VisitFields(Engine::FieldVisitor& v) override;

  Engine::Handle<Engine::GameObject> m_GUI;
  Engine::AnimationCurve m_TweenPlayButtonOn;
  Engine::AnimationCurve m_TweenPlayButtonOff;
  Engine::Handle<Engine::AudioClip> m_PressButton;
  // The intro's own sound source, taken at start.
  Engine::Handle<Engine::AudioSource> m_Source;
  // Enabled and disabled with the scene (SetOn).
  Engine::Handle<Engine::Behaviour> m_Listener;
  Engine::Handle<Engine::Button> m_PlayButton;
  Engine::Handle<Quillon::Services::Utils::Ui::UIButton> soundButton;
  // The background's scale on the intro screen and on the floor-select screen, read at start.
  Engine::Vector3 m_BackgroundScaleOff = Engine::Vector3::one;
  Engine::Vector3 m_BackgroundScaleOn = Engine::Vector3::one;
  // Set from a floor tap until its game state is set.
  bool m_LoadBusy = false;

 private:
  // The object at the path under m_GUI; null, with a logged error, when there is none.
  Engine::GameObject* Find(std::string_view path) const;
  template <class T>
  T* FindComponent(std::string_view path) const;
  void SetUpFloorButton(const std::string& path, int32_t floor, bool right);
  void SetUpSound();
  void EnablePlayButtonInput(bool value);
  void SlideLogo(std::string_view path, Engine::Vector3 in, Engine::Vector3 out, bool value);
  Engine::Routine Reload();

  std::shared_ptr<Quillon::Services::Utils::IStoredValue<bool>> soundEnabled_;
};
