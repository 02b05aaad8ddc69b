/*
 * Sample component whose one reference carries a not-null marker; marker and visitor use the same
 * field name, "go".
 */
#include "External/Services/Validation/Runtime/TestNoNull.hpp"

#include "engine/data/FieldVisitor.hpp"

namespace Validation::Tests {

const std::vector<MarkedField>& TestNoNull::FieldMarkers() {
  static const std::vector<MarkedField> markers{{"go", NotNullAttribute()}};
  return markers;
}

void TestNoNull::VisitFields(Engine::FieldVisitor& v) { v.Field("go", go); }

}  // namespace Validation::Tests
