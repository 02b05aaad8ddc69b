/*
 * Exposes the current World's clocks as free functions, turning nanosecond counts into seconds on
 * reading. Nothing is stored here, so results follow whichever World is current.
 */
#include "engine/core/Time.hpp"

#include <string>

#include "engine/console/Console.hpp"
#include "engine/core/World.hpp"
#include "support/ToText.hpp"

namespace Engine::Time {

namespace {
const Clocks& clocks() { return World::current().clocks(); }
Clocks& mutableClocks() { return World::current().clocks(); }
// Setters report a refused value only through this console error; the caller gets no result or
// exception.
void RejectValue(const char* what, float value) {
  Console::Error(std::string("Time: ") + what + " cannot be " + Support::Text(value) + ".");
}
}  // namespace

float time() {
  const Clocks& c = clocks();
  // Inside a fixed step this reads the same clock as fixedTime, so shared code needs no branch.
  return Clocks::ToSeconds(c.inFixedStep() ? c.fixedNs() : c.scaledNs());
}

float deltaTime() {
  const Clocks& c = clocks();
  // With a 0.02 s fixed step and a 0.016 s scaled frame, this gives 0.02 inside a step and 0.016
  // outside.
  return Clocks::ToSeconds(c.inFixedStep() ? c.fixedDeltaNs() : c.scaledDeltaNs());
}

float unscaledTime() { return Clocks::ToSeconds(clocks().unscaledNs()); }
float unscaledDeltaTime() { return Clocks::ToSeconds(clocks().unscaledDeltaNs()); }
float fixedTime() { return Clocks::ToSeconds(clocks().fixedNs()); }
float fixedDeltaTime() { return clocks().fixedDeltaTime(); }

void set_fixedDeltaTime(float seconds) {
  if (!mutableClocks().SetFixedDeltaTime(seconds)) RejectValue("fixedDeltaTime", seconds);
}

float fixedUnscaledTime() { return Clocks::ToSeconds(clocks().fixedUnscaledNs()); }
float realtimeSinceStartup() { return Clocks::ToSeconds(clocks().realNs()); }
// Past 131072 s, about 36 hours, neighbouring floats lie 0.015625 s apart; the double keeps short
// intervals measurable.
double realtimeSinceStartupAsDouble() { return Clocks::ToSecondsDouble(clocks().realNs()); }
int32_t frameCount() { return clocks().frameCount(); }
float timeScale() { return clocks().timeScale(); }

void set_timeScale(float scale) {
  if (!mutableClocks().SetTimeScale(scale)) RejectValue("timeScale", scale);
}

float maximumDeltaTime() { return clocks().maximumDeltaTime(); }

void set_maximumDeltaTime(float seconds) {
  if (!mutableClocks().SetMaximumDeltaTime(seconds)) RejectValue("maximumDeltaTime", seconds);
}

int32_t targetFrameRate() { return clocks().targetFrameRate(); }
void set_targetFrameRate(int32_t rate) { mutableClocks().SetTargetFrameRate(rate); }

}  // namespace Engine::Time
