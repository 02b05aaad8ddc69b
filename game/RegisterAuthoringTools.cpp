/*
 * Enters the four authoring components in the registry, each under its class name;
 * RegisterGameComponents calls this as its last step.
 */
#include "game/RegisterAuthoringTools.hpp"

#include "engine/core/ComponentRegistry.hpp"
#include "game/CreateCube.hpp"
#include "game/DrawPolyCollider.hpp"
#include "game/LineRendererContours.hpp"
#include "game/PolygonBuilding.hpp"

void RegisterAuthoringToolsComponents(Engine::ComponentRegistry& registry) {
  registry.Register<PolygonBuilding>("PolygonBuilding");
  registry.Register<CreateCube>("CreateCube");
  registry.Register<LineRendererContours>("LineRendererContours");
  registry.Register<DrawPolyCollider>("DrawPolyCollider");
}
