/*
 * Answers screen queries for the current World: the size comes from the World itself, the other
 * settings from a per-engine record that the setters overwrite.
 */
#include "engine/input/Screen.hpp"

#include "engine/context/PerEngine.hpp"
#include "engine/core/World.hpp"

namespace Engine::Screen {

namespace {
// The values reported until a setter replaces them.
struct ScreenState {
  float dpi = 160;
  ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
  Rect safeArea;
  int32_t sleepTimeout = kSystemSetting;
};
PerEngine<ScreenState> state;
}  // namespace

int32_t width() { return World::current().screenWidth(); }
int32_t height() { return World::current().screenHeight(); }
float dpi() { return state->dpi; }
void set_dpi(float dpi) { state->dpi = dpi; }
ScreenOrientation orientation() { return state->orientation; }
void set_orientation(ScreenOrientation orientation) { state->orientation = orientation; }

Rect safeArea() {
  Rect area = state->safeArea;
  // One zero side is enough to select the whole screen. The fallback is computed on each call, so
  // it follows later size changes.
  if (area.width() == 0 || area.height() == 0)
    return {0, 0, static_cast<float>(width()), static_cast<float>(height())};
  return area;
}

void set_safeArea(Rect area) { state->safeArea = area; }
int32_t sleepTimeout() { return state->sleepTimeout; }
void set_sleepTimeout(int32_t timeout) { state->sleepTimeout = timeout; }

}  // namespace Engine::Screen
