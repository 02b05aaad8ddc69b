/*
 * Places points between two 3D bounds, by one shared fraction or by a separate draw per axis.
 */
#include "External/Services/Utils/Runtime/MinMaxVector3.hpp"

#include "engine/maths/Mathf.hpp"
#include "engine/random/Random.hpp"

Engine::Vector3 MinMaxVector3::Lerp(float t) const {
  t = Engine::Mathf::Clamp01(t);
  return {min.x + t * (max.x - min.x), min.y + t * (max.y - min.y), min.z + t * (max.z - min.z)};
}

Engine::Vector3 MinMaxVector3::Random() const {
  // The order of the draws matters: swapping them changes the result for a given seed.
  float x = Engine::Random::Range(min.x, max.x);
  float y = Engine::Random::Range(min.y, max.y);
  float z = Engine::Random::Range(min.z, max.z);
  return {x, y, z};
}
