/*
 * Stores a transform's local pose and writes it to any transform; under a different parent the
 * same values give a different world pose.
 */
#include "External/Services/Utils/Runtime/Misc.TransformCopy.hpp"

namespace Misc {

void TransformCopy::TakeCopy(const Engine::Handle<Engine::Transform>& t) {
  m_Position = t->localPosition();
  m_Rotation = t->localRotation();
  m_Scale = t->localScale();
}

void TransformCopy::GiveCopy(const Engine::Handle<Engine::Transform>& t) const {
  t->set_localPosition(m_Position);
  t->set_localRotation(m_Rotation);
  t->set_localScale(m_Scale);
}

}  // namespace Misc
