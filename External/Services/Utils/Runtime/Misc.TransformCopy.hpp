#pragma once

#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"
#include "engine/maths/Quaternion.hpp"
#include "engine/maths/Vector3.hpp"

namespace Misc {

// A snapshot of a transform's local position, rotation and scale; all zero until TakeCopy. The
// transforms given must be live. Main thread only.
class TransformCopy {
 public:
  void TakeCopy(const Engine::Handle<Engine::Transform>& t);
  // Writes the local position, then the local rotation, then the local scale.
  void GiveCopy(const Engine::Handle<Engine::Transform>& t) const;

 protected:
  Engine::Vector3 m_Position;
  Engine::Quaternion m_Rotation{0, 0, 0, 0};
  Engine::Vector3 m_Scale;
};

}  // namespace Misc
