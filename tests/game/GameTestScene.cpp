/*
 * Builds a small working copy of the game's object tree in code and gives tests the means to
 * populate and observe it. BuildGame creates the tree under an inactive App, connects managers,
 * camera, floors, sounds and templates by pointer, lets the test's callback alter them and
 * switches App on last, so the hooks meet finished wiring. SetUp runs earlier and resets the
 * shared journal and the remote default. The box and ground helpers need a built scene, because
 * they parent to the floors stored in scene_. Probes write to the journal as actions reach them,
 * while OneShots filters the audio log.
 */
#include "tests/game/GameTestScene.hpp"

#include <memory>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/scenes/AssetStore.hpp"
#include "engine/scenes/Resources.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/EventTrigger.hpp"
#include "engine/ui/GraphicRaycaster.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RectTransformUtility.hpp"
#include "game/CharRepositioning.hpp"
#include "game/ObjectBottom.hpp"
#include "game/RegisterGame.hpp"
#include "packages/propertytween/TweenScale.hpp"
#include "support/EnumTraits.hpp"
#include "tests/External/Services/Bindings/Runtime/RemoteConfigTestSupport.hpp"

namespace GameTesting {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;

namespace {

template <class T>
T* Manager(const char* name, Transform* parent) {
  return GameObject::Create(name, parent)->AddComponent<T>();
}

// Callers nest by passing the returned rect's transform() as the next parent, which is how the
// dock paths are formed.
Engine::RectTransform* Rect(const char* name, Transform* parent, Vector2 at = {}, Vector2 size = {100, 100}) {
  auto* rect = GameObject::Create(name, parent)->AddComponent<Engine::RectTransform>();
  rect->set_anchoredPosition(at);
  rect->set_sizeDelta(size);
  return rect;
}

// A dock button: an image that takes clicks, its event trigger and its scale tween (off until used).
void Button(const char* name, Transform* parent, bool active = true) {
  GameObject* button = Rect(name, parent)->gameObject();
  button->SetActive(active);
  button->AddComponent<Engine::Image>();
  button->AddComponent<Engine::Button>();
  button->AddComponent<Engine::EventTrigger>();
  auto* tween = button->AddComponent<TweenScale>();
  tween->duration = 0.1f;
  tween->set_enabled(false);
}

// The two "Dock" objects under "UD" and "Selection" and the one directly under "GUI" share a name,
// so a lookup needs the full path, such as "GUI/UD/Dock/Up/Up" or "GUI/Dock/Home". Up is active
// and Down is replaced by its deactivated twin, the state for the lowest floor.
void Docks(Transform* app) {
  auto* gui = GameObject::Create("GUI", app);
  gui->AddComponent<Engine::Canvas>();
  gui->AddComponent<Engine::GraphicRaycaster>();
  Button("Home", Rect("Dock", gui->transform(), {-500, 250})->transform());
  Transform* ud = Rect("Dock", Rect("UD", gui->transform())->transform(), {500, 0})->transform();
  Transform* upDock = Rect("Up", ud, {0, 120})->transform();
  Button("Up", upDock);
  Button("Up_Deactivated", upDock, false);
  Transform* downDock = Rect("Down", ud, {0, -120})->transform();
  Button("Down", downDock, false);
  Button("Down_Deactivated", downDock);
  Button("Button", Rect("Dock", Rect("Selection", gui->transform())->transform(), {-500, -250})->transform());
}

// Starts disabled so the door stays still until something plays it.
TweenPosition* DoorTween(const char* name, Transform* floor) {
  auto* tween = GameObject::Create(name, floor)->AddComponent<TweenPosition>();
  tween->to = {1, 0, 0};
  tween->duration = 0.5f;
  tween->set_enabled(false);
  return tween;
}

// The path is both the root's name and the key it is registered under. The parts are added before
// registration, so a lookup finds a complete template.
GameObject* Template(const std::string& path, std::function<void(GameObject&)> parts) {
  GameObject* root = GameObject::Create(path);
  parts(*root);
  Engine::Resources::provider().AddTemplate(path, root);
  return root;
}

}  // namespace

// One list lives for the whole process, so entries would leak from test to test without the clear
// in SetUp.
std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

// The entry is pushed before the base call, so if the base action sets off another action, that
// one is listed after this one.
void Probe::ActionDown(Vector3 mousePosition) {
  Journal().push_back(name() + ".Down");
  InteractableObject::ActionDown(mousePosition);
}

void Probe::ActionUp(Vector3 mousePosition) {
  Journal().push_back(name() + ".Up");
  InteractableObject::ActionUp(mousePosition);
}

void Probe::ActionStay(Vector3 mousePosition) {
  Journal().push_back(name() + ".Stay");
  InteractableObject::ActionStay(mousePosition);
}

void Probe::ActionClick(Vector3 mousePosition) {
  Journal().push_back(name() + ".Click");
  InteractableObject::ActionClick(mousePosition);
}

void GameTest::SetUp() {
  Engine::Testing::WorldTest::SetUp();
  Journal().clear();
  // Puts the default back to "none", so a value chosen by an earlier test does not carry over.
  SetSpecialEvent("none");
}

void GameTest::SetSpecialEvent(const std::string& value) {
  // The value is spliced into the JSON unescaped, so it must hold no quote or backslash. "none"
  // gives an entry ending in "StringValue": "none".
  BindingsTestSupport::SetDefaults(R"({"m_Data": [{"Key": "SpecialEvent", "Type": 2, "StringValue": ")" + value +
                                   R"("}]})");
}

// The path is relative to App and an unknown one gives null, so a test should check the result
// before using it.
GameObject* GameTestScene::Dock(const std::string& path) const {
  Transform* found = app->transform()->Find(path);
  return found ? found->gameObject() : nullptr;
}

void GameTest::RegisterComponents(Engine::ComponentRegistry& registry) { RegisterGameComponents(registry); }

// Call it once per test: floors and clips are appended to scene_, so a second call would leave the
// first scene's pointers at the front.
GameTestScene& GameTest::BuildGame(const std::function<void(GameTestScene&)>& before) {
  GameTestScene& s = scene_;
  GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
  GameObject* appObject = GameObject::Create("App");
  // Everything below is parented under this inactive object, which holds back the components'
  // hooks until the wiring is complete.
  appObject->SetActive(false);
  s.app = appObject->AddComponent<App>();
  Docks(appObject->transform());
  s.root = GameObject::Create("Game", appObject->transform());
  Transform* root = s.root->transform();

  GameObject* cameraObject = GameObject::Create("Main Camera", root);
  cameraObject->set_tag("MainCamera");
  // y = 5 is the middle of floor 0, whose rectangle runs from 0 to 10.
  cameraObject->transform()->set_position({0, 5, -10});
  s.mainCamera = cameraObject->AddComponent<Engine::Camera>();
  s.mainCamera->set_orthographic(true);
  s.mainCamera->set_nearClipPlane(-50);  // as in the game: the floors' depths reach below the camera's z
  auto* cameraTween = cameraObject->AddComponent<TweenPosition>();
  cameraTween->worldSpace = true;
  cameraTween->set_enabled(false);

  Transform* managers = GameObject::Create("Managers", root)->transform();
  s.zorder = Manager<Zorder>("Zorder", managers);
  s.camera = Manager<CameraControll>("Camera", managers);
  s.inputs = Manager<InputProcess>("Inputs", managers);
  s.clothes = Manager<ClothesManager>("Clothes", managers);
  s.sounds = Manager<SoundManager>("Sounds", managers);
  s.sounds->gameObject()->AddComponent<Engine::AudioSource>()->playOnAwake = false;
  s.particles = Manager<Particles>("Particles", managers);
  auto* reposition = Manager<CharRepositioning>("Reposition", managers);
  s.gravity = Manager<GravityManager>("Gravity", managers);

  CameraControll& camera = *s.camera;
  camera.m_Camera = s.mainCamera;
  camera.m_MinX = GameTestScene::kFloorLeft;
  camera.m_MaxX = GameTestScene::kFloorLeft + GameTestScene::kFloorWidth;
  camera.m_SoftOffset = 1;
  // The rectangles, floor objects and door pairs are parallel lists indexed by floor number, so
  // each pass must add one entry to each. The rectangle alone says where a floor lies: floor 3
  // covers y 31.5 to 41.5, while its object is left unmoved.
  for (int32_t i = 0; i < GameTestScene::kFloors; ++i) {
    GameObject* floor = GameObject::Create("Floor" + std::to_string(i), root);
    s.floors.push_back(floor->AddComponent<Floor>());
    camera.m_FloorRects.push_back(GameTestScene::FloorRect(i));
    camera.m_FloorObjects.emplace_back(s.floors.back());
    camera.m_DoorTweens.push_back({DoorTween("Door1", floor->transform()), DoorTween("Door2", floor->transform())});
  }
  GameObject* cabin = GameObject::Create("ElevatorCollider", GameObject::Create("Elevator", root)->transform());
  // x = 25 lies beyond the floors' right edge at 20, so the cabin does not overlap them.
  cabin->transform()->set_localPosition({25, 0, 0});
  cabin->AddComponent<Engine::BoxCollider2D>();
  s.cabin = cabin->AddComponent<TweenPosition>();
  s.cabin->set_enabled(false);
  camera.m_ElevatorCollider = s.cabin;

  // Clips are appended in the order of the enum's members, so both lists follow that order. Each
  // is half a second long: 0.5 × 44100 = 22050 samples. The raw pointers stored here rely on the
  // provider keeping the clip after the local shared pointer is gone.
  for (const auto& [type, name] : Support::EnumTraits<SoundType>::members) {
    auto clip = std::make_shared<Engine::AudioClip>(std::string(name), 0.5f, 44100, 1, 22050);
    Engine::Resources::provider().AddAsset("Sounds/" + std::string(name), clip);
    s.clips.push_back(clip.get());
    s.sounds->m_Sounds.emplace_back(clip.get());
  }
  s.sounds->m_AudioShot =
      Template("AudioShot", [](GameObject& shot) { shot.AddComponent<Engine::AudioSource>()->playOnAwake = false; });
  for (const char* particle : {"ClothesWear", "GiftOpen"})
    s.particles->m_Particles.emplace_back(Template(particle, [](GameObject&) {}));

  s.app->m_Zorder = s.zorder;
  s.app->m_Camera = s.camera;
  s.app->m_Inputs = s.inputs;
  s.app->m_Clothes = s.clothes;
  s.app->m_Sounds = s.sounds;
  s.app->m_Reposition = reposition;
  s.app->m_Particles = s.particles;
  s.app->m_Gravity = s.gravity;
  s.app->m_RootSceneObject = s.root;
  // Last chance to change fields or add objects before the hooks read them.
  if (before) before(s);
  appObject->SetActive(true);
  return s;
}

std::vector<std::string> GameTest::OneShots() {
  std::vector<std::string> clips;
  for (const Engine::AudioLogEntry& entry : audioLog().values())
    if (entry.event == Engine::AudioEvent::OneShot) clips.push_back(entry.clip);
  return clips;
}

// Layout is brought up to date first, or a rect created this frame could give an old centre. The
// local centre is then taken to world space and to the screen without a camera. The object must
// have a RectTransform, as the cast is not checked.
Vector2 GameTest::ScreenOf(GameObject* ui) {
  Engine::Canvas::ForceUpdateCanvases();
  auto* rect = dynamic_cast<Engine::RectTransform*>(ui->transform());
  return Engine::RectTransformUtility::WorldToScreenPoint(nullptr,
                                                          rect->TransformPoint(Vector3(rect->rect().center())));
}

// Returns the box still inactive, so MakeObject can add its component and set the floor number
// before the hooks run. The position is in world space, and floor must be an index into the built
// floors.
GameObject* GameTest::MakeBox(const std::string& name, Vector3 position, int32_t floor) {
  GameObject* box = GameObject::Create(name, scene_.floors[static_cast<size_t>(floor)]->transform());
  box->SetActive(false);
  box->transform()->set_position(position);
  box->AddComponent<Engine::BoxCollider2D>();
  box->AddComponent<ObjectBottom>();
  return box;
}

// Needs the ObjectBottom that MakeBox adds. For a box at y = 3 the bottom comes to 2.5.
void GameTest::StandOnLowerEdge(GameObject& box) {
  auto* bottom = box.GetComponent<ObjectBottom>();
  bottom->m_Center = {0, -0.5f, 0};
  bottom->m_Width = 1;
}

// The collider is centred on its object, so the object goes half a unit below the top. For left
// -20, right 20 and top 0 that is position (0, -0.5) and size 40 × 1.
GameObject* GameTest::MakeGround(const std::string& name, float left, float right, float top, int32_t floor) {
  GameObject* ground = GameObject::Create(name, scene_.floors[static_cast<size_t>(floor)]->transform());
  ground->set_layer(kGroundLayer);
  ground->transform()->set_position({(left + right) / 2, top - 0.5f, 0});
  ground->AddComponent<Engine::BoxCollider2D>()->set_size({right - left, 1});
  return ground;
}

}  // namespace GameTesting
