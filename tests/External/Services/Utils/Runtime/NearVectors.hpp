#pragma once
#include <gtest/gtest.h>

#include "engine/maths/Vector3.hpp"

// Component-wise closeness within 1e-4, for positions and scales computed through matrices.
inline void ExpectNear(Engine::Vector3 expected, Engine::Vector3 actual) {
  EXPECT_NEAR(expected.x, actual.x, 1e-4);
  EXPECT_NEAR(expected.y, actual.y, 1e-4);
  EXPECT_NEAR(expected.z, actual.z, 1e-4);
}
