/*
 * Turns stored placements into one runtime timeline, on request, and keeps the result until it is
 * invalidated. timeline() guards the build with a flag, and Build() reads the same flag on the
 * targets of nested managers, so a loop between players is cut instead of recursing without end.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/manager/SerializedTweenTimelineV2.hpp"

#include <exception>
#include <string>

#include "External/Services/Utils/Runtime/FunTween/serialization/manager/FunTweenManagerV2.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/manager/NestedTweenManager.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Object.hpp"
#include "engine/data/FieldCopier.hpp"
#include "engine/data/FieldEnumerator.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::manager {

namespace {

void LogError(std::string_view message, Engine::Object* parent) {
  std::string text = std::string(message) + " Parent=" + (parent ? parent->name() : std::string("none"));
  Log::Error(text, Engine::Handle<Engine::Object>(parent));
}

// A nested manager whose target's timeline is being built would close a loop.
bool ClosesALoop(const ISerializedTweenTimelineElementBase& element) {
  const auto* nested = dynamic_cast<const tweeners::NestedTweenManager*>(&element);
  // The simplest case is an element that targets its own player: the flag is set during Build, so
  // that element is left out.
  return nested && nested->target()->serializedTimeline().buildingTimeline();
}

}  // namespace

SerializedTweenTimelineV2::Element SerializedTweenTimelineV2::Element::deepClone() const {
  Element copy;
  const Engine::ObjectRemap keepReferences;
  Engine::FieldCopier copier(Engine::EnumerateFields(const_cast<Element&>(*this)), keepReferences);
  Engine::VisitStoredFields(copy, copier);
  return copy;
}

std::shared_ptr<TweenTimeline> SerializedTweenTimelineV2::timeline(Engine::Object* parent) {
  if (buildingTimeline_) {
    // Catches requests for this timeline that come back during its own build by a way ClosesALoop
    // did not stop; the empty result ends the recursion and is not cached.
    LogError("Cyclical timeline building was detected.", parent);
    return TweenTimeline::builder()->build();
  }
  if (_timeline) return _timeline;
  buildingTimeline_ = true;
  try {
    _timeline = Build(parent);
  } catch (...) {
    // Without this, one failed build would make every later call report a cycle and return an
    // empty timeline.
    buildingTimeline_ = false;
    throw;
  }
  buildingTimeline_ = false;
  timelineWasBuilt(_timeline);
  return _timeline;
}

std::shared_ptr<TweenTimeline> SerializedTweenTimelineV2::Build(Engine::Object* parent) const {
  auto builder = TweenTimeline::builder();
  for (const Element& placement : _elements) {
    if (placement.isValid() && !ClosesALoop(*placement.element())) {
      builder->insert(placement.startsAt(), placement.element()->toTimelineElement());
    } else if (Engine::Application::isPlaying()) {
      // Logged in play mode only; elsewhere the element is dropped silently. Either way the
      // remaining placements are still built.
      LogError("Element in animation is invalid. Skipping broken element.", parent);
    }
  }
  return builder->build();
}

}  // namespace Fablet::engine::Tween::fun_tween::serialization::manager
