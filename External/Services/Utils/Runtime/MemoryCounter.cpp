/*
 * Samples the engine's memory figures in a routine and shows them as one line of text. Start
 * launches the routine, each Sample feeds the averages and rebuilds mb_, and OnGUI only draws the
 * finished string, so the text changes at the sampling rate and not with each GUI pass. The
 * overlay handle and the collider figures live per engine context outside the component, so they
 * can be used before an overlay exists.
 */
#include "External/Services/Utils/Runtime/MemoryCounter.hpp"

#include <string>

#include "External/Services/Utils/Runtime/DeveloperOverlay.hpp"
#include "engine/animation/Gui.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/maths/Mathf.hpp"

namespace Quillon::Services::Utils {
namespace {
// Colliders on this layer are left out of the first "c:" figure but stay in the second, which is
// the size of the whole set.
constexpr int32_t kUncountedLayer = 6;
constexpr float kBytesToMegabytes = 1.0f / (1024.0f * 1024.0f);

Engine::PerEngine<Engine::Handle<MemoryCounter>> current;
Engine::PerEngine<std::unordered_set<Engine::Collider2D*>> forwarders;
Engine::PerEngine<int32_t> forwarderCount;

std::string Rounded(const AverageNumber& average) {
  return std::to_string(Engine::Mathf::RoundToInt(average.average()));
}
float Megabytes(int64_t bytes) { return static_cast<float>(bytes) * kBytesToMegabytes; }
}  // namespace

MemoryCounter* MemoryCounter::instance() { return current->get(); }

MemoryCounter* MemoryCounter::Instantiate() { return DeveloperOverlay::Instantiate(current, "MemoryCounter"); }

std::unordered_set<Engine::Collider2D*>& MemoryCounter::totalEnabledCTriggerForwardersStatic() { return *forwarders; }

int32_t& MemoryCounter::totalCTriggerForwardersCountStatic() { return *forwarderCount; }

void MemoryCounter::Start() {
  style = DeveloperOverlay::Style();
  StartRoutine(Sampling());
}

Engine::Routine MemoryCounter::Sampling() {
  while (true) {
    // Sampling comes before the wait, so the first text does not take a full interval to appear.
    Sample();
    co_yield wait;
  }
}

void MemoryCounter::Sample() {
  const Engine::MemoryFigures& figures = Engine::Application::memoryFigures();
  total.Add(Megabytes(figures.totalAllocated));
  reserved.Add(Megabytes(figures.totalReserved));
  managedHeap.Add(Megabytes(figures.managedHeapUsed));
  videoMbs.Add(Megabytes(figures.graphicsDriver));
  const std::unordered_set<Engine::Collider2D*>& colliders = totalEnabledCTriggerForwardersStatic();
  int32_t counted = 0;
  // The set holds raw pointers that are dereferenced here, so an entry has to be removed before
  // its collider is destroyed.
  for (const Engine::Collider2D* collider : colliders)
    if (collider->gameObject()->layer() != kUncountedLayer) ++counted;
  // This average is built with a count of 1, so the figure is the latest one, not smoothed like
  // the memory figures. Five colliders with two on the uncounted layer, and a forwarder count of
  // 8, read "c:3/5/8".
  enabledColliders.Add(static_cast<float>(counted));
  mb_ = "t:" + Rounded(total) + "MB r:" + Rounded(reserved) + "MB " + "m:" + Rounded(managedHeap) + "MB v:" +
        Rounded(videoMbs) + "MB " + "c:" + Rounded(enabledColliders) + "/" + std::to_string(colliders.size()) + "/" +
        std::to_string(totalCTriggerForwardersCountStatic()) + " ";
}

void MemoryCounter::OnGUI() { Engine::Gui::Label(rect, mb_, style); }

}  // namespace Quillon::Services::Utils
