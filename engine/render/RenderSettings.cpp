/*
 * Keeps one set of fog and ambient light values per engine and serves the static accessors from
 * it, so callers need no object and worlds do not share settings.
 */
#include "engine/render/RenderSettings.hpp"

#include "engine/context/PerEngine.hpp"

namespace Engine {

namespace {

struct Settings {
  bool fog = false;
  Color fogColor{0.5f, 0.5f, 0.5f, 1};
  float fogDensity = 0.01f;
  Color ambientLight{0.2f, 0.2f, 0.2f, 1};
};

// The static is only the per-engine holder; dereferencing it on each call picks the settings of
// the engine that is current then.
Settings& Current() {
  static PerEngine<Settings> settings;
  return *settings;
}

}  // namespace

bool RenderSettings::fog() { return Current().fog; }
void RenderSettings::set_fog(bool enabled) { Current().fog = enabled; }
Color RenderSettings::fogColor() { return Current().fogColor; }
void RenderSettings::set_fogColor(Color color) { Current().fogColor = color; }
float RenderSettings::fogDensity() { return Current().fogDensity; }
void RenderSettings::set_fogDensity(float density) { Current().fogDensity = density; }
Color RenderSettings::ambientLight() { return Current().ambientLight; }
void RenderSettings::set_ambientLight(Color color) { Current().ambientLight = color; }

}  // namespace Engine
