/*
 * Records at which frame and frame point a task resumes. Callbacks at the frame points write their
 * name into one shared label, which Mark and Here read together with the frame count.
 */
#include "tests/engine/async/AsyncTest.hpp"

#include "engine/core/Time.hpp"

namespace Engine::Testing {
namespace {

std::string& Label() {
  static std::string label;
  return label;
}

// Indexed by the FramePoint value, so the order must match that enum.
constexpr const char* kPointNames[kFramePointCount] = {
    "FrameBegin", "SceneIntegration", "TimeUpdate", "Initialization", "FixedPhysics", "FixedUpdate",
    "Input",      "EventSystem",      "EarlyUpdate", "Update",        "Animation",    "LateUpdate",
    "Layout",     "PostLateUpdate",   "Quit",        "FrameEnd"};

}  // namespace

void AsyncTest::SetUp() {
  WorldTest::SetUp();
  // The label is static and outlives a test, so it is reset here.
  Label() = "Between";
  for (int32_t i = 0; i < kFramePointCount; ++i) {
    const char* name = kPointNames[i];
    world().AddFramePoint(static_cast<FramePoint>(i), [name] { Label() = name; });
  }
  // Added after the loop so that it runs after the callback that writes "FrameEnd" and leaves
  // "Between" once the step is over.
  world().AddFramePoint(FramePoint::FrameEnd, [] { Label() = "Between"; });
}

Resume AsyncTest::Here() { return {Time::frameCount(), Label()}; }

Task<void> Mark(Task<void> wait, std::vector<Resume>* log) {
  try {
    // Failure and cancellation arrive here as exceptions and are swallowed, so the resume is
    // logged in those cases too.
    co_await wait;
  } catch (...) {
  }
  log->push_back({Time::frameCount(), Label()});
}

}  // namespace Engine::Testing
