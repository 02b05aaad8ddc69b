/*
 * Checks the InOutQuad curve at fixed points and by its symmetry about the middle.
 */
#include "packages/tweening/Ease.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace Tweening {
namespace {

TEST(EaseTest, InOutQuadAcceleratesToTheMiddleThenSlowsDownSymmetrically) {
  struct Case {
    float t, expected;
  };
  // The first half is 2t², so 0.4 gives 0.32; the second is 1 - 2(1 - t)², so 0.6 gives 0.68.
  for (const Case& c : std::vector<Case>{{0, 0}, {0.25f, 0.125f}, {0.4f, 0.32f}, {0.5f, 0.5f}, {0.6f, 0.68f},
                                         {0.75f, 0.875f}, {1, 1}})
    EXPECT_NEAR(c.expected, Evaluate(Ease::InOutQuad, c.t), 1e-6f) << c.t;
  for (float t = 0; t <= 0.5f; t += 0.05f)
    EXPECT_NEAR(1 - Evaluate(Ease::InOutQuad, 1 - t), Evaluate(Ease::InOutQuad, t), 1e-6f) << t;
}

}  // namespace
}  // namespace Tweening
