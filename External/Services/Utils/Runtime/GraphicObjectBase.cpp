/*
 * Tracks the positions of a set of input transforms so that builders can tell whether geometry is
 * out of date. PrepareInputCount refreshes the list and its result is meant to feed
 * PrepareInputChangedPositions as the dirty flag. Derived classes replace the virtual steps to
 * choose other inputs or to build something.
 */
#include "External/Services/Utils/Runtime/GraphicObjectBase.hpp"

#include <cstddef>

#include "External/Services/Utils/Runtime/Misc.hpp"
#include "engine/data/FieldVisitor.hpp"

namespace Quillon::Services::Utils {

namespace {
// Positions closer than this (squared) count as unmoved.
constexpr float kMovedSqr = 9.9999994e-11f;
}  // namespace

std::vector<Engine::Transform*> GraphicObjectBase::GetInputTransforms() {
  return Misc::GetChildTransforms(Engine::Handle<Engine::Transform>(transform()))
      .value_or(std::vector<Engine::Transform*>{});
}

bool GraphicObjectBase::PrepareInputCount() {
  std::vector<Engine::Transform*> inputs = GetInputTransforms();
  m_Transforms.assign(inputs.begin(), inputs.end());
  if (m_Transforms.size() == m_Input.size()) return false;
  // The zeros are placeholders, not readings: without the true result passed on as dirty, an input
  // sitting at the origin would look unmoved.
  m_Input.assign(m_Transforms.size(), Engine::Vector3::zero);
  return true;
}

bool GraphicObjectBase::PrepareInputChangedPositions(bool dirty) {
  for (size_t i = 0; i < m_Transforms.size() && i < m_Input.size(); ++i) {
    Engine::Vector3 position = InputPosition(*m_Transforms[i]);
    // A smaller move is not stored, so slow drift adds up against the old position until it
    // crosses the threshold.
    if (dirty || (position - m_Input[i]).sqrMagnitude() >= kMovedSqr) {
      m_Input[i] = position;
      dirty = true;
    }
  }
  return dirty;
}

void GraphicObjectBase::BuildData(bool, bool, bool, bool, bool, bool) {}

Engine::Vector3 GraphicObjectBase::InputPosition(const Engine::Transform& input) const {
  return m_UseWorldPosition ? transform()->InverseTransformPoint(input.position()) : input.localPosition();
}

void GraphicObjectBase::VisitFields(Engine::FieldVisitor& v) {
  AdvancedComponent::VisitFields(v);
  v.Field("m_AutoRebuilding", m_AutoRebuilding);
  v.Field("m_UseWorldPosition", m_UseWorldPosition);
}

}  // namespace Quillon::Services::Utils
