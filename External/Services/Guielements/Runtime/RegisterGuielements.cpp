/*
 * Binds the concrete components of this module to text names in the engine's component registry.
 * GuiElementBase and GuiFilterElementBase are not registered; they take part only as bases of the
 * registered types.
 */
#include "External/Services/Guielements/Runtime/RegisterGuielements.hpp"

#include "External/Services/Guielements/Runtime/GuiButtonBaseDock.hpp"
#include "External/Services/Guielements/Runtime/GuiButtonBasedTweenDock.hpp"
#include "External/Services/Guielements/Runtime/GuiColliderBasedDock.hpp"
#include "External/Services/Guielements/Runtime/GuiElementsManager.hpp"
#include "External/Services/Guielements/Runtime/GuiImageBasedAnchoredPositionDock.hpp"
#include "External/Services/Guielements/Runtime/GuiImageBasedDock.hpp"
#include "External/Services/Guielements/Runtime/GuiImageBasedTweenDock.hpp"
#include "External/Services/Guielements/Runtime/GuiImageBasedTweenDockWithResize.hpp"
#include "External/Services/Guielements/Runtime/GuiPhysicsBasedTweenDock.hpp"
#include "External/Services/Guielements/Runtime/GuiScaleButton.hpp"
#include "engine/core/ComponentRegistry.hpp"

// A new component needs its header included above and its own line here. Registering a base does
// not cover its subclasses, which is why GuiImageBasedTweenDock and
// GuiImageBasedTweenDockWithResize both appear.
void RegisterGuielementsComponents(Engine::ComponentRegistry& registry) {
  registry.Register<GuiElementsManager>("GuiElementsManager");
  registry.Register<GuiButtonBaseDock>("GuiButtonBaseDock");
  registry.Register<GuiButtonBasedTweenDock>("GuiButtonBasedTweenDock");
  registry.Register<GuiColliderBasedDock>("GuiColliderBasedDock");
  registry.Register<GuiImageBasedDock>("GuiImageBasedDock");
  registry.Register<GuiImageBasedTweenDock>("GuiImageBasedTweenDock");
  registry.Register<GuiImageBasedTweenDockWithResize>("GuiImageBasedTweenDockWithResize");
  // This type lives in a namespace, so its typeNamespace and a dot come before the typeName.
  registry.Register<Elements::GuiImageBasedAnchoredPositionDock>("Elements.GuiImageBasedAnchoredPositionDock");
  registry.Register<GuiPhysicsBasedTweenDock>("GuiPhysicsBasedTweenDock");
  registry.Register<GuiScaleButton>("GuiScaleButton");
}
