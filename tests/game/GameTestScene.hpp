#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/cameras/Camera.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/testing/WorldTest.hpp"
#include "game/App.hpp"
#include "game/CameraControll.hpp"
#include "game/ClothesManager.hpp"
#include "game/Floor.hpp"
#include "game/GravityManager.hpp"
#include "game/InputProcess.hpp"
#include "game/InteractableObject.hpp"
#include "game/Particles.hpp"
#include "game/SoundManager.hpp"
#include "game/Zorder.hpp"
#include "packages/propertytween/TweenPosition.hpp"

namespace GameTesting {

// What the probes saw, in order ("Box.Down", "Box.Click", ...); cleared by each GameTest.
std::vector<std::string>& Journal();

// An interactable object that notes each of its actions in the Journal before the base action runs.
class Probe : public InteractableObject {
 public:
  static constexpr std::string_view typeNamespace = "Tests", typeName = "Probe";
  void ActionDown(Engine::Vector3 mousePosition) override;
  void ActionUp(Engine::Vector3 mousePosition) override;
  void ActionStay(Engine::Vector3 mousePosition) override;
  void ActionClick(Engine::Vector3 mousePosition) override;
};

// A small building for the game's tests: floors of 40 × 10 units from x −20, floor i starting at
// y = 10.5·i, an orthographic main camera of size 5 on floor 0, two door tweens per floor, the cabin
// "ElevatorCollider", every manager on its own object under "Game/Managers", the docks under
// "App/GUI" (as on floor 0) and an event system. Made inactive, wired, then switched on, so the hooks run as when
// the scene loads.
struct GameTestScene {
  static constexpr float kFloorHeight = 10;
  static constexpr float kFloorWidth = 40;
  static constexpr float kFloorLeft = -20;
  static constexpr int32_t kFloors = 4;

  App* app = nullptr;
  CameraControll* camera = nullptr;
  InputProcess* inputs = nullptr;
  ClothesManager* clothes = nullptr;
  SoundManager* sounds = nullptr;
  Zorder* zorder = nullptr;
  Particles* particles = nullptr;
  GravityManager* gravity = nullptr;
  Engine::Camera* mainCamera = nullptr;
  Engine::GameObject* root = nullptr;
  std::vector<Floor*> floors;
  TweenPosition* cabin = nullptr;
  std::vector<Engine::AudioClip*> clips;

  static Engine::Rect FloorRect(int32_t floor) {
    return {kFloorLeft, 10.5f * static_cast<float>(floor), kFloorWidth, kFloorHeight};
  }
  // The docks' buttons by their path under App.
  Engine::GameObject* Dock(const std::string& path) const;
};

// A WorldTest with the game's components registered.
class GameTest : public Engine::Testing::WorldTest {
 protected:
  static constexpr int32_t kGroundLayer = 8;
  // The remote configuration's defaults hold "SpecialEvent" = "none".
  void SetUp() override;
  // The default of "SpecialEvent" from now on; read when the configuration is first asked (the
  // first App made).
  static void SetSpecialEvent(const std::string& value);
  void RegisterComponents(Engine::ComponentRegistry& registry) override;
  // Builds the scene; `before` runs on it after wiring and before the hooks.
  GameTestScene& BuildGame(const std::function<void(GameTestScene&)>& before = {});
  // An interactable box (1 × 1 collider, bottom at its centre) on a floor of the built scene.
  template <class T>
  T* MakeObject(const std::string& name, Engine::Vector3 position, int32_t floor = 0);
  // The same, standing on its collider's lower edge (bottom centre 0.5 below the position, width 1).
  template <class T>
  T* MakeStanding(const std::string& name, Engine::Vector3 position, int32_t floor = 0);
  // A ground collider on layer 8 under the floor's object: from x `left` to `right`, its top at `top`,
  // one unit deep.
  Engine::GameObject* MakeGround(const std::string& name, float left, float right, float top, int32_t floor = 0);
  Engine::Camera& mainCamera() { return *scene_.mainCamera; }
  // The clips of the one-shot sounds heard so far, in order.
  std::vector<std::string> OneShots();
  // The screen point of a UI object's centre.
  static Engine::Vector2 ScreenOf(Engine::GameObject* ui);
  GameTestScene& scene() { return scene_; }

 private:
  Engine::GameObject* MakeBox(const std::string& name, Engine::Vector3 position, int32_t floor);
  static void StandOnLowerEdge(Engine::GameObject& box);

  GameTestScene scene_;
};

template <class T>
T* GameTest::MakeObject(const std::string& name, Engine::Vector3 position, int32_t floor) {
  Engine::GameObject* box = MakeBox(name, position, floor);
  T* object = box->AddComponent<T>();
  object->m_PFloor = floor;
  box->SetActive(true);
  return object;
}

template <class T>
T* GameTest::MakeStanding(const std::string& name, Engine::Vector3 position, int32_t floor) {
  T* object = MakeObject<T>(name, position, floor);
  StandOnLowerEdge(*object->gameObject());
  return object;
}

}  // namespace GameTesting
