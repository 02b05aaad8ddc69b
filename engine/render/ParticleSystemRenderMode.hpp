#pragma once
#include <cstdint>

namespace Engine {

// How each particle is drawn: a quad facing the camera, stretched along its motion, lying flat,
// standing upright, or as a mesh.
enum class ParticleSystemRenderMode : int32_t {
  Billboard = 0,
  Stretch = 1,
  HorizontalBillboard = 2,
  VerticalBillboard = 3,
  Mesh = 4,
};

}  // namespace Engine
