#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "External/Services/Utils/Runtime/InstanceComponent.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/maths/Vector3.hpp"
#include "game/DragSamples.hpp"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine
class Character;
class TweenAnchorPosition;
class TweenPositionY_NoOrder;

// The character panel, a scene singleton reached through Instance(): a row of characters at the
// bottom of the screen seen through its own camera. Its dock button opens and closes it; while open
// a finger scrolls the row sideways (gliding on after the release), characters dragged across its
// border join or leave the row (the character's drag decides when), the row settles into its places
// and the panel closes after 10 s without use. Main thread only.
class CharSelectionRefactor : public InstanceComponent<CharSelectionRefactor> {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "CharSelectionRefactor";

  static constexpr std::string_view kRig = "Rig";
  static constexpr std::string_view kCamera = "Rig/Camera";
  // Under App.
  static constexpr std::string_view kButton = "GUI/Selection/Dock/Button";
  static constexpr std::string_view kTip = "GUI/Selection/Dock/Button/Tip";
  static constexpr std::string_view kUp = "GUI/UD/Dock/Up";
  static constexpr std::string_view kDown = "GUI/UD/Dock/Down";
  static constexpr float kCloseSeconds = 10;
  static constexpr float kPanelScale = 2.5f;
  static constexpr float kGameScale = 3.92f;
  static constexpr float kScaleSeconds = 0.3f;
  // Units per second at which the row's characters slide to their places.
  static constexpr float kSettleSpeed = 4;
  static constexpr size_t kDragSamples = 10;

  // The row, index 0 leftmost.
  std::vector<Engine::Handle<Character>> m_CharactersInGUI;
  // The distance between two row places; place i is at local (spacing × i − 5, −0.1, 0) in the rig.
  float m_CharacterPlacementSpace = 1.5f;
  // The character most recently moved into the row, or none.
  Engine::Handle<Character> m_LastChar;
  // The row is settling.
  bool m_NeedToMakeSpace = false;
  // A row index kept free while settling; −1 throughout this build.
  int32_t m_IndexToMakeSpace = -1;
  bool m_Opened = false;
  // Seconds left before the panel closes by itself.
  float m_TimerToClose = 0;
  Engine::Handle<Engine::GameObject> m_Parent;
  Engine::Handle<Engine::Transform> m_CameraTransform;
  Engine::Handle<Engine::Camera> m_Camera;
  // Moves the panel camera between the two heights (local y).
  Engine::Handle<TweenPositionY_NoOrder> m_CameraTween;
  float m_ClosedHeight = 0;
  float m_OpenedHeight = 0;
  bool m_ButtonEnabled = true;
  Engine::Handle<TweenAnchorPosition> m_ButtonTween;
  Engine::Handle<TweenAnchorPosition> m_UpTween;
  Engine::Handle<TweenAnchorPosition> m_DownTween;
  // Scrolling: screen width over height, the view's x limits (recomputed at each limit), the world
  // point under the finger when the scroll started and the finger's offset since (x only).
  float m_CameraRatio = 1;
  float m_MinX = 0;
  float m_MaxX = 0;
  Engine::Vector3 m_CameraStartPosition;
  Engine::Vector3 m_Diference;
  float m_MoveSpeed = 15;
  bool m_WasPressed = false;
  bool m_InGUIBefore = true;
  float m_DragPower = 0;
  DragSamples<kDragSamples> m_DragPowerList;

  // The rig, its camera and tweens, the dock tweens, the button's listener, the row in its places.
  void Start() override;
  // While open: the close timer, the glide after a scroll and the row settling.
  void Update() override;

  // Opens a closed panel or closes an open one; the close timer starts again.
  void TogglePanel();
  // The row's scrolling by the finger of slot 0 (down, hold and up flags of this frame); reads the
  // pointer.
  void CameraProcess(bool down, bool hold, bool up);
  // A dragged character joins the row (the position is not used): under the rig, without gravity
  // and ordering, scaling to 2.5 in 0.3 s.
  void MoveCharacterToGUI(Character* c, Engine::Vector3 mousePosition);
  // A dragged character leaves the row onto the current floor, with gravity and ordering, scaling to
  // 3.92 in 0.3 s.
  void MoveCharactersToGame(Character* c, Engine::Vector3 mousePosition);
  // Sorts the row by the characters' world x, stably (the arguments are not used).
  void FindPosition(Character* c, Engine::Vector3 pos);
  // Every row character at its place at once, at scale 2.5.
  void RecalculateGUICharacterPositions();
  // Every row character (but the one at m_IndexToMakeSpace) 4 units per second toward its place.
  void ProcessGUICharacterPositions();
  // Keeps the view between m_MinX = 0 and m_MaxX = spacing × row length + 2; the maximum wins.
  Engine::Vector3 LimitPosition(Engine::Vector3 pos);
  void AddDragPower(float value);
  // 1 when the samples' mean is 0, else the number of samples; 0 without samples.
  float GetAvarageDragPower() const;
  // The camera tween toward the open or closed height; closing deactivates the rig at its end.
  void TweenCamera(bool open);
  // The panel button and the floor buttons slide up (open) or down.
  void TweenButton(bool value);

  // Without a caller in this build.
  // Slides the panel button in (true) or out; "button null" in the engine log without its tween.
  void EnableButton(bool value);
  // An up event on c that ends the settling when c is dropped.
  void MoveCharacterToPosition(Character* c);
  // Moves c to the row index unless it is the one kept free.
  void MoveElementIfNeeded(int32_t index, Character* c);
  void TweenMainCamera(bool value);

  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  Engine::Vector3 RowPlace(size_t index) const;
  Engine::Vector3 CameraWorldPoint() const;
  // The panel camera toward the target with the step |position − target| (x and y) × the factor.
  void MoveCameraToward(Engine::Vector3 target, float factor);
  static void Slide(TweenAnchorPosition* tween, Engine::Vector3 from, Engine::Vector3 to);
};
