/*
 * Presents another component's timeline as a single element. Both duration and elements ask that
 * component for its runtime timeline, which builds it if needed, so a loop of references ends in
 * the cycle check there.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/sequences/TimelineReference.hpp"

#include "engine/data/FieldVisitor.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::sequences {

float TimelineReference::duration() { return _timeline->timeline().timeline()->duration(); }

std::vector<std::shared_ptr<TweenTimelineElement>> TimelineReference::elements() {
  if (!_elements) _elements = std::vector<std::shared_ptr<TweenTimelineElement>>{_timeline->timeline().timeline()};
  return *_elements;
}

void TimelineReference::invalidate() {
  // This list shares ownership of the old runtime timeline; if it were kept, elements() would go
  // on returning that one after a rebuild.
  _elements.reset();
  if (_timeline.alive()) _timeline->invalidate();
}

void TimelineReference::VisitFields(Engine::FieldVisitor& v) { v("_timeline", _timeline); }

}  // namespace Fablet::engine::Tween::fun_tween::serialization::sequences
