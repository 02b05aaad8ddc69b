/*
 * Enters eight component types in the registry, each under a string equal to its class name. The
 * string and the template argument are written separately, so renaming a class means changing
 * both.
 */
#include "External/Services/Moreapps/Runtime/RegisterMoreapps.hpp"

#include "External/Services/Moreapps/Runtime/EyesBlinker.hpp"
#include "External/Services/Moreapps/Runtime/EyesBlinker2.hpp"
#include "External/Services/Moreapps/Runtime/MoreApps.hpp"
#include "External/Services/Moreapps/Runtime/MoreAppsBanner.hpp"
#include "External/Services/Moreapps/Runtime/MoreAppsButton.hpp"
#include "External/Services/Moreapps/Runtime/MoreAppsIcon.hpp"
#include "External/Services/Moreapps/Runtime/TweenAnchorMoreApps.hpp"
#include "External/Services/Moreapps/Runtime/TweenLocalRotationMoreApps.hpp"
#include "engine/core/ComponentRegistry.hpp"

// A new component needs its include above and a line here. MoreAppsIconBase has no entry, because
// the template carries the derived MoreAppsIcon.
void RegisterMoreappsComponents(Engine::ComponentRegistry& registry) {
  registry.Register<MoreAppsBanner>("MoreAppsBanner");
  registry.Register<EyesBlinker>("EyesBlinker");
  registry.Register<EyesBlinker2>("EyesBlinker2");
  registry.Register<TweenAnchorMoreApps>("TweenAnchorMoreApps");
  registry.Register<TweenLocalRotationMoreApps>("TweenLocalRotationMoreApps");
  registry.Register<MoreAppsIcon>("MoreAppsIcon");
  registry.Register<MoreApps>("MoreApps");
  registry.Register<MoreAppsButton>("MoreAppsButton");
}
