/*
 * Rebuilds a polygon's child points in three passes: it records and detaches the old ones, creates
 * a kept and an inserted point for each, then destroys the old objects. With no children every
 * loop is skipped, so the modulo by n is never reached.
 */
#include "External/Services/Utils/Runtime/TransformPolygonRounderEx.hpp"

#include <cstddef>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/Hermite.hpp"
#include "External/Services/Utils/Runtime/Misc.hpp"
#include "engine/core/GameObject.hpp"

namespace Quillon::Services::Utils {

namespace {

void AddPoint(Engine::Transform* parent, size_t index, Engine::Vector3 position) {
  Engine::GameObject* point = Engine::GameObject::Create(std::to_string(index), parent);
  point->transform()->set_position(position);
}

}  // namespace

void TransformPolygonRounderEx::Round() {
  std::vector<Engine::Transform*> oldPoints = Misc::GetChildTransforms(Engine::Handle<Engine::Transform>(transform()))
                                                  .value_or(std::vector<Engine::Transform*>{});
  std::vector<Engine::Vector3> positions;
  positions.reserve(oldPoints.size());
  for (Engine::Transform* point : oldPoints) {
    positions.push_back(point->position());
    // Detaching now leaves only the new points under this transform; oldPoints still holds the old
    // ones for the last pass.
    point->SetParent(nullptr);
  }
  const size_t n = positions.size();
  for (size_t j = 0; j < n; ++j) {
    AddPoint(transform(), 2 * j, positions[j]);
    // The index passed is the one before j, wrapped: with n = 4, j = 0 gives 3 and j = 1 gives 0.
    // Adding n first keeps the unsigned subtraction from underflowing at j = 0.
    AddPoint(transform(), 2 * j + 1,
             Hermite::Hermite3DLoop(positions, static_cast<int32_t>((j + n - 1) % n), 0.5f, 0.05f, 0.5f));
  }
  for (Engine::Transform* point : oldPoints) Engine::Object::DestroyImmediate(point->gameObject());
}

}  // namespace Quillon::Services::Utils
