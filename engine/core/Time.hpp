#pragma once
#include <cstdint>

// The current World's clocks in float seconds. Inside a fixed step, time() and deltaTime() read the
// fixed clock and step length.
namespace Engine::Time {

float time();
float deltaTime();
float unscaledTime();
float unscaledDeltaTime();
float fixedTime();
float fixedDeltaTime();
// Values out of range (not above 0.1 ms, not finite) are a console error and no change.
void set_fixedDeltaTime(float seconds);
float fixedUnscaledTime();
float realtimeSinceStartup();
double realtimeSinceStartupAsDouble();
// Frames begun: 0 before the first Step.
int32_t frameCount();
float timeScale();
// Negative or non-finite scales are a console error and no change.
void set_timeScale(float scale);
float maximumDeltaTime();
void set_maximumDeltaTime(float seconds);
// -1 (the default): the runner paces at 60 frames per second.
int32_t targetFrameRate();
void set_targetFrameRate(int32_t rate);

}  // namespace Engine::Time
