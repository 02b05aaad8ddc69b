#include "engine/physics2d/Physics2DModule.hpp"

#include "engine/core/ComponentRegistry.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"

namespace Engine {

void RegisterPhysics2DComponents(ComponentRegistry& registry) {
  registry.Register<Rigidbody2D>("Rigidbody2D");
  registry.Register<BoxCollider2D>("BoxCollider2D");
}

}  // namespace Engine
