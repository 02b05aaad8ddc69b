/*
 * Guards access to a line's points and presents its settings to a field visitor. InRange both
 * tests an index and logs the error, so its callers only choose a fallback.
 */
#include "engine/render/LineRenderer.hpp"

#include <algorithm>

#include "engine/console/Console.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "support/Format.hpp"

namespace Engine {

// Clamped before the cast, which would turn -1 into an enormous size.
void LineRenderer::set_positionCount(int32_t count) { positions_.resize(static_cast<size_t>(std::max(count, 0))); }

bool LineRenderer::InRange(int32_t index) const {
  if (index >= 0 && index < positionCount()) return true;
  // For an empty list the message reads 0..-1.
  Console::Error(Support::Format("LineRenderer '{0}': the position index {1} is outside 0..{2}.", name(), index,
                                 positionCount() - 1));
  return false;
}

void LineRenderer::SetPosition(int32_t index, Vector3 position) {
  if (InRange(index)) positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int32_t index) const {
  return InRange(index) ? positions_[static_cast<size_t>(index)] : Vector3();
}

void LineRenderer::VisitFields(FieldVisitor& v) {
  PathRenderer::VisitFields(v);
  v.Field("m_UseWorldSpace", useWorldSpace_);
  v.Field("m_Loop", loop_);
  v.Field("m_Positions", positions_);
}

}  // namespace Engine
