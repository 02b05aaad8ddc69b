/*
 * Compares keyframes by time, value and both tangents, so curves differing only in slope are
 * unequal.
 */
#include "engine/maths/Keyframe.hpp"

#include "support/Equality.hpp"

namespace Engine {

bool Keyframe::Equals(const Keyframe& other) const {
  return Support::Equal(time_, other.time_) && Support::Equal(value_, other.value_) &&
         Support::Equal(inTangent_, other.inTangent_) && Support::Equal(outTangent_, other.outTangent_);
}

}  // namespace Engine
