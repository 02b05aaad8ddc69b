/*
 * Moves an object around its starting local position by the shared gyroscope offset, read once per
 * frame.
 */
#include "External/Services/Utils/Runtime/GyroParallaxed.hpp"

#include "External/Services/Utils/Runtime/GyroOffset.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"

namespace Quillon::Services::Utils {

void GyroParallaxed::Start() { initialLocalPosition = transform()->localPosition(); }

void GyroParallaxed::Update() {
  const Engine::Vector2 offset = GyroOffset::instance().offset;
  // Computed from the starting position, not the current one, so shifts never accumulate. An
  // offset.x of 0.5 at speed 100 gives 50 units; z stays as it started.
  transform()->set_localPosition({initialLocalPosition.x + offset.x * _horizontalSpeed,
                                  initialLocalPosition.y + offset.y * _verticalSpeed, initialLocalPosition.z});
}

void GyroParallaxed::VisitFields(Engine::FieldVisitor& v) {
  Engine::Behaviour::VisitFields(v);
  v.Field("_verticalSpeed", _verticalSpeed);
  v.Field("_horizontalSpeed", _horizontalSpeed);
}

}  // namespace Quillon::Services::Utils
