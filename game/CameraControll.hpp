#pragma once
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/async/Task.hpp"
#include "engine/context/PerEngine.hpp"
#include "engine/core/Handle.hpp"
#include "engine/maths/Rect.hpp"
#include "engine/maths/Vector2.hpp"
#include "engine/maths/Vector3.hpp"
#include "game/MainComponent.hpp"

namespace Engine {
class Camera;
class GameObject;
}  // namespace Engine
class Floor;
class PropertyTween;
class TweenPosition;

// The game's camera and floor manager, one of App's managers. The building's floors are stacked
// rectangles in world space, each with its scene object; normally only the current floor is active
// and the orthographic main camera stands on it. A finger that holds nothing pans the camera sideways
// with a soft edge and inertia; a finger that drags an object near a screen edge scrolls it. The
// elevator moves the camera and the cabin between floors with door tweens, input off during the
// ride, and shows the promo popup on the third ride of a version's first launch or else offers the
// ads manager a level change and an interstitial. Main thread only.
class CameraControll : public MainComponent {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "CameraControll";

  // The two door tweens of one floor: played forward when the camera arrives at the floor, in
  // reverse when a ride involving it starts.
  struct DoorTweens {
    static constexpr std::string_view typeNamespace = "", typeName = "CameraControll.DoorTweens";
    Engine::Handle<PropertyTween> d1;
    Engine::Handle<PropertyTween> d2;

    template <class Self, class V>
    static void VisitFields(Self& self, V& v) {
      v("d1", self.d1);
      v("d2", self.d2);
    }
  };

  static constexpr int32_t kDragSamples = 30;

  // The main camera (orthographic); when missing at the side placement it is the camera of "Main
  // Camera" under the grandparent of this object.
  Engine::Handle<Engine::Camera> m_Camera;
  // One rectangle per floor, floor 0 first; m_FloorObjects and m_DoorTweens are indexed alike.
  std::vector<Engine::Rect> m_FloorRects;
  std::vector<Engine::Handle<Floor>> m_FloorObjects;
  int32_t m_CurrentFloor = 0;
  std::vector<DoorTweens> m_DoorTweens;
  // The cabin's local-position tween; the ordered objects below it ride along.
  Engine::Handle<TweenPosition> m_ElevatorCollider;
  // The camera's position tween; taken from the camera's object when not set.
  Engine::Handle<TweenPosition> m_Tween;
  // The world x range the view stays in, and how far a finger may drag it beyond.
  float m_MinX = 0;
  float m_MaxX = 0;
  float m_SoftOffset = 0;
  // Screen width over height, measured at Init.
  float m_CameraRatio = 1;
  float m_MoveSpeed = 10;
  // Panning and inertia run only while set.
  bool m_EnabledMovement = true;
  // A pan started by a touch is running.
  bool m_WasDown = false;
  // The world point under the finger when the pan started, and the finger's world offset since (x only).
  Engine::Vector3 m_CameraStartPosition;
  Engine::Vector3 m_Diference;
  float m_DragPower = 0;
  std::vector<float> m_DragPowerList;

  // Elevator rides since the app started: one count per engine context.
  static int32_t& timesChanged();

  CameraControll();

  int32_t m_Floor() const { return m_CurrentFloor; }
  // Starts a ride to the floor (SwitchFloor with delay 0 and no finished action).
  void set_m_Floor(int32_t floor) { SwitchFloor(floor, 0, {}); }

  // Measures m_CameraRatio, jumps to the current floor and leaves only its object active.
  void Init() override;
  // The inertia after a pan and the soft edge's return.
  void Update() override;

  // The pan for one finger slot that holds no object, with its frame flags and screen position; none
  // while the newest touch lies on the open character panel.
  void CameraProcess(bool down, bool hold, bool up, float x, float y);
  // Edge scrolling while a finger holds an object.
  void ProcessDragToEgdes();
  // An elevator ride: a floor outside the building writes "ret" to the engine log and does nothing.
  void ElevatorSwitchFloor(int32_t floor, float delay);
  // Registers a level change with the current ads manager and shows the interstitial when its caps
  // allow one (awaiting the show), else logs why not; the rides start it without waiting.
  Engine::Task<void> TryShowInterstitial();
  // The camera's and cabin's moves of a ride; a ride under way is retargeted. An open character
  // panel is closed first, and the ride's first leg then lasts 0.7 s. `finished` runs when the camera
  // arrives (may be empty).
  void SwitchFloor(int32_t floor, float delay, std::function<void()> finished);
  // Jumps to the floor without a ride.
  void FastElevatorSwitch(int32_t floor);
  // The camera's local x becomes 6 (right) or −6.
  void SetFloorSide(bool right);
  void ActivateCurrentFloor(int32_t num);
  void DeactivateLastFloor(int32_t num);
  // Every floor object active exactly when it is the current floor's.
  void DeactivateUnneededFloors();
  // The floor of every ordered object below the cabin.
  void UpdateFoorForElevatorObjects(int32_t floor);
  // Null, with a logged error, when the current floor has no object.
  Engine::GameObject* GetCurrentFloorObject();
  Engine::Rect GetCurrentFloorRect() const;
  bool IsOutOfScreen(Engine::Vector3 pos) const;
  // Keeps the view inside [m_MinX, m_MaxX], widened by m_SoftOffset when soft; y and z unchanged.
  Engine::Vector3 LimitPosition(bool soft, Engine::Vector3 pos) const;
  // Keeps the last 30 samples.
  void AddDragPower(float value);
  // 1 when the samples' mean is 0, else the number of samples (0 with none).
  float GetAvarageDragPower() const;

  // Additions shared by the depth ordering: the floor a position stands on for −1 (the first
  // rectangle holding its x and y, else the current floor), clamped into the floors (0 without any).
  int32_t ResolveFloor(int32_t floor, Engine::Vector3 position) const;
  // The point's place on the floor's rectangle, 0 to 1 inside it; an axis of zero size gives 0 and is
  // logged once per floor.
  Engine::Vector2 NormalizedOnFloor(int32_t floor, Engine::Vector2 point);

  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  // Past the last floor the last, below 0 the first; 0 without floors.
  int32_t ClampFloor(int32_t floor) const;
  float HalfViewWidth() const;
  Engine::Vector3 CameraPosition() const;
  void MoveCameraToward(Engine::Vector3 target, float step);
  // Null, with a logged error, for a floor without an object.
  Floor* FloorAt(int32_t floor);
  void PlayDoors(int32_t floor, bool forward);
  // The cabin's local height on a floor.
  float CabinHeight(int32_t floor) const;
  void SecondLeg(std::function<void()> finished);
  void RideEnd(const std::function<void()>& finished);

  std::vector<int32_t> zeroSizeFloorsLogged_;
};
