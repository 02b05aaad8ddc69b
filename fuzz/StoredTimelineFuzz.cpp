// Stored timelines read from outside text (elements of any registered kind, stored eases): reading,
// building the runtime timeline and playing it never crashes, and every built timeline stays within
// its duration.
#include <cmath>
#include <cstdint>
#include <memory>

#include "External/Services/Utils/Runtime/FunTween/TweenTimeLineExts.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/manager/SerializedTweenTimelineV2.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/registration/RegisterFunTweenSerialization.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/Errors.hpp"
#include "engine/core/World.hpp"
#include "engine/data/JsonUtility.hpp"
#include "fuzz/FuzzSupport.hpp"
#include "support/ToText.hpp"

namespace {

namespace ft = Fablet::engine::Tween::fun_tween;
using ft::serialization::manager::SerializedTweenTimelineV2;

// Everything a player would do with the timeline.
void Play(SerializedTweenTimelineV2& stored) {
  auto timeline = stored.timeline(nullptr);
  for (const auto& placement : stored.elements()) {
    (void)placement._endTime();
    if (placement.element()) Support::Text(placement.element()->editorColor());
  }
  for (float t : {0.5f, 2.0f, -1.0f, 1e9f}) {
    timeline->set_timePassed(t);
    Fuzz::Require(timeline->timePassed() >= 0 && !(timeline->timePassed() > timeline->duration()),
                  "the time stays within the duration");
  }
  ft::TweenTimeLineExts::resetAllElementsToEnd(timeline);
  ft::TweenTimeLineExts::resetAllElementsToStart(timeline);
  stored.invalidate();
  (void)stored.timeline(nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::SilenceConsole();
  std::unique_ptr<Engine::World> world = Engine::World::Create();
  ft::serialization::RegisterFunTweenSerialization(Engine::ComponentRegistry::current());
  SerializedTweenTimelineV2 stored;
  try {
    Engine::JsonUtility::FromJsonOverwrite(Fuzz::Text(data, size), stored);
  } catch (const Engine::ArgumentError&) {
    return 0;
  }
  Play(stored);
  return 0;
}
