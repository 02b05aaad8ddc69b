/*
 * Covers gradients and the particle types that choose between constants, curves and gradients. A
 * Gradient evaluates its colour and alpha keys separately. MinMaxCurve and MinMaxGradient take a
 * time and a second factor, and the mode decides which of the two, or both, affects the result.
 */
#include "engine/maths/Gradient.hpp"

#include <gtest/gtest.h>

#include "engine/maths/MinMaxCurve.hpp"
#include "engine/maths/MinMaxGradient.hpp"

namespace Engine {
namespace {

TEST(Gradient, DefaultIsOpaqueWhite) {
  Gradient g;
  EXPECT_TRUE(g.Evaluate(0.3f) == Color::white);
  EXPECT_EQ(GradientMode::Blend, g.mode());
}

TEST(Gradient, BlendAndFixedModes) {
  Gradient g;
  // The colour keys are given out of order, and the next line checks that they are stored by time.
  // Colour and alpha keys need not share times or number.
  g.SetKeys({{Color::blue, 1}, {Color::red, 0}, {Color::green, 0.5f}}, {{1, 0}, {0, 1}});
  EXPECT_FLOAT_EQ(0, g.colorKeys()[0].time);
  struct Case {
    float time;
    Color blend, fixed;
  };
  // At 0.25 Blend lies halfway between red and green, with alpha 0.75. Fixed takes the first key
  // at or after the time instead, so the colour is the green of 0.5 and the alpha already the 0 of
  // the key at 1. Times outside the keys take the nearest end.
  const Case cases[] = {
      {-1, Color(1, 0, 0, 1), Color(1, 0, 0, 1)},
      {0, Color(1, 0, 0, 1), Color(1, 0, 0, 1)},
      {0.25f, Color(0.5f, 0.5f, 0, 0.75f), Color(0, 1, 0, 0)},
      {0.5f, Color(0, 1, 0, 0.5f), Color(0, 1, 0, 0)},
      {0.75f, Color(0, 0.5f, 0.5f, 0.25f), Color(0, 0, 1, 0)},
      {2, Color(0, 0, 1, 0), Color(0, 0, 1, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.time);
    g.set_mode(GradientMode::Blend);
    EXPECT_TRUE(g.Evaluate(c.time) == c.blend) << g.Evaluate(c.time).ToString();
    g.set_mode(GradientMode::Fixed);
    EXPECT_TRUE(g.Evaluate(c.time) == c.fixed) << g.Evaluate(c.time).ToString();
  }
}

TEST(MinMaxCurve, ModesPickTheirParts) {
  EXPECT_FLOAT_EQ(3, MinMaxCurve(3).Evaluate(0.7f, 0.2f));
  // The second argument blends from minimum to maximum: 2 + 0.25 * (4 - 2) = 2.5. Without it the
  // result is the maximum, as the next line shows.
  EXPECT_FLOAT_EQ(2.5f, MinMaxCurve(2, 4).Evaluate(0, 0.25f));
  EXPECT_FLOAT_EQ(4, MinMaxCurve(2, 4).Evaluate(0));
  EXPECT_FLOAT_EQ(1.5f, MinMaxCurve(3, AnimationCurve()).Evaluate(0.5f));
  // The first argument scales the curves: halfway between 1 and 3 is 2, times 2 gives 4.
  MinMaxCurve two(2, AnimationCurve::Constant(0, 1, 1), AnimationCurve::Constant(0, 1, 3));
  EXPECT_FLOAT_EQ(4, two.Evaluate(0.5f, 0.5f));
  MinMaxCurve switched(2, 4);
  switched.set_mode(ParticleSystemCurveMode::Constant);
  EXPECT_FLOAT_EQ(4, switched.Evaluate(0));  // constant is the maximum
}

TEST(MinMaxGradient, ModesPickTheirParts) {
  Gradient fade;
  fade.SetKeys({{Color::white, 0}, {Color::black, 1}}, {{1, 0}, {1, 1}});
  EXPECT_TRUE(MinMaxGradient(Color::red).Evaluate(0.5f) == Color::red);
  EXPECT_TRUE(MinMaxGradient(fade).Evaluate(0.5f) == Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_TRUE(MinMaxGradient(Color::black, Color::white).Evaluate(0, 0.25f) == Color(0.25f, 0.25f, 0.25f, 1));
  // At time 1 the first gradient is black and the default one white, so the factor 0.5 gives gray.
  EXPECT_TRUE(MinMaxGradient(fade, Gradient()).Evaluate(1, 0.5f) == Color(0.5f, 0.5f, 0.5f, 1));
  MinMaxGradient random(fade);
  // In this mode the second argument picks the place in the gradient and the time does not: 0.75
  // of the way from white to black is 0.25, while time 0 would give white.
  random.set_mode(ParticleSystemGradientMode::RandomColor);
  EXPECT_TRUE(random.Evaluate(0, 0.75f) == Color(0.25f, 0.25f, 0.25f, 1));
}

}  // namespace
}  // namespace Engine
