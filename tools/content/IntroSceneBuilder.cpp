/*
 * Assembles the intro scene in a workbench and writes it to the content set as one scene file. A
 * root object carries the Intro component, and under it come the music, the camera and the canvas
 * with the background, the floor buttons, the play button and the corner buttons. The helpers
 * build from simple to rich: a picture, a picture that takes taps, then a button wired to an intro
 * method. Buttons sit inside docks, which move them on and off the screen. Tweens are stored
 * switched off, and the audio clips are added before anything loads them.
 */
#include "tools/content/IntroSceneBuilder.hpp"

#include <string>

#include <nlohmann/json.hpp>

#include "External/Services/Guielements/Runtime/GuiButtonBasedTweenDock.hpp"
#include "External/Services/Utils/Runtime/Ui/UIButton.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioListener.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/cameras/Camera.hpp"
#include "engine/core/PersistentCall.hpp"
#include "engine/core/Transform.hpp"
#include "engine/maths/AnimationCurve.hpp"
#include "engine/scenes/Resources.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventTrigger.hpp"
#include "engine/ui/GraphicRaycaster.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/Intro.hpp"
#include "game/MusicEnable.hpp"
#include "game/props/BackgroundCars.hpp"
#include "packages/propertytween/TweenPosition.hpp"
#include "packages/propertytween/TweenScale.hpp"
#include "tools/content/ContentSet.hpp"
#include "tools/content/Workbench.hpp"

namespace IntroSceneBuilder {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;

constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr float kPressSeconds = 0.1f;
constexpr float kMusicSeconds = 8;
constexpr float kPlaySeconds = 0.4f;
constexpr float kBackgroundSeconds = 1;
constexpr float kSlideSeconds = 0.6f;
constexpr float kCarSeconds = 4;
// The docks slide in 0.3 s (their speed setting × 0.05 s).
constexpr float kDockSpeed = 6;
// The floor-select screen brings the background nearer.
constexpr Vector3 kBackgroundNear{1.25f, 1.25f, 1};
// The floor buttons' normal scale, which their press feedback returns to.
constexpr float kFloorScale = 1.80988f;

// The manifest describes a clip by its length and format and holds no sound data: 0.1 s at 44100
// Hz on one channel stands for 4410 samples.
void AddClip(ContentSet& set, std::string_view path, float seconds) {
  nlohmann::ordered_json clip;
  clip["length"] = seconds;
  clip["frequency"] = 44100;
  clip["channels"] = 1;
  set.Add("Resources/" + std::string(path) + ".audio.json", clip.dump(2) + "\n");
}

GameObject* Picture(Workbench& bench, const std::string& name, Transform* parent, Vector2 at, Vector2 size,
                    Color color) {
  GameObject* picture = bench.Rect(name, parent, kCentre, at, size)->gameObject();
  picture->AddComponent<Engine::Image>()->set_color(color);
  return picture;
}

// A picture that takes taps: the event trigger the intro adds its actions and press feedback to.
GameObject* Tappable(Workbench& bench, const std::string& name, Transform* parent, Vector2 at, Vector2 size,
                     Color color) {
  GameObject* button = Picture(bench, name, parent, at, size, color);
  button->AddComponent<Engine::EventTrigger>();
  return button;
}

// A button whose click runs the intro's action.
GameObject* ActionButton(Workbench& bench, const std::string& name, Transform* parent, Vector2 size, Color color,
                         Intro& intro, const char* action) {
  // Placed at the parent's centre, so inside a dock the button moves along with it.
  GameObject* button = Tappable(bench, name, parent, {}, size, color);
  auto* click = button->AddComponent<Engine::Button>();
  // The call is stored as a target and a method name in text. The compiler does not check that
  // name, so renaming the intro's method means changing the string passed here too.
  click->onClick().persistentCalls().push_back({Engine::Handle<Engine::Object>(&intro), action, {}});
  return button;
}

// A HUD dock at `at` that slides out to `hidden` while its key is claimed; the button is its child.
Transform* Dock(Workbench& bench, const std::string& name, Transform* parent, const char* key, Vector2 at,
                Vector2 hidden, Vector2 size) {
  GameObject* holder = bench.Rect(name, parent, kCentre, at, size)->gameObject();
  auto* dock = holder->AddComponent<GuiButtonBasedTweenDock>();
  dock->m_Key = key;
  dock->m_Transform = holder->transform();
  // The holder is created at this same place, so the dock starts out in its visible position.
  dock->m_Visible = {at.x, at.y, 0};
  dock->m_Hidden = {hidden.x, hidden.y, 0};
  dock->m_Time = kDockSpeed;
  return holder->transform();
}

// A separate step because the two need each other: the button is created as the dock's child, so
// the dock must exist first and learns of its button afterwards. The button must already have its
// Button component.
void WithDockButton(Transform* dock, GameObject* button) {
  dock->GetComponent<GuiButtonBasedTweenDock>()->m_Button = button->GetComponent<Engine::Button>();
}

// The intro's slide-in tween; the intro sets its ends each time it plays it.
void Slide(GameObject* picture) {
  auto* slide = picture->AddComponent<TweenPosition>();
  slide->duration = kSlideSeconds;
  slide->method = PropertyTween::Method::EaseOut;
  slide->ignoreTimeScale = false;
  // Stored disabled, so that the picture rests at its place when the scene opens and does not
  // slide at once.
  slide->set_enabled(false);
}

void Background(Workbench& bench, Transform* gui) {
  GameObject* background = Picture(bench, "Background", gui, {}, {1280, 720}, Color(0.55f, 0.8f, 0.95f, 1));
  // The street, the cars and both titles are children of the background, so this zoom enlarges
  // them and their distances too: at 1.25 the 1280 × 720 picture covers 1600 × 900, and a car at x
  // = 400 moves to 500.
  auto* zoom = background->AddComponent<TweenScale>();
  zoom->from = Vector3::one;
  zoom->to = kBackgroundNear;
  zoom->duration = kBackgroundSeconds;
  zoom->method = PropertyTween::Method::EaseInOut;
  zoom->ignoreTimeScale = false;
  zoom->set_enabled(false);
  Transform* parent = background->transform();
  Picture(bench, "Street", parent, {0, -300}, {1280, 120}, Color(0.45f, 0.45f, 0.5f, 1));
  const Color cars[] = {Color(0.9f, 0.3f, 0.3f, 1), Color(0.3f, 0.5f, 0.9f, 1), Color(0.95f, 0.8f, 0.2f, 1)};
  for (int32_t n = 0; n < 3; ++n) {
    // The cars stand at x = -400, 0 and 400. Being 60 high around y = -290 they reach from -320 to
    // -260, within the street's -360 to -240; moving the street means moving the cars and their
    // destination as well.
    GameObject* car = Picture(bench, "BGCar" + std::to_string(n + 1), parent,
                              {-400.0f + 400.0f * static_cast<float>(n), -290}, {140, 60}, cars[n]);
    // The ends are left unset here, and the tween is off until something sets them and enables it.
    auto* drive = car->AddComponent<TweenPosition>();
    drive->duration = kCarSeconds;
    drive->ignoreTimeScale = false;
    drive->set_enabled(false);
  }
  // The cars drive off the street to the right.
  bench.Rect("Destination", parent, kCentre, {900, -290}, {1, 1});
  background->AddComponent<BackgroundCars>();
  Slide(Picture(bench, "Logo", parent, {-11.1f, 346}, {640, 220}, Color(1, 0.6f, 0.2f, 1)));
  Slide(Picture(bench, "Free", parent, {559, 296}, {160, 90}, Color(0.3f, 0.8f, 0.4f, 1)));
}

void PlayButton(Workbench& bench, Transform* gui, Intro& intro) {
  // Hidden means wholly below the picture: at y = -700 the 260 high button has its top at -570,
  // while the 720 high background ends at -360. A larger button needs a check of this distance.
  Transform* dock = Dock(bench, "PlayButton", gui, "PlayButton", {0, -100}, {0, -700}, {260, 260});
  GameObject* play = ActionButton(bench, "Play", dock, {260, 260}, Color(0.3f, 0.85f, 0.35f, 1), intro, "OnPlayButton");
  // Only the time is set here; the two curves for the play button are kept on the intro.
  auto* grow = play->AddComponent<TweenScale>();
  grow->duration = kPlaySeconds;
  grow->ignoreTimeScale = false;
  grow->set_enabled(false);
  intro.m_PlayButton = play->GetComponent<Engine::Button>();
  WithDockButton(dock, play);
}

// One column per entrance side (left: "Floor1", right: "Floor1a"), the ground floor at the bottom.
void Levels(Workbench& bench, Transform* gui) {
  GameObject* levels = bench.Rect("Levels", gui, kCentre, {}, {1280, 720})->gameObject();
  // Hides the whole floor-select screen through its parent. The buttons stay active themselves, so
  // activating this one object shows them together.
  levels->SetActive(false);
  const Color sides[] = {Color(0.95f, 0.55f, 0.35f, 1), Color(0.35f, 0.6f, 0.95f, 1)};
  for (int32_t n = 1; n <= 4; ++n) {
    // The rows are 130 apart, from -255 for floor 1 to 135 for floor 4. With the scale of about
    // 1.81 a 60 high button measures about 109, which leaves a gap of about 21; a greater scale or
    // height soon makes the rows overlap.
    const float y = -255.0f + 130.0f * static_cast<float>(n - 1);
    for (int32_t side = 0; side < 2; ++side) {
      GameObject* floor = Tappable(bench, "Floor" + std::to_string(n) + (side ? "a" : ""), levels->transform(),
                                   {side ? 190.0f : -190.0f, y}, {110, 60}, sides[side]);
      floor->transform()->set_localScale({kFloorScale, kFloorScale, 1});
    }
  }
}

void CornerButtons(Workbench& bench, Transform* gui, Intro& intro) {
  // With 110 wide buttons, a centre at ±560 puts the outer edge at 615, inside the picture's 640.
  // The hidden place at ±800 puts the inner edge at 745, clear of it. The sound button lies 130
  // below the reload button, which leaves 20 between them.
  const Vector2 size{110, 110};
  Transform* back = Dock(bench, "BackButton", gui, "Back", {-560, 290}, {-800, 290}, size);
  WithDockButton(back, ActionButton(bench, "Back", back, size, Color(1, 0.8f, 0.3f, 1), intro, "OnBackButton"));
  Transform* reload = Dock(bench, "ReloadButton", gui, "Reload", {560, 290}, {800, 290}, size);
  WithDockButton(reload,
                 ActionButton(bench, "Reload", reload, size, Color(0.9f, 0.4f, 0.4f, 1), intro, "OnReloadButton"));
  Transform* sound = Dock(bench, "SoundButton", gui, "Sound", {560, 160}, {800, 160}, size);
  // Unlike the other corner buttons this one gets a UIButton and no Button, so its dock is given
  // no m_Button and the intro holds the control directly.
  GameObject* toggle = Picture(bench, "Sound", sound, {}, size, Color(0.6f, 0.6f, 0.95f, 1));
  intro.soundButton = toggle->AddComponent<Quillon::Services::Utils::Ui::UIButton>();
}

}  // namespace

void Build(ContentSet& set) {
  AddClip(set, kPressClip, kPressSeconds);
  AddClip(set, kMusicClip, kMusicSeconds);
  Workbench bench;
  GameObject* root = bench.Object("Intro");
  auto* intro = root->AddComponent<Intro>();
  auto* source = root->AddComponent<Engine::AudioSource>();
  // This source shares the root with the intro and stays silent when the scene opens; the looping
  // music has a source of its own on a child.
  source->playOnAwake = false;
  intro->m_PressButton = Engine::Resources::Load<Engine::AudioClip>(kPressClip);
  // The first curve overshoots, reaching 1.1 at 70% of its course before it settles at 1, while
  // the second runs straight from 0 to 1. Both begin at 0 and end at 1.
  intro->m_TweenPlayButtonOn = Engine::AnimationCurve({{0, 0}, {0.7f, 1.1f}, {1, 1}});
  intro->m_TweenPlayButtonOff = Engine::AnimationCurve::Linear(0, 0, 1, 1);

  GameObject* music = bench.Object("Music", root->transform());
  auto* musicSource = music->AddComponent<Engine::AudioSource>();
  musicSource->clip = Engine::Resources::Load<Engine::AudioClip>(kMusicClip);
  musicSource->loop = true;
  root->AddComponent<MusicEnable>()->m_MusicIntro = musicSource;

  GameObject* camera = bench.Object("IntroCamera", root->transform(), {0, 0, -10});
  auto* view = camera->AddComponent<Engine::Camera>();
  view->set_orthographic(true);
  view->set_backgroundColor(Color(0.55f, 0.8f, 0.95f, 1));
  intro->m_Listener = camera->AddComponent<Engine::AudioListener>();

  GameObject* gui = bench.Object("GUI", root->transform());
  gui->AddComponent<Engine::Canvas>();
  gui->AddComponent<Engine::GraphicRaycaster>();
  // The intro component has to exist before the buttons are built, because PlayButton and
  // CornerButtons store references to it in their click calls and fill in some of its fields.
  intro->m_GUI = gui;
  Background(bench, gui->transform());
  Levels(bench, gui->transform());
  PlayButton(bench, gui->transform(), *intro);
  CornerButtons(bench, gui->transform(), *intro);
  // The boot scene's event system serves this scene's buttons too.
  set.Add("Scenes/Intro.scene.json", Workbench::SceneText({root}));
}

}  // namespace IntroSceneBuilder
