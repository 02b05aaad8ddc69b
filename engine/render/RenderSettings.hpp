#pragma once
#include "engine/maths/Color.hpp"

namespace Engine {

// The current World's scene-wide render settings; a new World starts with the defaults.
class RenderSettings {
 public:
  static bool fog();
  static void set_fog(bool enabled);
  static Color fogColor();
  static void set_fogColor(Color color);
  static float fogDensity();
  static void set_fogDensity(float density);
  static Color ambientLight();
  static void set_ambientLight(Color color);
};

}  // namespace Engine
