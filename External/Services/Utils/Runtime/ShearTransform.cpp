/*
 * Rewrites the object's local scale and z rotation on every Update, so a changed angle shows at
 * the next one. Start must find the child first; without one only the object itself is turned. The
 * child's counter-turn cancels rotationAngle but leaves rotationAngle2 visible.
 */
#include "External/Services/Utils/Runtime/ShearTransform.hpp"

#include <cmath>

#include "engine/data/FieldVisitor.hpp"
#include "engine/maths/Mathf.hpp"

namespace Quillon::Services::Utils {
namespace {
Engine::Quaternion AboutZ(float degrees) { return Engine::Quaternion::Euler(0, 0, degrees); }
}  // namespace

void ShearTransform::Start() {
  if (!childTransform && transform()->childCount() > 0) childTransform = transform()->GetChild(0);
}

void ShearTransform::Update() {
  // At 30 degrees y becomes about 0.866; x and z are forced to 1.
  transform()->set_localScale({1, std::cos(isometricAngle * Engine::Mathf::Deg2Rad), 1});
  transform()->set_localRotation(AboutZ(rotationAngle + rotationAngle2));
  if (childTransform) childTransform->set_localRotation(AboutZ(-rotationAngle));
}

void ShearTransform::VisitFields(Engine::FieldVisitor& v) {
  Engine::Behaviour::VisitFields(v);
  v.Field("isometricAngle", isometricAngle);
  v.Field("rotationAngle", rotationAngle);
  v.Field("rotationAngle2", rotationAngle2);
  v.Field("childTransform", childTransform);
}

}  // namespace Quillon::Services::Utils
