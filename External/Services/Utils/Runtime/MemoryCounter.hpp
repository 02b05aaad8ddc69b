#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>

#include "External/Services/Utils/Runtime/AverageNumber.hpp"
#include "engine/animation/GuiStyle.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/YieldInstruction.hpp"
#include "engine/maths/Rect.hpp"
#include "engine/physics2d/Collider2D.hpp"

namespace Quillon::Services::Utils {

// The developer overlay showing memory figures in MB, averaged over the last three samples taken every
// half second of game time, and the trigger-forwarder collider counts. Main thread only.
class MemoryCounter final : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Quillon.Services.Utils", typeName = "MemoryCounter";
  static constexpr int32_t COUNT_TO_AVERAGE_FROM = 3;
  static constexpr float UPDATE_INTERVAL = 0.5f;

  // The live overlay of the current engine context, or null.
  static MemoryCounter* instance();
  // The live overlay, else a new one on a "MemoryCounter" object that survives scene loads.
  static MemoryCounter* Instantiate();

  // Per engine context, empty and 0 at first: hooks for code forwarding 2D trigger contacts, which
  // nothing fills yet (so the collider figure reads 0/0/0).
  static std::unordered_set<Engine::Collider2D*>& totalEnabledCTriggerForwardersStatic();
  static int32_t& totalCTriggerForwardersCountStatic();

  // One line with a trailing space: "t:…MB r:…MB m:…MB v:…MB c:…/…/… ".
  const std::string& mb() const { return mb_; }

  void Start() override;
  void OnGUI() override;

 private:
  Engine::Routine Sampling();
  void Sample();

  Engine::GuiStyle style;
  AverageNumber total{COUNT_TO_AVERAGE_FROM}, reserved{COUNT_TO_AVERAGE_FROM}, managedHeap{COUNT_TO_AVERAGE_FROM},
      videoMbs{COUNT_TO_AVERAGE_FROM};
  AverageNumber enabledColliders{1};
  std::string mb_;
  Engine::Rect rect{10, 100, 200, 200};
  Engine::WaitForSeconds wait{UPDATE_INTERVAL};
};

}  // namespace Quillon::Services::Utils
