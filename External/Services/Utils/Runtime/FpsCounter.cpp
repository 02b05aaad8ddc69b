/*
 * Samples, averages and draws the frame rate. Update keeps a sliding window of recent rates, the
 * routine begun in Start turns a full window into text, and OnGUI draws whatever text was stored
 * last.
 */
#include "External/Services/Utils/Runtime/FpsCounter.hpp"

#include <string>

#include "External/Services/Utils/Runtime/DeveloperOverlay.hpp"
#include "engine/animation/Gui.hpp"
#include "engine/core/Time.hpp"
#include "engine/maths/Mathf.hpp"

namespace Quillon::Services::Utils {
namespace {
Engine::PerEngine<Engine::Handle<FpsCounter>> current;
}  // namespace

FpsCounter* FpsCounter::instance() { return current->get(); }

FpsCounter* FpsCounter::Instantiate() { return DeveloperOverlay::Instantiate(current, "FpsCounter"); }

void FpsCounter::Start() {
  style = DeveloperOverlay::Style();
  StartRoutine(Sampling());
}

void FpsCounter::Update() {
  // Dropping the oldest entry first keeps the window from growing past 10, which the equality test
  // in Sampling relies on.
  if (frameTimes.size() == FRAME_COUNT_TO_AVERAGE_FROM) frameTimes.pop_front();
  frameTimes.push_back(1.0f / Engine::Time::unscaledDeltaTime());
}

Engine::Routine FpsCounter::Sampling() {
  while (true) {
    if (frameTimes.size() == FRAME_COUNT_TO_AVERAGE_FROM) {
      float sum = 0;
      for (float rate : frameTimes) sum += rate;
      fps_ = std::to_string(Engine::Mathf::RoundToInt(sum / FRAME_COUNT_TO_AVERAGE_FROM));
    }
    // Suspends the endless loop; without it the routine would never give control back.
    co_yield wait;
  }
}

void FpsCounter::OnGUI() { Engine::Gui::Label(rect, fps_, style); }

}  // namespace Quillon::Services::Utils
