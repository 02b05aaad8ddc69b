#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "engine/animation/GuiStyle.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/YieldInstruction.hpp"
#include "engine/maths/Rect.hpp"

namespace Quillon::Services::Utils {

// The developer overlay showing the frame rate: the rounded (half to even) mean of the last 10 frame
// rates, refreshed once a second of game time; empty until 10 frames are sampled. Main thread only.
class FpsCounter final : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Quillon.Services.Utils", typeName = "FpsCounter";
  static constexpr int32_t FRAME_COUNT_TO_AVERAGE_FROM = 10;
  static constexpr float UPDATE_INTERVAL = 1.0f;

  // The live overlay of the current engine context, or null.
  static FpsCounter* instance();
  // The live overlay, else a new one on a "FpsCounter" object that survives scene loads.
  static FpsCounter* Instantiate();

  const std::string& fps() const { return fps_; }

  void Start() override;
  void Update() override;
  void OnGUI() override;

 private:
  Engine::Routine Sampling();

  Engine::GuiStyle style;
  std::deque<float> frameTimes;
  std::string fps_;
  Engine::Rect rect{70, 10, 200, 200};
  Engine::WaitForSeconds wait{UPDATE_INTERVAL};
};

}  // namespace Quillon::Services::Utils
