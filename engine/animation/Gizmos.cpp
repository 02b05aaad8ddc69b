/*
 * Keeps one gizmo colour in a PerEngine slot and gives it back on request; the drawing calls have
 * empty bodies, so they neither use that colour nor check their arguments.
 */
#include "engine/animation/Gizmos.hpp"

#include "engine/context/PerEngine.hpp"

namespace Engine::Gizmos {

namespace {

Color& Current() {
  static PerEngine<Color> color;
  return *color;
}

}  // namespace

Color color() { return Current(); }
void set_color(Color value) { Current() = value; }
void DrawLine(Vector3, Vector3) {}
void DrawRay(Vector3, Vector3) {}
void DrawSphere(Vector3, float) {}
void DrawWireSphere(Vector3, float) {}
void DrawCube(Vector3, Vector3) {}
void DrawWireCube(Vector3, Vector3) {}
void DrawIcon(Vector3, std::string_view, bool) {}

}  // namespace Engine::Gizmos
