#pragma once
#include <string_view>

#include "engine/maths/Color.hpp"
#include "engine/maths/Vector3.hpp"

// The editor's gizmo drawing. The engine has no editor view: the calls exist for the system's
// drawing hooks and draw nothing; only the colour is kept, so that code reading it back works.
namespace Engine::Gizmos {

Color color();
void set_color(Color value);
void DrawLine(Vector3 from, Vector3 to);
void DrawRay(Vector3 from, Vector3 direction);
void DrawSphere(Vector3 center, float radius);
void DrawWireSphere(Vector3 center, float radius);
void DrawCube(Vector3 center, Vector3 size);
void DrawWireCube(Vector3 center, Vector3 size);
void DrawIcon(Vector3 center, std::string_view name, bool allowScaling = true);

}  // namespace Engine::Gizmos
