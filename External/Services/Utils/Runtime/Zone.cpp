/*
 * Derives a zone's rectangle from the object's current position at every call, so a moved object
 * moves its zone without an update step, and tests points against it.
 */
#include "External/Services/Utils/Runtime/Zone.hpp"

#include <optional>

#include "External/Services/Utils/Runtime/RectUtils.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"

namespace Quillon::Services::Utils::Components {

Engine::Rect Zone::rect() const {
  const Engine::Vector3 position = transform()->position();
  return RectUtils::FromCenter({position.x, position.y}, _size);
}

bool Zone::Contains(Engine::Vector2 point) const {
  const Engine::Rect area = rect();
  // Half-open on both axes, so a point on the edge shared by two adjoining zones belongs to just
  // one. At x = 10 with width 4, x runs from 8 up to but not including 12.
  return point.x >= area.xMin() && point.x < area.xMin() + area.width() && point.y >= area.yMin() &&
         point.y < area.yMin() + area.height();
}

Support::Seq<ValidationFinding> Zone::Validate() {
  using Findings = Support::Seq<ValidationFinding>;
  return Findings([this] {
    // The flag lives in the cursor, so each pass can yield the finding once. The name is read when
    // the cursor is pulled, so the zone must outlive the sequence.
    return Findings::Cursor([this, done = false]() mutable -> std::optional<ValidationFinding> {
      if (done || !_zoneName.empty()) return std::nullopt;
      done = true;
      return ValidationFinding{"Zone name is empty", this, ErrorCategory::Critical_EmptyString};
    });
  });
}

void Zone::VisitFields(Engine::FieldVisitor& v) {
  Engine::Behaviour::VisitFields(v);
  v.Field("_size", _size);
  v.Field("_zoneName", _zoneName);
}

}  // namespace Quillon::Services::Utils::Components
