#include "External/Services/Moreapps/Runtime/RegisterMoreapps.hpp"

#include "External/Services/Moreapps/Runtime/MoreApps.hpp"
#include "External/Services/Moreapps/Runtime/MoreAppsBanner.hpp"
#include "External/Services/Moreapps/Runtime/MoreAppsButton.hpp"
#include "External/Services/Moreapps/Runtime/MoreAppsIcon.hpp"
#include "engine/core/ComponentRegistry.hpp"

void RegisterMoreappsComponents(Engine::ComponentRegistry& registry) {
  registry.Register<MoreAppsBanner>("MoreAppsBanner");
  registry.Register<MoreAppsIcon>("MoreAppsIcon");
  registry.Register<MoreApps>("MoreApps");
  registry.Register<MoreAppsButton>("MoreAppsButton");
}
