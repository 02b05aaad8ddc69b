/*
 * Sample component that pairs a field marker with a hand-written check, whose result is a lazy
 * sequence of at most one finding.
 */
#include "External/Services/Validation/Runtime/TestCustomValidation.hpp"

#include "External/Services/Validation/Runtime/Error.hpp"
#include "engine/data/FieldVisitor.hpp"

namespace Validation::Tests {

const std::vector<MarkedField>& TestCustomValidation::FieldMarkers() {
  static const std::vector<MarkedField> markers{{"objects", NonEmptyAttribute()}};
  return markers;
}

void TestCustomValidation::VisitFields(Engine::FieldVisitor& v) { v.Field("objects", objects); }

Support::Seq<std::shared_ptr<ICustomError>> TestCustomValidation::Validate() {
  using Errors = Support::Seq<std::shared_ptr<ICustomError>>;
  Engine::Handle<TestCustomValidation> self(this);
  // Runs for each traversal and makes a cursor with its own done flag. The list is read only when
  // the cursor is pulled, so the component must still exist then.
  return Errors([self] {
    return Errors::Cursor([self, done = false]() mutable -> std::optional<std::shared_ptr<ICustomError>> {
      if (done) return std::nullopt;
      done = true;
      const auto& objects = self->objects;
      // The size test has to come before objects[2]; with two objects it fails and the finding is
      // given.
      if (objects.size() >= 3 && objects[2] && objects[2]->name() == "aabb") return std::nullopt;
      return std::make_shared<CustomError>("Wrong name on 3rd object in array.", ErrorCategory::Critical_Test);
    });
  });
}

}  // namespace Validation::Tests
