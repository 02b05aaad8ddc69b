#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/maths/Color.hpp"
#include "engine/maths/Quaternion.hpp"
#include "engine/maths/Vector2.hpp"
#include "engine/maths/Vector3.hpp"

namespace Engine {

// The engine's one seedable generator (xorshift128), held per engine context: every draw by any
// caller moves the one sequence, and a fresh context starts from the same default seed. Main thread
// only.
class Random {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "Random";

  // The generator's whole state, for saving and restoring the sequence.
  struct State {
    uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    friend constexpr bool operator==(const State&, const State&) = default;
  };

  // The seed a fresh context starts from.
  static constexpr int32_t kDefaultSeed = 0;

  static void InitState(int32_t seed);
  static State state();
  // An all-zero state would only ever give zeros: it is refused with a console error.
  static void set_state(State value);

  // In [0, 1], both ends included: a 24-bit draw divided by 2^24 - 1.
  static float value();
  // In [min(a, b), max(a, b)], both ends included.
  static float Range(float a, float b);
  // In [a, b); a when b == a; (b, a] when b < a. Unbiased over the whole int range.
  static int32_t Range(int32_t a, int32_t b);
  // Uniform in the unit disc, the unit ball and on the unit sphere.
  static Vector2 insideUnitCircle();
  static Vector3 insideUnitSphere();
  static Vector3 onUnitSphere();
  // A uniformly distributed rotation.
  static Quaternion rotation();
  // Hue, saturation, value and alpha each drawn in its range (in that order); opaque by default.
  static Color ColorHSV(float hueMin = 0, float hueMax = 1, float saturationMin = 0, float saturationMax = 1,
                        float valueMin = 0, float valueMax = 1, float alphaMin = 1, float alphaMax = 1);

  // A seed for generators kept outside the engine (shuffles): fresh entropy, or the pinned value.
  static int32_t EntropySeed();
  // Pins (or, with none, unpins) EntropySeed for the current context, for tests.
  static void PinEntropySeed(std::optional<int32_t> seed);

 private:
  static uint32_t NextUInt();
};

}  // namespace Engine
