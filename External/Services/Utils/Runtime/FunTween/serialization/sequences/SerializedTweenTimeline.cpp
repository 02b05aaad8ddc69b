/*
 * Turns a list of placements into one runtime timeline. timeline() answers from its cache or runs
 * Build, which walks the placements in order, checks each one, works out its start from the
 * previous one and inserts its elements there. References let timelines nest, so building and
 * invalidating can both come back to the same object, and a flag guards each.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/sequences/SerializedTweenTimeline.hpp"

#include "External/Services/Utils/Runtime/FunTween/serialization/sequences/TimelineReference.hpp"
#include "support/Exceptions.hpp"
#include "support/Format.hpp"
#include "support/ToText.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::sequences {

namespace {

// The build's checks: a placement needs a live component, a reference a live timeline.
void CheckPlacement(const SerializedTweenTimeline::Element& placement, size_t index) {
  if (!placement.element().alive())
    throw Support::NullReferenceException(Support::Format("Timeline element {0} has no component.", index));
  // Only a reference needs this second check; doing it before its duration or elements are asked
  // for gives an error that names the index.
  const auto* reference = dynamic_cast<const TimelineReference*>(placement.element().get());
  if (reference && !reference->_timeline.alive())
    throw Support::NullReferenceException(Support::Format("Timeline element {0} references no timeline.", index));
}

}  // namespace

// With a previous start of 1, a duration of 2 and an offset of 0.5, the result is 3.5 after it,
// 1.5 with it and 0.5 for a specific time.
float SerializedTweenTimeline::Element::at(float lastElementTime, float lastElementDuration) const {
  switch (_at) {
    case At::AfterLastElement: return lastElementTime + lastElementDuration + _timeOffset;
    case At::WithLastElement: return lastElementTime + _timeOffset;
    case At::SpecificTime: return _timeOffset;
  }
  throw Support::ExhaustiveMatchException(Support::Text(_at));
}

void SerializedTweenTimeline::Element::invalidate() {
  if (_element.alive()) _element->invalidate();
}

std::string SerializedTweenTimeline::Element::ToString() const {
  std::string title = _title.empty() ? std::string() : _title + " | ";
  std::string placement;
  // A specific time keeps its sign, while a relative offset moves it into the operator: -0.5
  // becomes "WithLastElement - 0.5s".
  if (_at == At::SpecificTime)
    placement = Support::Format("@ {0}s", _timeOffset);
  else if (_timeOffset > 0)
    placement = Support::Format("{0} + {1}s", _at, _timeOffset);
  else if (_timeOffset < 0)
    placement = Support::Format("{0} - {1}s", _at, -_timeOffset);
  else
    placement = Support::Text(_at);
  std::string element = _element.alive() ? _element->ToString() : std::string();
  return Support::Format("{0}{1}: {2}", title, placement, element);
}

std::shared_ptr<TweenTimeline> SerializedTweenTimeline::timeline() {
  if (_timeline) return _timeline;
  // The flag is still set here only when Build, further up the stack, has reached this timeline
  // again through a reference; without the throw the recursion would not end.
  if (building_) throw Support::InvalidOperationException("Cyclical timeline building was detected.");
  building_ = true;
  try {
    _timeline = Build();
  } catch (...) {
    // Cleared on failure too, or the next request would report a cycle instead of building again.
    building_ = false;
    throw;
  }
  building_ = false;
  return _timeline;
}

std::shared_ptr<TweenTimeline> SerializedTweenTimeline::Build() const {
  auto builder = TweenTimeline::builder();
  // Zero for both makes a relative first placement start at its own offset.
  float lastElementTime = 0, lastElementDuration = 0;
  for (size_t i = 0; i < _elements.size(); ++i) {
    const Element& placement = _elements[i];
    CheckPlacement(placement, i);
    // The next placement is measured from the previous one in the list, not from the latest end.
    // After A (start 0, duration 5) and B (with A, offset 1, duration 1), a C placed after the
    // last element starts at 2, not 5.
    lastElementTime = placement.at(lastElementTime, lastElementDuration);
    // All elements of one placement share its start time. The moves take from the vector returned
    // by value, so a list cached by the component stays intact.
    for (auto& element : placement.element()->elements()) builder->insert(lastElementTime, std::move(element));
    lastElementDuration = placement.element()->duration();
  }
  return builder->build();
}

void SerializedTweenTimeline::invalidate() {
  // A loop of references leads back here while the outer call is still running; returning ends the
  // loop.
  if (invalidating_) return;
  invalidating_ = true;
  _timeline.reset();
  for (Element& placement : _elements) placement.invalidate();
  invalidating_ = false;
}

}  // namespace Fablet::engine::Tween::fun_tween::serialization::sequences
