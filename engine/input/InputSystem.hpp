#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/input/Gyroscope.hpp"
#include "engine/input/IInputSource.hpp"
#include "engine/input/Touch.hpp"
#include "engine/maths/Vector3.hpp"

namespace Engine {

// The input state of the current World, made on first use: it takes the World's input source from
// its config and applies that source's events in the input phase of every frame. The Input facade
// reads it. Main thread only.
class InputSystem {
 public:
  static constexpr float kAxisSensitivity = 0.1f;
  // A touch that begins this soon and this near after the last one ended counts as a further tap.
  static constexpr float kMultiTapSeconds = 0.5f;
  static constexpr float kMultiTapPixels = 50.0f;

  // The current World's input; the first call hooks it into that World's frame.
  static InputSystem& Current();

  InputSystem();
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  const std::shared_ptr<IInputSource>& source() const { return source_; }
  void SetSource(std::shared_ptr<IInputSource> source) { source_ = std::move(source); }

  const std::vector<Touch>& touches() const { return touches_; }
  Vector3 mousePosition() const { return pointer_; }
  bool GetMouseButton(int32_t button) const;
  bool GetMouseButtonDown(int32_t button) const;
  bool GetMouseButtonUp(int32_t button) const;
  // This frame's pointer movement for "Mouse X" and "Mouse Y"; 0 with a one-time warning otherwise.
  float GetAxis(const std::string& name);
  bool GetKey(KeyCode code) const { return keysHeld_.contains(code); }
  bool GetKeyDown(KeyCode code) const { return keysDown_.contains(code); }
  bool GetKeyUp(KeyCode code) const { return keysUp_.contains(code); }
  // The raw mouse, whatever the touches do (the event system's mouse pointer).
  Vector2 rawMousePosition() const { return mouse_; }
  bool rawMouseButton(int32_t button) const;
  bool rawMouseButtonDown(int32_t button) const;
  bool rawMouseButtonUp(int32_t button) const;

  Gyroscope& gyro() { return gyro_; }
  bool touchSupported = true;
  // Off: a finger that goes down while another is down is ignored.
  bool multiTouchEnabled = true;

  // Applies one frame of events; the input phase calls it with the source's events.
  void ApplyFrame(const std::vector<InputEvent>& events);

 private:
  struct TouchState {
    Touch touch;
    float lastChange = 0;
    // Began and ended within one frame: listed Began now, then with this phase next frame.
    std::optional<TouchPhase> endNextFrame;
  };
  struct Button {
    bool held = false, down = false, up = false;
  };

  void BeginFrame();
  void Apply(const InputEvent& event);
  void BeginTouch(int32_t finger, Vector2 position);
  TouchState* Find(int32_t finger);
  void EndTouch(const InputEvent& event);
  void SetButton(int32_t button, bool down);
  void SetKey(KeyCode code, bool down);
  const Touch* primary() const { return touches_.empty() ? nullptr : &touches_.front(); }

  std::shared_ptr<IInputSource> source_;
  std::vector<InputEvent> frameEvents_;  // this frame's, kept for their room
  std::vector<TouchState> states_;
  std::vector<Touch> touches_;
  struct LastTap {
    Vector2 position;
    float endTime = -1;
    int32_t tapCount = 0;
  } lastTap_;
  Vector2 mouse_;
  Vector2 mouseAtFrameStart_;
  std::array<Button, 3> buttons_{};
  Vector3 pointer_;
  Vector2 pointerDelta_;
  std::set<KeyCode> keysHeld_, keysDown_, keysUp_;
  std::set<std::string> warnedAxes_;
  Gyroscope gyro_;
};

}  // namespace Engine
