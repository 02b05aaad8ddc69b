/*
 * Sample component whose list carries two markers, so a field name may occur more than once among
 * the markers.
 */
#include "External/Services/Validation/Runtime/TestNonEmpty.hpp"

#include "engine/data/FieldVisitor.hpp"

namespace Validation::Tests {

const std::vector<MarkedField>& TestNonEmpty::FieldMarkers() {
  static const std::vector<MarkedField> markers{{"objects", NonEmptyAttribute()}, {"objects", NotNullAttribute()}};
  return markers;
}

void TestNonEmpty::VisitFields(Engine::FieldVisitor& v) { v.Field("objects", objects); }

}  // namespace Validation::Tests
