/*
 * Matches a name, by hash, against a state's full path or short name.
 */
#include "engine/animation/AnimatorStateInfo.hpp"

#include "engine/animation/AnimatorHash.hpp"

namespace Engine {

bool AnimatorStateInfo::IsName(std::string_view name) const {
  int32_t hash = AnimatorHash(name);
  return hash == fullPathHash || hash == shortNameHash;
}

}  // namespace Engine
