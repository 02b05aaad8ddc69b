#pragma once
#include <string_view>
#include <variant>
#include <vector>

namespace Validation {

// Asks for a non-empty text, list or reference; allowNullObjects lets a list hold absent objects.
class NonEmptyAttribute {
 public:
  NonEmptyAttribute() = default;
  explicit NonEmptyAttribute(bool allowNullObjects) : allowNullObjects_(allowNullObjects) {}
  bool allowNullObjects() const { return allowNullObjects_; }
  void set_allowNullObjects(bool value) { allowNullObjects_ = value; }

 private:
  bool allowNullObjects_ = false;
};

// Asks for a number other than zero.
class NonZeroAttribute {};

// Asks for a number of at least zero.
class NonNegativeAttribute {};

// Addition: asks for a reference that is never absent.
class NotNullAttribute {};

using FieldMarker = std::variant<NonEmptyAttribute, NonZeroAttribute, NonNegativeAttribute, NotNullAttribute>;

// One marker on one stored field. A marked class lists them in
// `static const std::vector<MarkedField>& FieldMarkers()`, for the validator (editor tooling).
struct MarkedField {
  std::string_view field;
  FieldMarker marker;
};

}  // namespace Validation
