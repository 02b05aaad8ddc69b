#include "engine/physics2d/Physics2DModule.hpp"

#include "engine/core/ComponentRegistry.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"

namespace Engine {

void RegisterPhysics2DComponents(ComponentRegistry& registry) { registry.Register<Rigidbody2D>("Rigidbody2D"); }

}  // namespace Engine
